#include "app/Startup.h"

#include "app/Navigation.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"

namespace parlotine {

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
  MakeWave(state);
  state.CurrentSlot = 1;
  UpdateDisplay(program, 1);
}

}  // namespace parlotine
