#pragma once
// The wave file format: reading a header from the file's first bytes, and writing one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace parlotine {

// The PCM format of a wave file, as its format chunk's first 16 bytes give it. A default one is
// the format every memo is recorded in, the template's: 8-bit mono at 22,050 samples a second.
struct WaveFormat {
  std::uint16_t format_tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t sample_rate = 22050;
  std::uint32_t byte_rate = 22050;
  std::uint16_t block_align = 1;
  std::uint16_t bits_per_sample = 8;

  bool operator==(const WaveFormat&) const = default;
};

inline constexpr WaveFormat kRecordingFormat{};

// Where the samples of a playable wave file lie, and in what format.
struct WaveLayout {
  WaveFormat format;
  std::uint64_t data_offset = 0;
  // Bytes of samples: a whole number of frames, and never past the end of the file.
  std::uint64_t data_size = 0;
};

// Either a layout or the reason the file cannot be played.
struct WaveReadResult {
  std::optional<WaveLayout> layout;
  std::string reason;
};

inline constexpr std::size_t kWaveHeaderSize = 44;
// How much of a file ReadWaveHeader needs at most: chunks before the samples must end within it.
inline constexpr std::size_t kWaveHeadLimit = std::size_t{64} * 1024;
// The largest data size whose RIFF size (with the pad byte) still fits in 32 bits.
inline constexpr std::uint32_t kMaxWaveDataSize = 0xFFFFFFFFu - 36 - 1;

// A PCM format with byte rate and block alignment worked out.
WaveFormat PcmFormat(std::uint16_t channels, std::uint32_t sample_rate,
                     std::uint16_t bits_per_sample);

// Reads the header of a wave file from its first bytes (head: the whole file, or its first
// kWaveHeadLimit bytes) and the file's full size. Accepts PCM of 8 or 16 bits, one or two channels.
// Pure: no I/O.
WaveReadResult ReadWaveHeader(std::span<const std::uint8_t> head, std::uint64_t file_size);

// Reads the header of the wave file at path, from its first kWaveHeadLimit bytes. A file that
// cannot be read gives the reason, as one that is no playable wave does.
WaveReadResult ReadWaveFile(const std::string& path);

// The loudest sample of a piece of PCM samples, 0 (silence) to 1 (full scale): the input level a
// recording shows. A trailing part of a sample is left out.
double PeakLevel(std::span<const std::uint8_t> samples, const WaveFormat& format);

// How long samples of this many bytes play, in milliseconds; 0 for a format without a byte rate.
std::uint64_t PlayingMilliseconds(std::uint64_t data_size, const WaveFormat& format);

// The 44-byte header of a wave file with a 16-byte format chunk and data_size bytes of samples.
// The RIFF size counts the pad byte that must follow an odd number of samples. data_size must not
// exceed kMaxWaveDataSize.
std::array<std::uint8_t, kWaveHeaderSize> WaveHeaderBytes(const WaveFormat& format,
                                                          std::uint32_t data_size);

}  // namespace parlotine
