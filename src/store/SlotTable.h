#pragma once
// The slot table: each of the 99 slots' description and date, and which slots are empty.

#include <array>
#include <string>

namespace parlotine {

inline constexpr int kSlotCount = 99;
inline constexpr const char* kEmptySlotText = "Empty recording slot";
// The name a recording made with the hotkey is stored under, without asking.
inline constexpr const char* kQuickMemoName = "untitled quickMemo";
// The name a recording stopped with the stop command is stored under until it is named.
inline constexpr const char* kUntitledMemo = "Untitled memo ";

struct SlotTable {
  // Indexed by slot number 1..99; index 0 is unused.
  std::array<std::string, kSlotCount + 1> descriptions;
  std::array<std::string, kSlotCount + 1> dates;

  // A slot is empty exactly when its description is the empty-slot text.
  bool IsEmpty(int slot) const { return descriptions.at(slot) == kEmptySlotText; }
  // The lowest empty slot; 99 when none is empty (tell apart by IsEmpty(99)).
  int FirstEmpty() const;
  // Every slot empty, as a new index holds it.
  static SlotTable AllEmpty();
};

}  // namespace parlotine
