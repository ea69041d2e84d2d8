// The media device against a PulseAudio server of the test's own, which it can arrange and end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "platform/PulseMediaDevice.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::RunUntil;

class PrivateServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::TheServer().Started()) GTEST_SKIP() << "could not start a PulseAudio server";
    dir_ = test::MakeScratchDir(std::getenv("XDG_DATA_HOME"), "data-");
    ASSERT_FALSE(dir_.empty());
    const auto header = WaveHeaderBytes(PcmFormat(1, 22050, 8), 0);
    test::WriteBytes(dir_ + "/blnk.wav", Bytes(header.begin(), header.end()));
    device_.SetOnNotify([this](NotifyResult r) { notices_.push_back(r); });
    device_.SetFileName(dir_ + "/blnk.wav");
    device_.Open();
  }

  Bytes SavedSamples() {
    const std::string memo = dir_ + "/memo1.wav";
    device_.SetFileName(memo);
    device_.Save();
    EXPECT_EQ(device_.Error(), 0) << device_.ErrorMessage();
    const Bytes file = test::ReadBytes(memo);
    const WaveReadResult wave = ReadWaveHeader(file, file.size());
    if (!wave.layout) {
      ADD_FAILURE() << wave.reason;
      return {};
    }
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(wave.layout->dataOffset),
                 file.begin() +
                     static_cast<std::ptrdiff_t>(wave.layout->dataOffset + wave.layout->dataSize));
  }

  std::string dir_;
  PulseMediaDevice device_;
  std::vector<NotifyResult> notices_;
};

// The server's default source is the microphone, loaded after a silent decoy: a device that took
// the first source would record from the decoy.
TEST_F(PrivateServerTest, RecordsFromTheServersDefaultSource) {
  test::MicFeeder feeder(std::getenv("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok());
  device_.StartRecording();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s))
      << "recorded only " << device_.RecordedBytes() << " bytes";
  device_.Stop();
  feeder.Stop();
  EXPECT_TRUE(test::IsRunOf(SavedSamples(), feeder.Fed()));
}

TEST_F(PrivateServerTest, TheServerGoingAwayKeepsWhatWasRecorded) {
  test::MicFeeder feeder(std::getenv("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok());
  device_.StartRecording();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s));
  // The feeder stops first: writing into the FIFO of a dead server would raise SIGPIPE.
  feeder.Stop();
  const std::uint64_t before = device_.RecordedBytes();
  test::TheServer().Kill();

  EXPECT_TRUE(RunUntil([&] { return !device_.IsRecording(); }, 10s))
      << "the device did not notice that the server went away";
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerLost);
  // The notice comes through the event loop, after the device has stopped recording.
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, 2s));
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  device_.Stop();
  const Bytes samples = SavedSamples();
  EXPECT_GE(samples.size(), before);
  EXPECT_TRUE(test::IsRunOf(samples, feeder.Fed()));
}

TEST_F(PrivateServerTest, TheServerGoingAwayEndsAPlaybackWithAFailure) {
  const std::string memo = dir_ + "/memo2.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(10 * 22050));
  device_.SetFileName(memo);
  device_.Open();
  device_.Play();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  ASSERT_TRUE(device_.IsPlaying());
  RunUntil([] { return false; }, 300ms);
  test::TheServer().Kill();

  EXPECT_TRUE(RunUntil([&] { return !device_.IsPlaying(); }, 10s))
      << "the device did not notice that the server went away";
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, 2s));
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerLost);
  EXPECT_EQ(device_.ErrorMessage(), "The sound server stopped answering.");
}

}  // namespace
}  // namespace parlotine
