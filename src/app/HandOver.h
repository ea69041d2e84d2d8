#pragma once
// Handing a memo over to another program (a file manager, a mail, a chat) as a file of its own,
// named after its description and date.

#include <cstdint>
#include <string>

#include "app/ProgramState.h"
#include "store/UniqueFd.h"

namespace parlotine {

// "<description> <date>.wav" made safe as a file name: no path separator, no control character,
// no byte that is not UTF-8, no run of blanks, no leading dot or blank, at most a few hundred
// bytes; "memo N.wav" when the description leaves nothing.
std::string HandOverName(const std::string& description, const std::string& date, int slot);

// Copies the memo of the slot into dir under its hand-over name and returns the copy's path; the
// memo file itself is never touched. dir is Parlotine's alone: made 0700 when missing (its parents
// as any folder), used through its descriptor only, and never used when it is a link or anything
// but a folder of the user's own (a Failure names it). The copy is made under a temporary name and
// renamed over whatever holds its name (a link, a named pipe, a folder changes places with it),
// never written through; in bounded memory, a sparse memo's holes kept. Plain files of the folder
// older than a day are cleared away. Raises Failure or IoError.
std::string HandOverCopy(const ProgramState& state, int slot, const std::string& dir);

// A memo to hand over as the drag found it: the memo held open, so that an erase moving the later
// memos down while the copy is made changes nothing of what is copied.
struct HandOverSource {
  UniqueFd memo;
  std::string name;  // of the copy, HandOverName's
  std::uint64_t size = 0;
};

// The two halves of HandOverCopy. OpenHandOver reads the program's state, on the window's thread;
// CopyHandedOver touches nothing of the program's, so any thread may make the copy.
HandOverSource OpenHandOver(const ProgramState& state, int slot);
std::string CopyHandedOver(const HandOverSource& source, const std::string& dir);

}  // namespace parlotine
