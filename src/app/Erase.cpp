#include "app/Erase.h"

#include "app/Navigation.h"
#include "app/Recovery.h"
#include "app/Transport.h"
#include "store/EraseJournal.h"
#include "store/EraseTransaction.h"
#include "store/ErasedMemos.h"
#include "store/Failure.h"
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

// The erased memo's file goes to the trash under a name that says what it was, or, where no trash
// takes it, into the data directory's "Erased memos" folder. The erase itself is done by now: a
// failure here only leaves the file where it is, and says so.
void Discard(Program& program, const std::string& file, const std::string& name) {
  const std::string& dir = program.state.data_dir;
  std::string at = file;
  try {
    at = NameErasedMemo(file, name);
    std::string problem;
    if (program.trash != nullptr) {
      problem = program.trash->MoveToTrash(at).problem;
      if (problem.empty()) return;
    }
    const std::string kept = KeepInErasedMemos(dir, at, name);
    // The user looks for it in the trash: where it is instead is said.
    if (program.trash != nullptr) {
      program.boxes.Warning(
          FillIn(PARLOTINE_TR("Erase",
                              "The trash did not take the erased memo (%1); it is kept as "
                              "\"%2\"."),
                 {problem, kept}));
    }
  } catch (const Failure& failure) {
    program.boxes.Warning(
        FillIn(PARLOTINE_TR("Erase",
                            "The erased memo could not be put away (%1); it is kept as "
                            "\"%2\"."),
               {failure.what(), at}));
  }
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

  program.events.Tell({ProgramEvent::Kind::kMemoErased, c});
  ShowSlot(program, c > 1 && state.table.IsEmpty(c) ? c - 1 : c);
  OpenShownMemo(program, state.current_slot);
  if (!erased.empty()) Discard(program, erased, ErasedMemoName(description, date));
}

}  // namespace parlotine
