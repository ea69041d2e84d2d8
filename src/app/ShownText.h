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

}  // namespace parlotine
