#pragma once
// DPHONE.DAT: 198 lines, each slot's description and date, CR LF after each.

#include <string>
#include <string_view>

#include "store/SlotTable.h"

namespace parlotine {

// Replaces every description and date with the lines of dir's index file. Raises IoError; every
// slot is then cleared.
void ReadIndex(const std::string& dir, SlotTable& table);
// Writes all 99 slots through a temporary file, flushed and renamed over the index file, so it
// is never left half written. Raises IoError; the old file then stays as it was.
void WriteIndex(const std::string& dir, const SlotTable& table);

// The file's bytes for the slot table.
std::string IndexBytes(const SlotTable& table);
// Fills the slot table from the file's bytes by the text-file reading rules.
void ParseIndex(std::string_view bytes, SlotTable& table);

// A description as it may be stored: CR, LF and byte 26 would shift every later line of the
// index file, so they become blanks.
std::string IndexSafeText(std::string text);

}  // namespace parlotine
