#pragma once
// Handing a memo over to another program (a file manager, a mail, a chat) as a file of its own,
// named after its description and date.

#include <string>

#include "app/ProgramState.h"

namespace parlotine {

// "<description> <date>.wav" made safe as a file name: no path separator, no control character,
// no byte that is not UTF-8, no run of blanks, no leading dot or blank, at most a few hundred
// bytes; "memo N.wav" when the description leaves nothing.
std::string HandOverName(const std::string& description, const std::string& date, int slot);

// Copies the memo of the slot into dir (made when missing) under its hand-over name and returns
// the copy's path; the memo file itself is never touched. Copies handed over more than a day ago
// are cleared away. Raises IoError.
std::string HandOverCopy(const ProgramState& state, int slot, const std::string& dir);

}  // namespace parlotine
