#include "app/Navigation.h"

#include <algorithm>
#include <string>

#include "app/ErrorBox.h"
#include "app/Progress.h"
#include "app/ShownText.h"
#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

void ShowRecording(Program& program) {
  const ProgramState& state = program.state;
  MainView& view = program.view;
  // Only shown, never stored: the stored names stay English.
  view.SetDescriptionPanel(PARLOTINE_TR("Transport", "Untitled recording"));
  view.SetDateTip("");  // the tip would give the length of a memo
  // The slot its stop will store it in, as the table is now: a memo adopted or named meanwhile
  // may have taken the one it started for.
  const int slot = state.FirstFreeSlot();
  view.SetSlotLabel(slot == 0 ? std::string() : std::to_string(slot));
}

void ShowSlot(Program& program, int n) {
  ProgramState& state = program.state;
  MainView& view = program.view;
  state.current_slot = n;
  if (state.transport.IsRecording()) {
    // A recording under way stays in sight whichever slot is current, its running figure and
    // level bar with it; the slot's own texts come back when it ends.
    ShowRecording(program);
    state.running_figure = true;
  } else {
    view.SetDescriptionPanel(ShownDescription(state.table.descriptions.at(n)));
    view.SetDatePanel(state.table.dates.at(n));
    // The length comes from the wave header alone: showing a slot never reads its sound.
    std::string length_tip;
    if (!state.table.IsEmpty(n)) {
      if (const auto length = MemoLength(state.MemoFileName(n))) length_tip = LengthTip(*length);
    }
    view.SetDateTip(length_tip);
    view.SetSlotLabel(std::to_string(n));
    // The date panel shows this slot's date now, not the figure of what runs.
    state.running_figure = false;
  }
  view.SetPrevEnabled(n != 1);
  view.SetNextEnabled(n != kSlotCount && !state.table.IsEmpty(n + 1));
  FollowTransport(program);
  view.RepaintNow();
  program.events.Tell({ProgramEvent::Kind::kSlotShown, n});
}

void NextSlot(Program& program) {
  ProgramState& state = program.state;
  if (state.current_slot >= kSlotCount) return;
  ShowSlot(program, state.current_slot + 1);
}

void PreviousSlot(Program& program) {
  ProgramState& state = program.state;
  if (state.current_slot <= 1) return;
  ShowSlot(program, state.current_slot - 1);
}

void FirstSlot(Program& program) {
  if (program.state.current_slot <= 1) return;
  ShowSlot(program, 1);
}

void LastSlot(Program& program) {
  const ProgramState& state = program.state;
  int n = std::max(state.current_slot, 1);
  while (n < kSlotCount && !state.table.IsEmpty(n + 1))
    ++n;
  if (n == state.current_slot) return;
  ShowSlot(program, n);
}

void Exit(Program& program) {
  if (!program.boxes.Confirm(PARLOTINE_TR("Exit", "Exit now?"))) return;
  // A failed write (a full disk) says what could not be written and ends all the same: staying
  // would lock the user in, and every memo file is kept, to be listed again at the next start.
  try {
    SaveIndex(program.state);
  } catch (const Failure& failure) {
    program.boxes.Error(
        ErrorBoxText(FillIn(PARLOTINE_TR("Exit", "The index of the memos could not be written: %1"),
                            {failure.what()})) +
        PARLOTINE_TR("Exit",
                     " Every memo file is kept; Parlotine lists them again when it next "
                     "starts."));
  }
  program.view.CloseWindow();
}

void ChangeDescription(Program& program, int slot, const std::string& text) {
  SetDescription(program.state, slot, text);
  program.events.Tell({ProgramEvent::Kind::kDescriptionChanged, slot});
}

void DescriptionEdited(Program& program) {
  SaveIndex(program.state);
  ShowSlot(program, program.state.current_slot);
}

}  // namespace parlotine
