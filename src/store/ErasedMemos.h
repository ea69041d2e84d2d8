#pragma once
// What becomes of an erased memo's file: it is never deleted. It goes to the desktop's trash
// under a name that carries its description and date, or, where no trash takes it, into the
// folder "Erased memos" of the data directory.

#include <string>

namespace parlotine {

inline constexpr const char* kErasedMemosFolder = "Erased memos";

// ".erased-memoN.wav": the hidden name an erased memo's file has from its erase until it is put
// away, and the slot such a name carries (0 for any other name).
std::string SetAsideErasedName(int slot);
int SetAsideErasedSlot(const std::string& name);

// "description - date", made fit for a file name: no "/", no control bytes, not hidden, not too
// long; "Erased memo" when nothing is left.
std::string ErasedMemoName(const std::string& description, const std::string& date);

// Gives the erased memo's file at path the name (a free one beside it: never a memo's), and
// returns where it now is. Raises IoError.
std::string NameErasedMemo(const std::string& path, const std::string& name);

// Moves the file into dir's "Erased memos" folder under a free name made from name, and returns
// where it now is. Raises IoError.
std::string KeepInErasedMemos(const std::string& dir, const std::string& path,
                              const std::string& name);

}  // namespace parlotine
