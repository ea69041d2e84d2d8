#include "app/Erase.h"

#include "app/Navigation.h"
#include "store/EraseJournal.h"
#include "store/EraseTransaction.h"
#include "store/Failure.h"

namespace parlotine {

namespace {

// The device holds the shown memo, or the template when no memo is left.
void OpenShownMemo(Program& program, int slot) {
  const ProgramState& state = program.state;
  program.device.SetFileName(state.table.IsEmpty(slot) ? state.TemplateFileName()
                                                       : state.MemoFileName(slot));
  program.device.Open();
}

}  // namespace

void Erase(Program& program) {
  ProgramState& state = program.state;
  // An earlier erase whose end could not be written is finished first; the table it leaves is
  // shown rather than erased from, since the shown memo may have moved.
  if (FinishInterruptedErase(state.data_dir, state.table)) {
    ShowSlot(program, state.current_slot);
    return;
  }
  const int c = state.current_slot;
  // A recording under way is left to go on; its stop stores it after the compaction.
  const bool recording = state.recording;
  if (!recording) program.device.Close();

  try {
    EraseSlot(state.data_dir, state.table, c);
  } catch (...) {
    if (!recording) {
      try {
        OpenShownMemo(program, c);
      } catch (const Failure&) {
        // The erase's own failure is the one to report; play opens the device again anyway.
      }
    }
    ShowSlot(program, state.current_slot);
    throw;
  }

  if (c > 1 && state.table.IsEmpty(c)) state.current_slot = c - 1;
  ShowSlot(program, state.current_slot);
  if (!recording) OpenShownMemo(program, state.current_slot);
}

}  // namespace parlotine
