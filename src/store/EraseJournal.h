#pragma once
// The erase journal: what an erase is about to do, written before its first rename, so that a
// start-up after a crash in the middle of it can finish it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/SlotTable.h"

namespace parlotine {

struct EraseJournal {
  std::string erased;     // the erased memo's file, as a name in the data directory
  std::string set_aside;  // where that file goes until the erase is done; empty when there is none
  std::vector<std::pair<std::string, std::string>> moves;  // the renames, in order
  // The index file's bytes before the erase (nothing when it could not be read), and the bytes
  // the erase writes.
  std::optional<std::string> index_before;
  std::string index_after;
};

// dir + "/.erase-journal"
std::string EraseJournalFileName(const std::string& dir);
// Flushed to disk, with its name, before it returns, so that no rename after it can outlast it
// in a power cut. Raises IoError.
void WriteEraseJournal(const std::string& dir, const EraseJournal& journal);
// Nothing when there is no journal, or one that a crash cut short (no rename came after it).
std::optional<EraseJournal> ReadEraseJournal(const std::string& dir);
void RemoveEraseJournal(const std::string& dir);

// The journal's bytes, and back.
std::string EraseJournalBytes(const EraseJournal& journal);
std::optional<EraseJournal> ParseEraseJournal(const std::string& bytes);

// At start-up, once the index is loaded: an erase interrupted by a crash is carried through to
// its end, its renames done, and the slot table and the index file set to what it would have
// written. Returns true when there was one. Raises IoError; the journal then stays for the next
// start.
bool FinishInterruptedErase(const std::string& dir, SlotTable& table);

}  // namespace parlotine
