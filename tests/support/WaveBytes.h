#pragma once
// Wave files as bytes: a recording file as a crash leaves it, and a check that a file is a whole
// wave file of the memo format.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "store/WaveFile.h"

namespace parlotine::testing {

inline std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

// This many samples of a memo, in a pattern that shows where each came from.
inline std::string MemoSamples(std::size_t samples) {
  std::string bytes;
  for (std::size_t i = 0; i < samples; ++i)
    bytes += static_cast<char>(i % 2 ? 40 : 216);
  return bytes;
}

// A whole memo file of this many samples.
inline std::string MemoWave(std::uint32_t samples) {
  const auto header = WaveHeaderBytes(kRecordingFormat, samples);
  return std::string(header.begin(), header.end()) + MemoSamples(samples) +
         std::string(samples & 1u, '\0');
}

// A recording file as a crash leaves it: the header counts the samples of the last flush, and
// more came after it.
inline std::string CutOffRecording(std::uint32_t counted, std::size_t samples) {
  const auto header = WaveHeaderBytes(PcmFormat(1, 22050, 8), counted);
  return std::string(header.begin(), header.end()) + MemoSamples(samples);
}

// A wave file with exact sizes, as a strict reader wants it, holding this many samples.
inline ::testing::AssertionResult IsWholeWave(const std::string& bytes, std::uint32_t samples) {
  const std::span<const std::uint8_t> head(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  const WaveReadResult wave = ReadWaveHeader(head, bytes.size());
  if (!wave.layout) return ::testing::AssertionFailure() << wave.reason;
  if (wave.layout->format != PcmFormat(1, 22050, 8) || wave.layout->data_offset != 44) {
    return ::testing::AssertionFailure() << "not the memo format";
  }
  const std::uint64_t whole = 44 + std::uint64_t{samples} + (samples & 1u);
  if (U32At(bytes, 40) != samples || bytes.size() != whole || U32At(bytes, 4) != whole - 8) {
    return ::testing::AssertionFailure()
           << "sizes: data " << U32At(bytes, 40) << ", riff " << U32At(bytes, 4) << ", file "
           << bytes.size() << "; " << samples << " samples wanted";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace parlotine::testing
