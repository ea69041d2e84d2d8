/*
 * Both functions loop from slot 1, so AllEmpty leaves index 0 blank, and it leaves every date
 * blank too.
 */
#include "store/SlotTable.h"

namespace parlotine {

int SlotTable::FirstEmpty() const {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (IsEmpty(n)) return n;
  }
  return kSlotCount;
}

SlotTable SlotTable::AllEmpty() {
  SlotTable table;
  for (int n = 1; n <= kSlotCount; ++n)
    table.descriptions[n] = kEmptySlotText;
  return table;
}

}  // namespace parlotine
