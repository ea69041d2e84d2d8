#pragma once
// What becomes of an erased memo's file: it is never deleted. It goes to the desktop's trash
// under a name that carries its description and date, or, where no trash takes it, into the
// folder "Erased memos" of the data directory.

#include <optional>
#include <string>
#include <string_view>

namespace parlotine {

inline constexpr const char* kErasedMemosFolder = "Erased memos";

// ".erased-memoN.wav": the hidden name an erased memo's file has from its erase until it is put
// away, and the slot such a name carries (0 for any other name).
std::string SetAsideErasedName(int slot);
int SetAsideErasedSlot(const std::string& name);

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// "description - date", made fit for a file name that any desktop tool shows and passes on as it
// is: valid UTF-8 (a text that is not is read as Windows-1252), no "/", no control characters
// and no bidirectional ones (which would make a name read otherwise than it sorts), not hidden,
// not starting with "-" (an option to a command), at most 200 bytes, so that with " (N).wav"
// and ".trashinfo" it stays within the 255 bytes of a name; "Erased memo" when nothing is left.
std::string ErasedMemoName(const std::string& description, const std::string& date);

// The description and date that a name ErasedMemoName gave says, read back from a file name
// ("<description> - <date>.wav", maybe with " (N)" before ".wav"); nothing when the name does
// not end in such a date.
struct NamedMemo {
  std::string description;
  std::string date;
};
std::optional<NamedMemo> ReadErasedMemoName(const std::string& file_name);

// stem + ".wav", or stem + " (n).wav" for n of 2 and more: the names tried in turn for a file
// that must not take the place of another.
std::string NumberedWaveName(const std::string& stem, int n);

// Gives the erased memo's file at path the name (a free one beside it: never a memo's), and
// returns where it now is. Raises IoError.
std::string NameErasedMemo(const std::string& path, const std::string& name);

// Moves the file into dir's "Erased memos" folder under a free name made from name, and returns
// where it now is. Raises IoError.
std::string KeepInErasedMemos(const std::string& dir, const std::string& path,
                              const std::string& name);

}  // namespace parlotine
