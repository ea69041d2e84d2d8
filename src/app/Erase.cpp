#include "app/Erase.h"

#include <unistd.h>

#include <cerrno>

#include "app/Navigation.h"
#include "app/Recovery.h"
#include "app/Transport.h"
#include "store/EraseJournal.h"
#include "store/EraseTransaction.h"
#include "store/ErasedMemos.h"
#include "store/Failure.h"
#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// The device holds the shown memo, or the template when no memo is left.
void OpenShownMemo(Program& program, int slot) {
  const ProgramState& state = program.state;
  program.device.SetFileName(state.table.IsEmpty(slot) ? state.TemplateFileName()
                                                       : state.MemoFileName(slot));
  program.device.Open();
}

// The slot that holds the memo shown at slot, after an earlier erase has been finished: that erase
// may have moved it down one. 0 when it was the memo the earlier erase took.
int SlotAfterEarlierErase(const SlotTable& before, const SlotTable& after, int slot) {
  const auto same = [&](int n) {
    return n >= 1 && after.descriptions[n] == before.descriptions[slot] &&
           after.dates[n] == before.dates[slot];
  };
  if (same(slot)) return slot;
  if (same(slot - 1)) return slot - 1;
  return 0;
}

// Where an erased memo's file went: the trash's name for it, or where it was kept instead; and,
// where it did not go where the user looks for it, the warning that says so.
struct Discarded {
  std::string trashed;
  std::string kept;
  std::string warning;
};

void Warn(Program& program, const Discarded& went) {
  if (!went.warning.empty()) program.boxes.Warning(went.warning);
}

// The erased memo's file goes to the trash under a name that says what it was, or, where no trash
// takes it, into the data directory's "Erased memos" folder. The erase itself is done by now: a
// failure here only leaves the file where it is, and the warning says so.
Discarded Discard(Program& program, const std::string& file, const std::string& name) {
  const std::string& dir = program.state.data_dir;
  std::string at = file;
  try {
    at = NameErasedMemo(file, name);
    std::string problem;
    if (program.trash != nullptr) {
      const Trash::Result trashed = program.trash->MoveToTrash(at);
      problem = trashed.problem;
      if (problem.empty()) return {trashed.trashed, {}, {}};
    }
    const std::string kept = KeepInErasedMemos(dir, at, name);
    // The user looks for it in the trash: where it is instead is said.
    if (program.trash == nullptr) return {{}, kept, {}};
    return {{},
            kept,
            FillIn(PARLOTINE_TR("Erase",
                                "The trash did not take the erased memo (%1); it is kept as "
                                "\"%2\"."),
                   {problem, kept})};
  } catch (const Failure& failure) {
    return {{},
            at,
            FillIn(PARLOTINE_TR("Erase",
                                "The erased memo could not be put away (%1); it is kept as "
                                "\"%2\"."),
                   {failure.what(), at})};
  }
}

// Brings the erased memo's file back under its hidden name beside the memos, from the trash or
// from where it was kept. Kept in a folder of ours, it is linked first and the folder flushed,
// so that no power cut leaves it under neither name. Raises Failure.
void TakeBack(Program& program, const EraseUndo& undo, const std::string& hidden) {
  if (!undo.trashed.empty()) {
    const std::string problem =
        program.trash != nullptr ? program.trash->TakeBack(undo.trashed, hidden) : "no trash";
    if (!problem.empty()) {
      throw Failure(FillIn(PARLOTINE_TR("Erase",
                                        "The erased memo could not be taken back out of the "
                                        "trash (%1), so the erase was not undone."),
                           {problem}));
    }
    return;
  }
  if (link(undo.kept.c_str(), hidden.c_str()) != 0) throw IoError::FromErrno(errno, undo.kept);
  SyncDirectory(program.state.data_dir);
  unlink(undo.kept.c_str());
}

}  // namespace

bool EraseAllowed(const ProgramState& state) {
  return RowFor(state.transport).erase;
}

