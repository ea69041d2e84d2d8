// Reads any bytes as the start of a wave file and checks that an accepted header describes
// samples that really lie within the file, in a format the device can play.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "store/WaveFile.h"

namespace {

using parlotine::WaveLayout;
using parlotine::WaveReadResult;

void Check(bool ok, const char* what) {
  if (ok) return;
  // About to abort: a message that cannot be written changes nothing.
  (void)std::fprintf(stderr, "wave header invariant broken: %s\n", what);
  std::abort();
}

// Format chunk (8 + 16) after the 12 bytes of RIFF and form type, then the data chunk's 8.
constexpr std::uint64_t kSmallestDataOffset = 12 + 8 + 16 + 8;

void CheckSane(const WaveReadResult& result, std::size_t headSize, std::uint64_t file_size) {
  if (!result.layout) {
    Check(!result.reason.empty(), "a refused header gives no reason");
    return;
  }
  const WaveLayout& layout = *result.layout;
  const parlotine::WaveFormat& f = layout.format;
  Check(f.format_tag == 1, "accepted samples that are not PCM");
  Check(f.channels == 1 || f.channels == 2, "accepted a channel count that cannot be played");
  Check(f.bits_per_sample == 8 || f.bits_per_sample == 16,
        "accepted a sample width that cannot be played");
  Check(f.block_align == f.channels * (f.bits_per_sample / 8), "block alignment does not fit");
  Check(layout.data_offset >= kSmallestDataOffset, "samples start inside the header");
  Check(layout.data_offset <= headSize, "samples start past the bytes that were read");
  Check(layout.data_offset <= file_size && layout.data_size <= file_size - layout.data_offset,
        "samples run past the end of the file");
  Check(layout.data_size % f.block_align == 0, "samples are not whole frames");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> head(data, size);

  // The whole file.
  const WaveReadResult whole = parlotine::ReadWaveHeader(head, size);
  CheckSane(whole, size, size);

  // The same bytes as the start of a longer file: a file accepted whole is still accepted, at the
  // same place and with at least as many samples.
  for (std::uint64_t extra : {std::uint64_t{1}, std::uint64_t{1} << 20, std::uint64_t{1} << 40}) {
    const WaveReadResult longer = parlotine::ReadWaveHeader(head, size + extra);
    CheckSane(longer, size, size + extra);
    if (whole.layout) {
      Check(longer.layout.has_value(), "a longer file is refused");
      Check(longer.layout->data_offset == whole.layout->data_offset,
            "a longer file moves the samples");
      Check(longer.layout->format == whole.layout->format, "a longer file changes the format");
      Check(longer.layout->data_size >= whole.layout->data_size, "a longer file has fewer samples");
    }
  }

  // An accepted format written as a plain 44-byte header reads back the same.
  if (whole.layout) {
    const WaveLayout& layout = *whole.layout;
    const std::uint32_t data_size = static_cast<std::uint32_t>(layout.data_size);
    const auto header = parlotine::WaveHeaderBytes(layout.format, data_size);
    std::vector<std::uint8_t> file(header.begin(), header.end());
    file.resize(file.size() + data_size + (data_size & 1u));
    const WaveReadResult again = parlotine::ReadWaveHeader(file, file.size());
    Check(again.layout.has_value(), "a written header is refused");
    parlotine::WaveFormat expected = layout.format;
    expected.byte_rate = expected.sample_rate * expected.block_align;
    Check(again.layout->format == expected, "a written header reads back another format");
    Check(again.layout->data_offset == parlotine::kWaveHeaderSize,
          "written samples start elsewhere");
    Check(again.layout->data_size == layout.data_size, "a written header reads back another size");
  }
  return 0;
}
