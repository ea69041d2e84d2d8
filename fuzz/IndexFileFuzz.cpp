// Reads any bytes as DPHONE.DAT and checks that what the program would write back reads the same,
// and that damage never makes a slot filled with nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/IndexFile.h"
#include "store/SlotTable.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  // About to abort: a message that cannot be written changes nothing.
  (void)std::fprintf(stderr, "index file invariant broken: %s\n", what);
  std::abort();
}

bool SameTable(const parlotine::SlotTable& a, const parlotine::SlotTable& b) {
  for (int n = 1; n <= parlotine::kSlotCount; ++n) {
    if (a.descriptions[n] != b.descriptions[n] || a.dates[n] != b.dates[n]) return false;
  }
  return true;
}

// Where the 198 lines of a well-formed file end: every one closed by CR LF, no byte 26 before.
// npos when the bytes are not such a file.
std::size_t WellFormedEnd(std::string_view bytes) {
  std::size_t pos = 0;
  for (int line = 0; line < 2 * parlotine::kSlotCount; ++line) {
    std::size_t cr = bytes.find_first_of(std::string_view("\r\x1a", 2), pos);
    if (cr == std::string_view::npos || bytes[cr] != '\r') return std::string_view::npos;
    if (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n') return std::string_view::npos;
    pos = cr + 2;
  }
  return pos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using parlotine::IndexBytes;
  using parlotine::ParseIndex;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  parlotine::SlotTable first;
  const bool whole = ParseIndex(input, first);
  std::size_t texts = 0;
  std::size_t read = 0;  // the bytes of texts taken from the file
  for (int n = 1; n <= parlotine::kSlotCount; ++n) {
    Check(first.descriptions[n].find_first_of(std::string_view("\r\x1a", 2)) == std::string::npos,
          "a description holds CR or byte 26");
    Check(first.dates[n].find_first_of(std::string_view("\r\x1a", 2)) == std::string::npos,
          "a date holds CR or byte 26");
    Check(whole || !first.descriptions[n].empty() || !first.dates[n].empty(),
          "a damaged file makes a slot filled with nothing");
    texts += first.descriptions[n].size() + first.dates[n].size();
    // An empty slot of a damaged file may stand for lines that were not there.
    if (!(first.IsEmpty(n) && first.dates[n].empty())) {
      read += first.descriptions[n].size() + first.dates[n].size();
    }
  }
  Check(read <= size, "the lines hold more bytes than the file");
  Check(!whole || input.find('\x1a') == std::string_view::npos,
        "a file holding byte 26 reads as whole");

  const std::string written = IndexBytes(first);
  Check(written.size() == texts + std::size_t{2} * 2 * parlotine::kSlotCount,
        "written size is not texts + 396");
  Check(WellFormedEnd(written) == written.size(), "written file is not 198 lines with CR LF");

  // The 198 lines re-read the same, and writing them again gives the same bytes.
  parlotine::SlotTable second;
  Check(ParseIndex(written, second), "the written file is not whole");
  Check(SameTable(first, second), "the written file does not read back as read");
  Check(IndexBytes(second) == written, "writing the re-read table gives other bytes");

  // A well-formed file is written back byte for byte; one with more after its 198 lines (kept
  // before it is written over) as those lines, but for slots with neither name nor date.
  if (std::size_t end = WellFormedEnd(input); end != std::string_view::npos) {
    Check(whole == (end == input.size()),
          "whole does not match 198 lines with CR LF and nothing after");
    if (whole) Check(written == input, "a well-formed file is not written back unchanged");
    parlotine::SlotTable lines;
    ParseIndex(input.substr(0, end), lines);
    for (int n = 1; n <= parlotine::kSlotCount; ++n) {
      if (lines.descriptions[n].empty() && lines.dates[n].empty()) continue;
      Check(first.descriptions[n] == lines.descriptions[n] && first.dates[n] == lines.dates[n],
            "a slot of the first 198 lines is not read as they hold it");
    }
  }
  return 0;
}
