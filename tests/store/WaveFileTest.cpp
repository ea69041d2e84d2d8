/*
 * Checks the reading and writing of wave headers, and the peak level and playing time of samples,
 * mostly on byte arrays built in memory. Wave puts a file together chunk by chunk; Done comes
 * last, because it works out the RIFF size from the final length. The ReadCase rows all run
 * through one parameterised test, which wants a reason for a refused file and the exact offset,
 * size and format for an accepted one. Later tests feed written headers back to the reader, so the
 * two are held to each other.
 */
#include "store/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ScratchDir;

// blnk.wav as the program writes it: an 18-byte format chunk whose extra-size field says 40.
const Bytes kTemplate = {0x52, 0x49, 0x46, 0x46, 0x32, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45,
                         0x66, 0x6D, 0x74, 0x20, 0x12, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                         0x22, 0x56, 0x00, 0x00, 0x22, 0x56, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00,
                         0x28, 0x00, 0x66, 0x61, 0x63, 0x74, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};

// Wave files store numbers with the low byte first: 22050 is 0x5622 and goes in as 22 56.
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Ids are neither padded nor cut, so they must be four characters long; another length would shift
// every field after them.
void PutId(Bytes& b, const std::string& id) {
  b.insert(b.end(), id.begin(), id.end());
}

// A wave file put together chunk by chunk, so each case shows only what it changes.
struct Wave {
  Bytes bytes;
  explicit Wave(const std::string& riff = "RIFF", const std::string& form = "WAVE") {
    PutId(bytes, riff);
    Put32(bytes, 0);  // patched by Done
    PutId(bytes, form);
  }
  // Without an align the right one is worked out, 2 channels * 16 bits / 8 = 4; giving one lets a
  // case state a wrong value. The size is written as given, whether or not the body has that
  // length.
  Wave& Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
            std::optional<std::uint16_t> align = std::nullopt, std::uint32_t size = 16) {
    PutId(bytes, "fmt ");
    Put32(bytes, size);
    Put16(bytes, tag);
    Put16(bytes, channels);
    Put32(bytes, rate);
    const std::uint16_t a = align.value_or(static_cast<std::uint16_t>(channels * bits / 8));
    Put32(bytes, rate * a);
    Put16(bytes, a);
    Put16(bytes, bits);
    // A size of 40 adds 24 zero bytes after the 16 of the fields. The stop at 64 keeps the case
    // with size 0xFFFFFFFF from filling four gigabytes, and a size of 14 still leaves 16 bytes of
    // body.
    for (std::uint32_t i = 16; i < size && i < 64; ++i)
      bytes.push_back(0);
    return *this;
  }
  // The stated size and the bytes really added are separate, so a chunk can claim more than it
  // holds. No pad byte is added for an odd size: a case that wants one counts it in the body, as
  // in size 3 with 4 bytes.
  Wave& Chunk(const std::string& id, std::uint32_t size, std::size_t bodyBytes) {
    PutId(bytes, id);
    Put32(bytes, size);
    bytes.insert(bytes.end(), bodyBytes, 0x80);
    return *this;
  }
  Wave& Data(std::uint32_t size, std::size_t samples) { return Chunk("data", size, samples); }
  Bytes Done() {
    // The RIFF size leaves out the id and the size field itself, so a 52-byte file says 44.
    const auto riff = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i)
      bytes[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return bytes;
  }
};

// Works on its own copy, so the template and other shared files stay whole. A count above the
// length would add zeros instead of cutting.
Bytes Cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

// The last three fields have defaults because they are compared only when the file is playable; a
// refused case stops after that flag.
struct ReadCase {
  const char* name;
  Bytes bytes;
  bool playable;
  std::uint64_t data_offset = 0;
  std::uint64_t data_size = 0;
  WaveFormat format = {};
};

