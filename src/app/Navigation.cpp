#include "app/Navigation.h"

#include "store/IndexFile.h"

namespace parlotine {

void UpdateDisplay(Program& program, int n) {
  const ProgramState& state = program.state;
  MainFace& face = program.face;
  face.SetDescriptionPanel(state.Descriptions.at(n));
  face.SetDatePanel(state.Dates.at(n));
  face.SetSlotLabel(std::to_string(n));
  face.SetPrevEnabled(n != 1);
  face.SetNextEnabled(n != kSlotCount && !state.IsEmptySlot(n + 1));
  face.RepaintNow();
}

void BitBtn7Click(Program& program) {
  ProgramState& state = program.state;
  if (state.CurrentSlot >= kSlotCount) return;
  ++state.CurrentSlot;
  UpdateDisplay(program, state.CurrentSlot);
}

void BitBtn8Click(Program& program) {
  ProgramState& state = program.state;
  if (state.CurrentSlot <= 1) return;
  --state.CurrentSlot;
  UpdateDisplay(program, state.CurrentSlot);
}

void BitBtn6Click(Program& program) {
  if (!program.boxes.Confirm("Exit now?")) return;
  WriteData(program.state);
  program.face.CloseWindow();
}

void Panel4DblClickDone(Program& program) {
  WriteData(program.state);
  UpdateDisplay(program, program.state.CurrentSlot);
}

}  // namespace parlotine
