#pragma once
// Erasing one slot's memo from the files: later memos move down one slot with their files, all
// or nothing.

#include <string>

#include "store/SlotTable.h"

namespace parlotine {

// Erases the slot: its memo file goes, every later memo file moves down one number, the table is
// compacted the same way and written to the index file. When any step fails, every memo file is
// put back, table and index file are left as they were, and the failure is raised. A journal
// written before the first rename lets the next start finish an erase that a crash cut short.
// The erased memo's file is not deleted: its path (under a hidden name beside the memos) is
// returned, for the caller to hand to the trash; empty when the slot had no memo file.
std::string EraseSlot(const std::string& dir, SlotTable& table, int slot);

// The table after the slot's memo is erased: each later slot moves down one, the last is empty.
SlotTable Compacted(const SlotTable& table, int slot);

}  // namespace parlotine