// Keeps the test names that ctest shows short.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadWaveHeaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWaveHeaderTest, ReadsWhatCanBePlayedAndRefusesTheRest) {
  const ReadCase& c = GetParam();
  const WaveReadResult r = ReadWaveHeader(c.bytes, c.bytes.size());
  // Has to stop the test on a mismatch, since the layout is read below.
  ASSERT_EQ(r.layout.has_value(), c.playable) << r.reason;
  if (!c.playable) {
    EXPECT_FALSE(r.reason.empty());
    return;
  }
  EXPECT_EQ(r.layout->data_offset, c.data_offset);
  EXPECT_EQ(r.layout->data_size, c.data_size);
  EXPECT_EQ(r.layout->format, c.format);
}

const WaveFormat kMono8 = PcmFormat(1, 22050, 8);
const WaveFormat kStereo16 = PcmFormat(2, 44100, 16);

// The offsets follow from the chunk lengths: 12 for the RIFF header, 8 + 16 for the format and 8
// for the data header make 44. A 40-byte format chunk gives 68, and a LIST chunk of 3 bytes and
// its pad adds 12 for 56. Without the pad the reader steps one byte too far and misses the data
// chunk. A stated data size is cut to what the file holds and then to whole frames: 7 bytes of
// 16-bit stereo leave one frame of 4.
INSTANTIATE_TEST_SUITE_P(
    Headers, ReadWaveHeaderTest,
    ::testing::Values(
        ReadCase{"Template", kTemplate, true, 58, 0, kMono8},
        ReadCase{"Canonical", Wave().Fmt(1, 2, 44100, 16).Data(8, 8).Done(), true, 44, 8,
                 kStereo16},
        ReadCase{"TemplateWithSamples",
                 [] {
                   Bytes b = kTemplate;
                   // Byte 54 is the low byte of the data size, just after the "data" id at 50. The
                   // RIFF size stays at 50 although the file grows to 63 bytes, so this case also
                   // needs the reader to accept a RIFF size that is too small.
                   b[54] = 5;
                   b.insert(b.end(), 5, 0x80);
                   return b;
                 }(),
                 true, 58, 5, kMono8},
        ReadCase{"DataSizeBeyondFileIsClamped", Wave().Fmt(1, 1, 22050, 8).Data(1000, 10).Done(),
                 true, 44, 10, kMono8},
        ReadCase{"ClampedToWholeFrames", Wave().Fmt(1, 2, 44100, 16).Data(100, 7).Done(), true, 44,
                 4, kStereo16},
        ReadCase{"StreamedDataSize", Wave().Fmt(1, 1, 22050, 8).Data(0xFFFFFFFF, 3).Done(), true,
                 44, 3, kMono8},
        ReadCase{"OddChunkIsPadded",
                 Wave().Fmt(1, 1, 22050, 8).Chunk("LIST", 3, 4).Data(2, 2).Done(), true, 56, 2,
                 kMono8},
        ReadCase{"OddChunkWithoutPad",
                 Wave().Fmt(1, 1, 22050, 8).Chunk("LIST", 3, 3).Data(2, 2).Done(), false},
        ReadCase{"LongFormatChunkSteppedOver", Wave().Fmt(1, 1, 8000, 8, {}, 40).Data(1, 1).Done(),
                 true, 68, 1, PcmFormat(1, 8000, 8)},
        ReadCase{"Empty", {}, false}, ReadCase{"ShorterThanRiffHeader", Cut(kTemplate, 11), false},
        ReadCase{"TruncatedInFormat", Cut(kTemplate, 30), false},
        ReadCase{"TruncatedBeforeData", Cut(kTemplate, 52), false},
        ReadCase{"NotRiff", Wave("RIFX").Fmt(1, 1, 22050, 8).Data(0, 0).Done(), false},
        ReadCase{"NotWave", Wave("RIFF", "AVI ").Fmt(1, 1, 22050, 8).Data(0, 0).Done(), false},
        ReadCase{"NoFormatChunk", Wave().Data(4, 4).Done(), false},
        ReadCase{"NoDataChunk", Wave().Fmt(1, 1, 22050, 8).Done(), false},
        ReadCase{"DataBeforeFormat", Wave().Data(2, 2).Fmt(1, 1, 22050, 8).Done(), false},
        ReadCase{"TwoFormatChunks",
                 Wave().Fmt(1, 1, 22050, 8).Fmt(1, 1, 22050, 8).Data(0, 0).Done(), false},
        ReadCase{"FormatChunkTooShort", Wave().Fmt(1, 1, 22050, 8, {}, 14).Data(0, 0).Done(),
                 false},
        ReadCase{"ChunkSizeOverflows",
                 Wave().Fmt(1, 1, 22050, 8).Chunk("junk", 0xFFFFFFFF, 4).Data(0, 0).Done(), false},
        ReadCase{"FormatSizeOverflows",
                 Wave().Fmt(1, 1, 22050, 8, {}, 0xFFFFFFFF).Data(0, 0).Done(), false},
        ReadCase{"ZeroChannels", Wave().Fmt(1, 0, 22050, 8, 1).Data(0, 0).Done(), false},
        ReadCase{"ThreeChannels", Wave().Fmt(1, 3, 22050, 8).Data(0, 0).Done(), false},
        ReadCase{"Float", Wave().Fmt(3, 1, 22050, 32).Data(0, 0).Done(), false},
        ReadCase{"TwentyFourBit", Wave().Fmt(1, 1, 22050, 24).Data(0, 0).Done(), false},
        ReadCase{"ZeroRate", Wave().Fmt(1, 1, 0, 8).Data(0, 0).Done(), false},
        ReadCase{"AbsurdRate", Wave().Fmt(1, 1, 4000000, 8).Data(0, 0).Done(), false},
        ReadCase{"ZeroBlockAlign", Wave().Fmt(1, 1, 22050, 8, 0).Data(0, 0).Done(), false},
        ReadCase{"WrongBlockAlign", Wave().Fmt(1, 2, 22050, 16, 2).Data(0, 0).Done(), false}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ReadWaveHeader, ReadsFromTheFileHeadAlone) {
  // The reader is given only the first bytes of a long file: the samples need not be there.
  const Bytes file = Wave().Fmt(1, 1, 22050, 8).Data(100000, 100000).Done();
  const Bytes head = Cut(file, 44);
  // The 44 bytes end right where the samples begin. The data size is checked against the file size
  // passed in, not the length of the head, which would cut it to 0.
  const WaveReadResult r = ReadWaveHeader(head, file.size());
  ASSERT_TRUE(r.layout) << r.reason;
  EXPECT_EQ(r.layout->data_size, 100000u);
}

TEST(ReadWaveHeader, RefusesAHeaderLongerThanTheHead) {
  const Bytes file = Wave().Fmt(1, 1, 22050, 8).Chunk("LIST", 100, 100).Data(0, 0).Done();
  // The LIST body runs from byte 44 to 144, so a head of 60 bytes ends inside it and the data
  // chunk is out of reach, though the file itself is good.
  EXPECT_FALSE(ReadWaveHeader(Cut(file, 60), file.size()).layout);
  EXPECT_TRUE(ReadWaveHeader(file, file.size()).layout);
}

TEST(ReadWaveFile, ReadsTheChunksBeforeTheSamplesHoweverLong) {
  ScratchDir dir;
  // A short header, and one behind a long tag chunk, each before a long run of samples.
  for (const std::uint32_t tag : {0u, 10000u, 60000u}) {
    Wave wave;
    wave.Fmt(1, 1, 22050, 8);
    // For 0 the chunk is left out altogether, which gives the plain 44-byte header; 60000 puts the
    // samples at 60052.
    if (tag > 0) wave.Chunk("LIST", tag, tag);
    const Bytes file = wave.Data(200000, 200000).Done();
    ScratchDir::WriteTo(dir / "memo.wav", std::string(file.begin(), file.end()));
    const WaveReadResult r = ReadWaveFile(dir / "memo.wav");
    ASSERT_TRUE(r.layout) << tag << ": " << r.reason;
    EXPECT_EQ(r.layout->data_size, 200000u);
  }
  // Past the limit a header is refused, as it always was.
  const Bytes longer = Wave().Fmt(1, 1, 22050, 8).Chunk("LIST", 70000, 70000).Data(8, 8).Done();
  // Here the samples would start at 70052, so the limit lies between that and the 60052 accepted
  // above.
  ScratchDir::WriteTo(dir / "memo.wav", std::string(longer.begin(), longer.end()));
  EXPECT_EQ(ReadWaveFile(dir / "memo.wav").reason, "The header is too long.");
}

TEST(WaveHeaderBytes, IsTheCanonicalHeader) {
  const auto h = WaveHeaderBytes(kMono8, 0);
  // The RIFF size is 0x24 = 36, the 44 header bytes less the first 8. Unlike the template there is
  // no fact chunk, and the format chunk has 16 bytes.
  const Bytes expected = {0x52, 0x49, 0x46, 0x46, 0x24, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56,
                          0x45, 0x66, 0x6D, 0x74, 0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00,
                          0x01, 0x00, 0x22, 0x56, 0x00, 0x00, 0x22, 0x56, 0x00, 0x00, 0x01,
                          0x00, 0x08, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Bytes(h.begin(), h.end()), expected);
}

TEST(WaveHeaderBytes, ReadsBackWithSizesThatFitTheFile) {
  for (const std::uint32_t size : {1u, 2u, 220500u, 220501u}) {
    const auto h = WaveHeaderBytes(kMono8, size);
    Bytes file(h.begin(), h.end());
    file.insert(file.end(), size + (size & 1u), 0x80);  // samples and the pad byte
    const std::uint32_t riff = h[4] | (h[5] << 8) | (h[6] << 16) | (h[7] << 24);
    // The RIFF size counts the pad byte but the data size does not: one sample makes a file of 46
    // bytes with a RIFF size of 38 and a data size of 1.
    EXPECT_EQ(riff, file.size() - 8) << size;
    const WaveReadResult r = ReadWaveHeader(file, file.size());
    ASSERT_TRUE(r.layout) << r.reason;
    EXPECT_EQ(r.layout->format, kMono8);
    EXPECT_EQ(r.layout->data_offset, kWaveHeaderSize);
    EXPECT_EQ(r.layout->data_size, size);
  }
}

// The RIFF size is a 32-bit field that counts header bytes besides the samples, so the data must
// stay below what 32 bits can hold. The limit itself is still accepted.
TEST(WaveHeaderBytes, RefusesASizeThatCannotBeCounted) {
  EXPECT_NO_THROW(WaveHeaderBytes(kMono8, kMaxWaveDataSize));
  EXPECT_THROW(WaveHeaderBytes(kMono8, kMaxWaveDataSize + 1), std::length_error);
}

// Samples of 8 bits are unsigned around 0x80, so 0xC0 is 64 / 128 = 0.5 and 0x00 is the full 1.0.
// Samples of 16 bits are signed, low byte first: 00 E0 is -8192, a quarter of 32768. The lowest
// value, -32768, has no positive counterpart in 16 bits, so its size needs a wider type.
TEST(PeakLevel, LoudestSampleOfEachFormat) {
  const WaveFormat mono16 = PcmFormat(1, 22050, 16);
  const struct {
    const char* name;
    Bytes samples;
    WaveFormat format;
    double level;
  } rows[] = {
      {"8-bit silence", {0x80, 0x80}, kMono8, 0.0},
      {"8-bit half up", {0x80, 0xC0, 0x80}, kMono8, 0.5},
      {"8-bit full down", {0x90, 0x00}, kMono8, 1.0},
      {"16-bit quarter down", {0x00, 0xE0, 0x10, 0x00}, mono16, 0.25},
      {"16-bit full down", {0x00, 0x80}, mono16, 1.0},
      {"16-bit half sample left out", {0x00, 0x10, 0xFF}, mono16, 4096 / 32768.0},
      {"nothing", {}, kMono8, 0.0},
  };
  for (const auto& row : rows)
    EXPECT_DOUBLE_EQ(PeakLevel(row.samples, row.format), row.level) << row.name;
  // One byte per frame at 22050 frames a second: 165375 bytes last 7.5 seconds.
  EXPECT_EQ(PlayingMilliseconds(22050 * 7 + 11025, kMono8), 7500u);
  // With the rates at zero there is nothing to divide by, and the answer is 0.
  EXPECT_EQ(PlayingMilliseconds(100, WaveFormat{1, 1, 0, 0, 1, 8}), 0u);
}

}  // namespace
}  // namespace parlotine
