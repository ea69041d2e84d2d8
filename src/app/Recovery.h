#pragma once
// Start-up after a crash: an erase cut short is finished, and recordings left behind are stored.

#include <string>
#include <vector>

#include "app/ProgramState.h"

namespace parlotine {

inline constexpr const char* kRecoveredName = "Recovered recording";

// Finishes an erase that a crash interrupted, then stores every recording file a crash left in
// the data directory (oldest first) as a memo in the first empty slot, named "Recovered
// recording" and dated by its start; with no slot empty it is kept as a file of its own. What the
// user must be told goes into told, one text per recording, also when a failure is raised
// (IoError) part of the way. Nothing is deleted: a file in a memo's way is set aside. Last, a
// playable memo file of an empty slot, which the index lost, is listed again the same way.
void RecoverAfterCrash(ProgramState& state, std::vector<std::string>& told);

}  // namespace parlotine
