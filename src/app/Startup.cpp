#include "app/Startup.h"

#include <sys/stat.h>

#include <exception>
#include <string>
#include <vector>

#include "app/ErrorBox.h"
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

DataDirLock TakeDataDirectory(const ProfileFile& settings) {
  const std::string dir = ReadDataDir(settings);
  // The default data directory is ours to create; start-up reports a failure to.
  if (dir == DefaultDataDir()) {
    try {
      MakeDirectories(dir);
    } catch (const Failure&) {
    }
  }
  DataDirLock lock = DataDirLock::Take(dir);
  if (lock.state() != DataDirLock::State::kInUse) return lock;
  const std::string who = lock.holder() > 0
                              ? FillIn(PARLOTINE_TR("Startup", "Another Parlotine (process %1)"),
                                       {std::to_string(lock.holder())})
                              : PARLOTINE_TR("Startup", "Another Parlotine");
  throw DataDirInUse(FillIn(PARLOTINE_TR("Startup",
                                         "%1 is using the memos in %2. Only one Parlotine at a "
                                         "time can use them, so this one ends without changing "
                                         "anything."),
                            {who, dir}));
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
  // A settings file that is no file gives the defaults; the user is told why.
  struct stat st;
  if (stat(program.settings.Path().c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    told.push_back(NotAFile(program.settings.Path(), st.st_mode).what());
  }
  std::exception_ptr failure;
  std::string failure_text;
  bool rewrite_index = false;
  try {
    // The default data directory is ours to create; one named in the settings is used as it
    // stands.
    if (state.data_dir == DefaultDataDir()) MakeDirectories(state.data_dir);
    if (IsRegularFile(state.IndexFileName())) {
      state.index_damaged = !ReadIndex(state.data_dir, state.table);
      // Before anything writes over it, recovery included.
      if (const std::string kept = KeepDamagedIndexFirst(state); !kept.empty()) {
        told.push_back(FillIn(
            PARLOTINE_TR("Startup",
                         "The index file %1 was damaged: the memos are listed as far as it could "
                         "be read, and the original is kept as \"%2\"."),
            {state.IndexFileName(), kept}));
        rewrite_index = true;
      }
    } else {
      // Missing, a link that leads nowhere (written at its target), or no file at all (the write
      // then says what it is).
      state.table = SlotTable::AllEmpty();
      SaveIndex(state);
    }
    // What a crash left is taken up once the index is there to take it.
    RecoverAfterCrash(state, told);
    // Whole again, so that the next start finds nothing to keep.
    if (rewrite_index) SaveIndex(state);
    RemoveWriteResidue(state, program.settings.Path(), program.trash);
  } catch (const std::exception& e) {
    failure = std::current_exception();
    failure_text = e.what();
  }
  // The template does not depend on the index, so that a fault there cannot keep every
  // recording from starting. Of two failures with one cause (a missing folder), one is shown.
  std::string template_text;
  try {
    MakeTemplate(state.data_dir);
  } catch (const std::exception& e) {
    if (!failure) {
      failure = std::current_exception();
    } else if (failure_text != e.what()) {
      template_text = e.what();
    }
  }
  ShowSlotOneAndTell(program, told);
  if (!template_text.empty()) ShowFailure(program.boxes, template_text);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace parlotine
