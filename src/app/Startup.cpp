#include "app/Startup.h"

#include <string>
#include <vector>

#include "app/Navigation.h"
#include "app/Recovery.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"

namespace parlotine {

namespace {

void ShowSlotOneAndTell(Program& program, const std::vector<std::string>& told) {
  program.state.CurrentSlot = 1;
  UpdateDisplay(program, 1);
  for (const std::string& text : told)
    program.boxes.Information(text);
}

}  // namespace

void FormCreate(Program& program) {
  ProgramState& state = program.state;
  state.QuickMemo = false;
  GetHotkey(state, program.settings);
  state.InstallDir = ReadInstallDir(program.settings);
  state.SlotCount = kSlotCount;
  // Slot 1 is shown before anything can fail, so every command finds a valid slot.
  state.CurrentSlot = 1;
  UpdateDisplay(program, 1);
  // The default data directory is ours to create; one named in the settings is used as it stands.
  if (state.InstallDir == DefaultDataDir()) MakeDirectories(state.InstallDir);
  if (IsFile(state.IndexFileName())) {
    ReadData(state);
  } else {
    for (int n = 1; n <= kSlotCount; ++n) {
      state.Descriptions[n] = kEmptySlotText;
      state.Dates[n].clear();
    }
    WriteData(state);
  }
  // What a crash left is taken up once the index is there to take it, before the template, so
  // that a fault of the template cannot hold it up. The user is told once slot 1 shows.
  std::vector<std::string> told;
  try {
    RecoverAfterCrash(state, told);
    MakeWave(state);
  } catch (...) {
    ShowSlotOneAndTell(program, told);
    throw;
  }
  ShowSlotOneAndTell(program, told);
}

}  // namespace parlotine