void Erase(Program& program) {
  ProgramState& state = program.state;
  // While a recording runs the window shows the recording, not a memo: there is nothing shown to
  // erase, and the memos must not move under the slot it is to be stored in.
  if (!EraseAllowed(state)) return;
  // The erase writes the index file: a damaged one is kept first.
  KeepDamagedIndexFirst(state);
  // A damaged journal, never carried out, is kept aside, so that this erase can write its own.
  if (const std::string text = KeepDamagedEraseJournalAndTell(state); !text.empty())
    program.boxes.Information(text);
  // An earlier erase whose end could not be written is finished first; then the memo the user
  // sees is erased, wherever that one left it.
  // Any erase ends the offer to undo the one before.
  state.undo.reset();
  const SlotTable shown = state.table;
  if (FinishInterruptedErase(state.data_dir, state.table)) {
    program.events.Tell({ProgramEvent::Kind::kMemoErased, 0});
    const int slot = SlotAfterEarlierErase(shown, state.table, state.current_slot);
    if (slot == 0 || state.table.IsEmpty(slot)) {
      ShowSlot(program, state.current_slot);
      return;
    }
    state.current_slot = slot;
  }
  const int c = state.current_slot;
  // The memo files are about to move: whatever the device holds is closed, and a play under way
  // (of this memo or another) ends with it, leaving the window idle.
  program.device.Close();
  EndPlayback(program);

  const std::string description = state.table.descriptions[c];
  const std::string date = state.table.dates[c];
  std::string erased;
  try {
    erased = EraseSlot(state.data_dir, state.table, c);
  } catch (...) {
    try {
      OpenShownMemo(program, c);
    } catch (const Failure&) {
      // The erase's own failure is the one to report; play opens the device again anyway.
    }
    ShowSlot(program, state.current_slot);
    throw;
  }

  // A memo with a file can be taken back from where it went; one a trash took without saying
  // where cannot. The erase is told only then, so that what is said of its undo, and the tray's
  // "Undo erase", follow the undo really offered.
  Discarded went;
  if (!erased.empty()) {
    went = Discard(program, erased, ErasedMemoName(description, date));
    if (!went.trashed.empty() || !went.kept.empty()) {
      state.undo = EraseUndo{c,           description,        date, went.trashed, went.kept,
                             state.table, program.clock.Now()};
    }
  }
  program.events.Tell({ProgramEvent::Kind::kMemoErased, c});
  ShowSlot(program, c > 1 && state.table.IsEmpty(c) ? c - 1 : c);
  // Where the memo is instead is said once the window shows the erase done.
  Warn(program, went);
  OpenShownMemo(program, state.current_slot);
}

bool UndoAllowed(const Program& program) {
  const ProgramState& state = program.state;
  if (!state.undo || state.transport.IsRecording()) return false;
  const EraseUndo& undo = *state.undo;
  const std::time_t now = program.clock.Now();
  if (now < undo.when || now - undo.when > kUndoSeconds) return false;
  return state.table.descriptions == undo.table_after.descriptions &&
         state.table.dates == undo.table_after.dates;
}

void UndoErase(Program& program) {
  ProgramState& state = program.state;
  if (!UndoAllowed(program)) {
    // Offered once (the tray's menu may still show it): said why nothing happens.
    if (state.undo && !state.transport.IsRecording()) {
      state.undo.reset();
      program.boxes.Information(PARLOTINE_TR("Erase", "The erase can no longer be undone."));
    }
    return;
  }
  const EraseUndo undo = *state.undo;
  state.undo.reset();
  KeepDamagedIndexFirst(state);
  // The memo files are about to move: the device lets go of them, a play under way ends.
  program.device.Close();
  EndPlayback(program);
  const std::string hidden = state.data_dir + "/" + SetAsideErasedName(undo.slot);
  try {
    TakeBack(program, undo, hidden);
    try {
      UndoEraseSlot(state.data_dir, state.table, undo.slot, undo.description, undo.date);
    } catch (...) {
      // Back where the erase put it, and still offered.
      const Discarded went = Discard(program, hidden, ErasedMemoName(undo.description, undo.date));
      Warn(program, went);
      state.undo = undo;
      state.undo->trashed = went.trashed;
      state.undo->kept = went.kept;
      throw;
    }
  } catch (...) {
    // Nothing was undone: still offered, from where the memo now is.
    if (!state.undo) state.undo = undo;
    try {
      OpenShownMemo(program, state.current_slot);
    } catch (const Failure&) {
      // The undo's own failure is the one to report; play opens the device again anyway.
    }
    ShowSlot(program, state.current_slot);
    throw;
  }
  program.events.Tell({ProgramEvent::Kind::kEraseUndone, undo.slot});
  ShowSlot(program, undo.slot);
  OpenShownMemo(program, undo.slot);
}

}  // namespace parlotine
