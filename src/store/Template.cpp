#include "store/Template.h"

#include <string_view>

#include "store/DataFiles.h"
#include "store/FileOps.h"

namespace parlotine {

// RIFF "WAVE" with a format chunk (PCM, mono, 22,050 Hz, 8 bits; its extra-size field says 40
// although nothing follows), a fact chunk of 0 samples and an empty data chunk.
const std::array<std::uint8_t, 58> kTemplateBytes = {
    0x52, 0x49, 0x46, 0x46, 0x32, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6D, 0x74,
    0x20, 0x12, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x22, 0x56, 0x00, 0x00, 0x22, 0x56,
    0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x28, 0x00, 0x66, 0x61, 0x63, 0x74, 0x04, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};

void MakeTemplate(const std::string& dir) {
  const std::string path = TemplateFileName(dir);
  // Any file of that name counts as the template; a folder, a named pipe or a link that leads
  // nowhere does not.
  if (IsRegularFile(path)) return;
  // Written through a temporary, so a failed write never leaves a short template behind.
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(kTemplateBytes.data()),
                                             kTemplateBytes.size()));
}

}  // namespace parlotine
