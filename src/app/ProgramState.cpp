#include "app/ProgramState.h"

namespace parlotine {

bool ProgramState::IsEmptySlot(int slot) const {
  return Descriptions.at(slot) == kEmptySlotText;
}

int ProgramState::FirstEmptySlot() const {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (IsEmptySlot(n)) return n;
  }
  return kSlotCount;
}

bool ProgramState::HasEmptySlot() const {
  return IsEmptySlot(FirstEmptySlot());
}

int ProgramState::FirstFreeSlot() const {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (IsEmptySlot(n) && !Reserved[n]) return n;
  }
  return 0;
}

std::string ProgramState::MemoFileName(int slot) const {
  return InstallDir + "/memo" + std::to_string(slot) + ".wav";
}

std::string ProgramState::IndexFileName() const {
  return InstallDir + "/DPHONE.DAT";
}

std::string ProgramState::TemplateFileName() const {
  return InstallDir + "/blnk.wav";
}

}  // namespace parlotine
