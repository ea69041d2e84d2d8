#include "store/WaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "store/LittleEndian.h"
#include "store/UniqueFd.h"

namespace parlotine {

namespace {

// The reason given when the head read holds only part of the chunks before the samples.
constexpr const char* kHeaderTooLong = "The header is too long.";
// The first read of a wave file: enough for every header the program writes, and most others.
constexpr std::size_t kWaveFirstRead = 4096;

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return ReadLe16(b.data() + at);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return ReadLe32(b.data() + at);
}

// Writes a tag's letters without the literal's closing NUL, which the header has no room for.
template <std::size_t N>
void WriteTag(std::uint8_t* p, const char (&tag)[N]) {
  std::copy_n(tag, N - 1, p);
}

bool IdIs(std::span<const std::uint8_t> b, std::size_t at, const char (&id)[5]) {
  return std::memcmp(b.data() + at, id, 4) == 0;
}

WaveReadResult Refuse(std::string reason) {
  return WaveReadResult{std::nullopt, std::move(reason)};
}

// Empty when the format is one the sound device can play.
std::string CheckPlayable(const WaveFormat& f) {
  if (f.format_tag != 1) return "The samples are not PCM.";
  if (f.channels < 1 || f.channels > 2) return "Only one or two channels can be played.";
  if (f.bits_per_sample != 8 && f.bits_per_sample != 16)
    return "Only 8-bit or 16-bit samples can be played.";
  if (f.sample_rate < 1000 || f.sample_rate > 192000) return "The sample rate is out of range.";
  if (f.block_align != f.channels * (f.bits_per_sample / 8))
    return "The block alignment does not fit the format.";
  return {};
}

}  // namespace

WaveFormat PcmFormat(std::uint16_t channels, std::uint32_t sample_rate,
                     std::uint16_t bits_per_sample) {
  WaveFormat f;
  f.format_tag = 1;
  f.channels = channels;
  f.sample_rate = sample_rate;
  f.bits_per_sample = bits_per_sample;
  f.block_align = static_cast<std::uint16_t>(channels * (bits_per_sample / 8));
  f.byte_rate = sample_rate * f.block_align;
  return f;
}

WaveReadResult ReadWaveHeader(std::span<const std::uint8_t> head, std::uint64_t file_size) {
  file_size = std::max<std::uint64_t>(file_size, head.size());
  if (head.size() < 12) return Refuse("The file is too short to be a wave file.");
  if (!IdIs(head, 0, "RIFF")) return Refuse("The file is not a RIFF file.");
  if (!IdIs(head, 8, "WAVE")) return Refuse("The RIFF file does not hold wave audio.");

  // The RIFF size is not trusted: recorders that were cut off leave it wrong. The chunks are
  // walked within the file itself; all positions are 64-bit, so no size field can overflow them.
  std::optional<WaveFormat> format;
  std::uint64_t at = 12;
  for (;;) {
    if (at + 8 > file_size) {
      return Refuse(format ? "The file has no data chunk." : "The file has no format chunk.");
    }
    if (at + 8 > head.size()) return Refuse(kHeaderTooLong);
    const std::uint32_t size = U32(head, at + 4);
    const std::uint64_t body = at + 8;
    if (IdIs(head, at, "fmt ")) {
      if (format) return Refuse("The file has two format chunks.");
      // Only the first 16 bytes describe the format; the chunk is stepped over by its size, so
      // an extra-size field that does not describe the chunk (the template's 40) is harmless.
      if (size < 16) return Refuse("The format chunk is too short.");
      if (body + 16 > file_size) return Refuse("The file is truncated in its format chunk.");
      if (body + 16 > head.size()) return Refuse(kHeaderTooLong);
      WaveFormat f;
      f.format_tag = U16(head, body);
      f.channels = U16(head, body + 2);
      f.sample_rate = U32(head, body + 4);
      f.byte_rate = U32(head, body + 8);
      f.block_align = U16(head, body + 12);
      f.bits_per_sample = U16(head, body + 14);
      if (std::string why = CheckPlayable(f); !why.empty()) return Refuse(why);
      format = f;
    } else if (IdIs(head, at, "data")) {
      if (!format) return Refuse("The data chunk comes before the format chunk.");
      // A data size past the end of the file (a recording cut off, or a streamed file) is
      // clamped to the samples that are really there, in whole frames.
      std::uint64_t data_size = std::min<std::uint64_t>(size, file_size - body);
      data_size -= data_size % format->block_align;
      return WaveReadResult{WaveLayout{*format, body, data_size}, {}};
    }
    // Chunks are padded to an even size.
    const std::uint64_t next = body + size + (size & 1u);
    if (next > file_size) return Refuse("A chunk runs past the end of the file.");
    at = next;
  }
}

WaveReadResult ReadWaveFile(const std::string& path) {
  const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat st;
  if (!fd.Valid() || fstat(fd.Get(), &st) != 0) return Refuse(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Refuse("It is not a file.");
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // The chunks before the samples are read, not the samples: a memo's header is 44 or 58
  // bytes, so a small first read nearly always holds it; only a longer one is read to the limit.
  std::vector<std::uint8_t> head;
  for (const std::size_t limit : {kWaveFirstRead, kWaveHeadLimit}) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, limit));
    std::size_t got = head.size();
    head.resize(wanted);
    while (got < head.size()) {
      const ssize_t n =
          pread(fd.Get(), head.data() + got, head.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Refuse(std::strerror(errno));
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    WaveReadResult read = ReadWaveHeader(head, size);
    if (read.layout || got < wanted || wanted == size || read.reason != kHeaderTooLong) return read;
  }
  return ReadWaveHeader(head, size);
}

std::array<std::uint8_t, kWaveHeaderSize> WaveHeaderBytes(const WaveFormat& format,
                                                          std::uint32_t data_size) {
  if (data_size > kMaxWaveDataSize) throw std::length_error("wave data too large");
  std::array<std::uint8_t, kWaveHeaderSize> h{};
  std::uint8_t* p = h.data();
  WriteTag(p, "RIFF");
  WriteLe32(p + 4, 36 + data_size + (data_size & 1u));
  WriteTag(p + 8, "WAVEfmt ");
  WriteLe32(p + 16, 16);
  WriteLe16(p + 20, format.format_tag);
  WriteLe16(p + 22, format.channels);
  WriteLe32(p + 24, format.sample_rate);
  WriteLe32(p + 28, format.sample_rate * format.block_align);
  WriteLe16(p + 32, format.block_align);
  WriteLe16(p + 34, format.bits_per_sample);
  WriteTag(p + 36, "data");
  WriteLe32(p + 40, data_size);
  return h;
}

double PeakLevel(std::span<const std::uint8_t> samples, const WaveFormat& format) {
  int peak = 0;
  if (format.bits_per_sample == 8) {
    // Unsigned, silence at 128.
    for (const std::uint8_t sample : samples)
      peak = std::max(peak, std::abs(int{sample} - 128));
    return std::min(1.0, peak / 128.0);
  }
  // Signed little-endian 16 bits.
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(samples[i] | (samples[i + 1] << 8));
    peak = std::max(peak, std::abs(int{sample}));
  }
  return std::min(1.0, peak / 32768.0);
}

std::uint64_t PlayingMilliseconds(std::uint64_t data_size, const WaveFormat& format) {
  if (format.byte_rate == 0) return 0;
  return data_size * 1000 / format.byte_rate;
}

}  // namespace parlotine
