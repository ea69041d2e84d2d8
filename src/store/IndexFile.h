#pragma once
// DPHONE.DAT: 198 lines, each slot's description and date, CR LF after each.

#include <string>
#include <string_view>

#include "store/SlotTable.h"

namespace parlotine {

// Replaces every description and date with the lines of dir's index file; false when it did not
// read as a whole index file (see ParseIndex). Raises IoError; every slot is then cleared.
bool ReadIndex(const std::string& dir, SlotTable& table);
// Writes all 99 slots through a temporary file, flushed and renamed over the index file, so it
// is never left half written. Raises IoError; the old file then stays as it was.
void WriteIndex(const std::string& dir, const SlotTable& table);

// The file's bytes for the slot table.
std::string IndexBytes(const SlotTable& table);
// Fills the slot table from the file's bytes by the text-file reading rules, and returns whether
// they are a whole index file: exactly 198 lines and no byte 26, or 197 lines each with its line
// end and no byte 26 (the last slot's date, empty, and its CR LF left out, as an editor that
// drops a last empty line leaves the file). Bytes with no CR at all are read
// with LF as the line end, as Linux tools write them. In a file that is not whole, a slot with
// neither description nor date (its lines empty or missing) is empty, not a memo with no name.
bool ParseIndex(std::string_view bytes, SlotTable& table);

// Keeps the index file as it is now, before it is first written over, as "DPHONE.DAT damaged
// <stamp>" beside it (a free name), and returns that name. Raises IoError.
std::string KeepDamagedIndex(const std::string& dir, const std::string& stamp);

// A description as it may be stored: CR, LF and byte 26 would shift every later line of the
// index file, so they become blanks.
std::string IndexSafeText(std::string text);

}  // namespace parlotine
