#pragma once
// blnk.wav, the 58-byte wave file with no samples that every recording starts from.

#include <array>
#include <cstdint>

#include <string>

namespace parlotine {

extern const std::array<std::uint8_t, 58> kTemplateBytes;

// Creates the template when no file of that name exists (through a link, at its target). Raises
// IoError; a template left incomplete by a failed write is removed, so the next start writes it
// again.
void MakeTemplate(const std::string& dir);

}  // namespace parlotine
