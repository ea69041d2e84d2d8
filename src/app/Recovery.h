#pragma once
// Start-up after a crash: an erase cut short is finished, and recordings left behind are stored.

#include <string>
#include <vector>

#include "app/ProgramState.h"
#include "app/Trash.h"

namespace parlotine {

inline constexpr const char* kRecoveredName = "Recovered recording";

// Finishes an erase that a crash interrupted, then stores every recording file a crash left in
// the data directory (oldest first) as a memo in the first empty slot, named "Recovered
// recording" and dated by its start; with no slot empty it is kept as a file of its own. What the
// user must be told goes into told, one text per recording, also when a failure is raised
// (IoError) part of the way. Nothing is deleted: a file in a memo's way is set aside. Then a
// playable memo file of an empty slot, which the index lost, is listed again the same way, dated
// by the slot's own date where it kept one. Last,
// memo files put into the data directory under names not ours are adopted into free slots
// (AdoptForeignMemos). Only plain files are taken, never through a link; anything else under a name
// of Parlotine's own is left as it is, and named in one text of told.
// A damaged erase journal comes first: it is kept aside as ".erase-journal damaged <date>" (see
// KeepDamagedEraseJournalAndTell), never carried out, and the left-overs are stored all the same.
void RecoverAfterCrash(ProgramState& state, std::vector<std::string>& told);

// Keeps a damaged erase journal of the data directory aside and returns the text that tells the
// user where; empty when there is none. Raises IoError.
std::string KeepDamagedEraseJournalAndTell(const ProgramState& state);

// After recovery: what an interrupted write left is cleared away, by our own names only: the
// temporaries of the index, the template and the settings file (settings, whose folder other
// Parlotines share, only when a minute old), and of a copy saved onto another file system. An
// erased memo left under its hidden name goes to the trash, or to "Erased memos". Best effort.
void RemoveWriteResidue(const ProgramState& state, const std::string& settings, Trash* trash);

}  // namespace parlotine
