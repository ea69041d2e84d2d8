#pragma once
// Memo files that appear in the data directory under a name that is not Parlotine's own: a memo
// restored from the trash, a wave file the user put there. Each is taken into the first free
// slot, so that what goes to the trash comes back into the program.

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/ProgramState.h"

namespace parlotine {

// A name in the data directory that Parlotine never gives a file of its own: a ".wav" that is no
// slot's memo file, not the template, not hidden (recordings, temporaries, erase names), not a
// file set aside ("memo3 set aside.wav") nor a recording kept for want of a slot
// ("Recovered recording <date>.wav").
bool IsForeignMemoName(const std::string& name);

// The description and date such a file is listed with: those erase put into its name
// ("<description> - <date>.wav"), otherwise its name without ".wav" and its time (mtime).
struct ForeignMemo {
  std::string description;
  std::string date;
};
ForeignMemo DescribeForeignMemo(const std::string& name, std::time_t mtime);

// Takes every playable wave file under a foreign name (a plain file, never through a link) into
// the first free slot, oldest first, and writes the index; what to tell goes into told. With no
// slot free the file is left where it is, and told of once: its name goes into waiting, and a
// name in waiting is not told of again. Raises the first failure once every other file is taken.
// The paths of such files that are no playable wave (yet: one still being written) go into
// unplayable, when given.
void AdoptForeignMemos(ProgramState& state, std::vector<std::string>& told,
                       std::set<std::string>& waiting,
                       std::vector<std::string>* unplayable = nullptr);

// While the program runs, when the data directory or one of the files it returned last has
// changed: adopts what was put there, tells the user, and brings the slot shown up to date.
// Returns the files to watch for writes: those under a foreign name that are no playable wave
// yet, as a file that is still being copied in. Raises the first failure.
std::vector<std::string> AdoptNewMemos(Program& program);

}  // namespace parlotine
