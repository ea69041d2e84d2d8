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

// Undoes the erase of slot: the erased memo's file, back under its hidden name beside the memos
// (SetAsideErasedName), becomes the slot's memo again with its description and date, and every
// later memo moves up one number, the table and the index file likewise. All or nothing as
// EraseSlot, and journaled the same way. Refused, with nothing changed, when slot 99 holds a
// memo, that file is not there, or a file is in the way. Raises IoError or Failure.
void UndoEraseSlot(const std::string& dir, SlotTable& table, int slot,
                   const std::string& description, const std::string& date);

// The table after an undo puts a memo back into slot: each later slot moves up one.
SlotTable Expanded(const SlotTable& table, int slot, const std::string& description,
                   const std::string& date);

}  // namespace parlotine
