#include "app/Startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Recovery.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/Settings.h"
#include "store/Template.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// What the user is told when the data folder cannot be written to (a read-only home, a medium
// mounted read-only); nothing when it can, or when it is missing for another reason. The
// default folder is made first, as start-up would.
std::optional<std::string> UnwritableDataDir(const std::string& dir) {
  int err = 0;
  if (dir == DefaultDataDir()) {
    try {
      MakeDirectories(dir);
    } catch (const IoError& failure) {
      err = failure.Code();
    }
  }
  if (err == 0 && access(dir.c_str(), W_OK | X_OK) != 0) err = errno;
  if (err != EACCES && err != EPERM && err != EROFS) return std::nullopt;
  return FillIn(PARLOTINE_TR("Startup",
                             "The data folder %1 cannot be written to (%2). Parlotine shows and "
                             "plays the memos in it, but cannot record, name or erase memos "
                             "until the folder can be written to."),
                {dir, ErrnoWords(err)});
}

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
  // Told once, clearly, in place of a box for each write that would fail; the memos are listed
  // as the index has them, and a missing index leaves every slot empty, none taken.
  if (const std::optional<std::string> text = UnwritableDataDir(state.data_dir)) {
    state.table = SlotTable::AllEmpty();
    if (IsRegularFile(state.IndexFileName()))
      state.index_damaged = !ReadIndex(state.data_dir, state.table);
    ShowSlotOneAndTell(program, told);
    throw Failure(*text);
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
      template_text = FailureText(e);
    }
  }
  ShowSlotOneAndTell(program, told);
  if (!template_text.empty()) program.boxes.Error(template_text);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace parlotine
