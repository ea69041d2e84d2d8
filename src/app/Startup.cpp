#include "app/Startup.h"

#include <string>
#include <vector>

#include "app/Navigation.h"
#include "app/Recovery.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

void ShowSlotOneAndTell(Program& program, const std::vector<std::string>& told) {
  program.state.current_slot = 1;
  ShowSlot(program, 1);
  for (const std::string& text : told)
    program.boxes.Information(text);
}

}  // namespace

std::string TakeDataDirectory(const ProfileFile& settings, std::optional<DataDirLock>& lock) {
  const std::string dir = ReadDataDir(settings);
  // The default data directory is ours to create; start-up reports a failure to.
  if (dir == DefaultDataDir()) {
    try {
      MakeDirectories(dir);
    } catch (const Failure&) {
    }
  }
  lock = DataDirLock::Take(dir);
  if (lock->state() != DataDirLock::State::kInUse) return {};
  const std::string who = lock->holder() > 0
                              ? FillIn(PARLOTINE_TR("Startup", "Another Parlotine (process %1)"),
                                       {std::to_string(lock->holder())})
                              : PARLOTINE_TR("Startup", "Another Parlotine");
  return FillIn(PARLOTINE_TR("Startup",
                             "%1 is using the memos in %2. Only one Parlotine at a time can use "
                             "them, so this one ends without changing anything."),
                {who, dir});
}

void StartUp(Program& program) {
  ProgramState& state = program.state;
  state.quick_memo = false;
  LoadHotkey(state, program.settings);
  state.data_dir = ReadDataDir(program.settings);
  // Slot 1 is shown before anything can fail, so every command finds a valid slot.
  state.current_slot = 1;
  ShowSlot(program, 1);
  // Whatever fails, the window then shows slot 1 as the table holds it; the user is told of the
  // recordings stored once it does.
  std::vector<std::string> told;
  try {
    // The default data directory is ours to create; one named in the settings is used as it
    // stands.
    if (state.data_dir == DefaultDataDir()) MakeDirectories(state.data_dir);
    if (IsFile(state.IndexFileName())) {
      ReadIndex(state.data_dir, state.table);
    } else {
      state.table = SlotTable::AllEmpty();
      SaveIndex(state);
    }
    // What a crash left is taken up once the index is there to take it, before the template,
    // so that a fault of the template cannot hold it up.
    RecoverAfterCrash(state, told);
    MakeTemplate(state.data_dir);
  } catch (...) {
    ShowSlotOneAndTell(program, told);
    throw;
  }
  ShowSlotOneAndTell(program, told);
}

}  // namespace parlotine
