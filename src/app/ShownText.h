#pragma once
// The stored byte texts as the windows show them, in UTF-8: a text that is valid UTF-8 as it is,
// any other (written elsewhere, in an 8-bit character set) read as Windows-1252 so it stays
// readable. Showing never changes what is stored.

#include <string>

namespace parlotine {

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF,
// no sequence cut off at the end.
bool IsUtf8(const std::string& bytes);

// The text as shown, in UTF-8.
std::string ShownText(const std::string& bytes);

// The texts the files hold in English, whatever the user's language (the index's empty-slot text
// and quick memo name, the setup's "disabled"), are shown translated; every other stored text is
// shown as ShownText shows it. The one place that knows which stored texts these are.
std::string ShownDescription(const std::string& stored);
std::string ShownHotkey(const std::string& stored);
// What the setup stores for a hotkey text as the user left it: the English "disabled" for its
// translation, any other text as it is.
std::string StoredHotkey(const std::string& shown);

}  // namespace parlotine
