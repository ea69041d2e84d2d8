// The media device against a PulseAudio server of the test's own, which it can arrange and end.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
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
    dir_ = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
    ASSERT_FALSE(dir_.empty());
    const auto header = WaveHeaderBytes(PcmFormat(1, 22050, 8), 0);
    test::WriteBytes(dir_ + "/blnk.wav", Bytes(header.begin(), header.end()));
    device_.SetOnNotify([this](NotifyResult r, const std::optional<std::string>& failure) {
      notices_.push_back(r);
      failures_.push_back(failure.value_or(""));
    });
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
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(wave.layout->data_offset),
                 file.begin() + static_cast<std::ptrdiff_t>(wave.layout->data_offset +
                                                            wave.layout->data_size));
  }

  std::string dir_;
  PulseMediaDevice device_;
  std::vector<NotifyResult> notices_;
  // What each notice said of why it failed; "" for none.
  std::vector<std::string> failures_;
};

// The server's default source is the microphone, loaded after a silent decoy: a device that took
// the first source would record from the decoy.
TEST_F(PrivateServerTest, RecordsFromTheServersDefaultSource) {
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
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
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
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
  EXPECT_EQ(failures_, std::vector<std::string>{"The sound server stopped answering."});
  EXPECT_EQ(device_.Stop(), "The sound server stopped answering.") << "the stop says why it ended";
  const Bytes samples = SavedSamples();
  // All of it, but an odd last sample, which the stop drops.
  EXPECT_GE(samples.size(), before - (before & 1u));
  EXPECT_TRUE(test::IsRunOf(samples, feeder.Fed()));
}

TEST_F(PrivateServerTest, TheServerGoingAwayEndsAPlaybackWithAFailure) {
  const std::string memo = dir_ + "/memo2.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(std::size_t{10} * 22050));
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
  EXPECT_EQ(failures_, std::vector<std::string>{"The sound server stopped answering."});
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerLost);
  EXPECT_EQ(device_.ErrorMessage(), "The sound server stopped answering.");
}

// The player keeps its connection from one play to the next: once the server that went away
// under a play is back, the next play connects anew and plays to its end.
TEST_F(PrivateServerTest, AfterTheServerCameBackThePlayStartsAnew) {
  const std::string memo = dir_ + "/memo2.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(std::size_t{10} * 22050));
  device_.SetFileName(memo);
  device_.Open();
  device_.Play();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  RunUntil([] { return false; }, 300ms);
  test::TheServer().Kill();
  ASSERT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s));
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});

  const std::string again = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "server-");
  ASSERT_TRUE(test::TheServer().Start(again)) << "could not start the server again";
  const std::string short_memo = dir_ + "/memo3.wav";
  test::WriteBytes(short_memo, test::SquareWaveMemo(11025));
  device_.SetFileName(short_memo);
  device_.Open();
  device_.Play();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  EXPECT_TRUE(RunUntil([&] { return notices_.size() >= 2; }, 10s)) << "the play did not end";
  EXPECT_EQ(notices_, (std::vector<NotifyResult>{NotifyResult::Failure, NotifyResult::Successful}));
  EXPECT_EQ(device_.Position(), 500ms);
}

// Ticks on the window's thread: the longest gap between two ticks is the longest the window
// could not have answered.
class Heartbeat {
 public:
  Heartbeat() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this] { longest_ = std::max(longest_, since_.restart()); });
    since_.start();
    timer_.start();
  }
  std::chrono::milliseconds Longest() const { return std::chrono::milliseconds(longest_); }

 private:
  QTimer timer_;
  QElapsedTimer since_;
  qint64 longest_ = 0;
};

// A server that stands still (SIGSTOP) under a recording or a play: the device waits for it,
// saying so, while the window goes on; a stall of 5 s is sat out and the recording or the play
// goes on after it, one of 40 s ends it with the device's error after kStallLimit, keeping what
// was recorded.
struct StallCase {
  const char* name;
  bool recording;
  std::chrono::seconds stall;
};

void PrintTo(const StallCase& c, std::ostream* os) {
  *os << c.name;
}

class StalledServerTest : public PrivateServerTest,
                          public ::testing::WithParamInterface<StallCase> {
 protected:
  void TearDown() override { test::TheServer().Thaw(); }
};

TEST_P(StalledServerTest, WaitsForTheServerWhileTheWindowGoesOn) {
  const StallCase& c = GetParam();
  const bool sat_out = c.stall < PulseMediaDevice::kStallLimit;
  std::optional<test::MicFeeder> feeder;
  if (c.recording) {
    feeder.emplace(test::Env("PARLOTINE_TEST_MIC"));
    ASSERT_TRUE(feeder->Ok());
    device_.StartRecording();
    ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
    ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s));
    // A stall the device sits out: the feeder goes on, and what it fed after the stall must be
    // in the memo too.
    if (!sat_out) feeder->Stop();
  } else {
    const std::string memo = dir_ + "/memo2.wav";
    test::WriteBytes(memo, test::SquareWaveMemo(std::size_t{60} * 22050));
    device_.SetFileName(memo);
    device_.Open();
    device_.Play();
    ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
    RunUntil([] { return false; }, 300ms);
    ASSERT_TRUE(device_.IsPlaying());
  }
  EXPECT_FALSE(device_.IsWaitingForServer());
  const std::uint64_t before = device_.RecordedBytes();

  Heartbeat heartbeat;
  test::TheServer().Freeze();
  EXPECT_TRUE(RunUntil([&] { return device_.IsWaitingForServer(); }, 10s))
      << "the device did not say that it waits";
  EXPECT_EQ(device_.InputLevel(), 0.0) << "the level goes on while nothing comes";
  if (sat_out) {
    // The server stands still for the whole stall; the device keeps waiting throughout.
    RunUntil([] { return false; }, c.stall);
    EXPECT_TRUE(notices_.empty()) << "the device gave up on a stall of " << c.stall.count() << " s";
    EXPECT_TRUE(device_.IsRecording() || device_.IsPlaying());
    const std::uint64_t at_thaw = device_.RecordedBytes();
    test::TheServer().Thaw();
    EXPECT_TRUE(RunUntil([&] { return !device_.IsWaitingForServer(); }, 10s))
        << "the device still waits for a server that answers";
    if (c.recording) {
      // A second of sound after the stall.
      EXPECT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= at_thaw + 22050; }, 20s))
          << "the recording did not go on after the stall";
      EXPECT_TRUE(device_.IsRecording());
      EXPECT_GT(device_.InputLevel(), 0.0);
      device_.Stop();
      feeder->Stop();
      const Bytes samples = SavedSamples();
      EXPECT_GE(samples.size(), at_thaw + 22050);
      // One run of what was fed: the sound from before the stall and after it, nothing left out.
      EXPECT_TRUE(test::IsRunOf(samples, feeder->Fed()));
    } else {
      const auto at = device_.Position();
      EXPECT_TRUE(RunUntil([&] { return device_.Position() >= at + 1s; }, 20s))
          << "the play did not go on after the stall";
      EXPECT_TRUE(device_.IsPlaying());
    }
    EXPECT_TRUE(notices_.empty());
    EXPECT_LT(heartbeat.Longest(), 1s) << "the window's thread stood still";
    return;
  }

  // Given up once kStallLimit has passed, well before the server goes on.
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, c.stall)) << "no notice came";
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  EXPECT_EQ(failures_, std::vector<std::string>{"The sound server stopped answering."});
  EXPECT_FALSE(device_.IsRecording() || device_.IsPlaying() || device_.IsPaused());
  EXPECT_FALSE(device_.IsWaitingForServer());
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerLost);
  EXPECT_EQ(device_.ErrorMessage(), "The sound server stopped answering.");
  EXPECT_LT(heartbeat.Longest(), 1s) << "the window's thread stood still";

  // The server still stands still: what was recorded is stored without it.
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(device_.Stop(), "The sound server stopped answering.");
  if (c.recording) {
    const Bytes samples = SavedSamples();
    // All of it, but an odd last sample, which the stop drops.
    EXPECT_GE(samples.size(), before - (before & 1u));
    EXPECT_TRUE(test::IsRunOf(samples, feeder->Fed()));
  }
  EXPECT_LT(clock.elapsed(), 500);
}

INSTANTIATE_TEST_SUITE_P(Stalls, StalledServerTest,
                         ::testing::Values(StallCase{"RecordingStalledFor5s", true, 5s},
                                           StallCase{"RecordingStalledFor40s", true, 40s},
                                           StallCase{"PlayStalledFor5s", false, 5s},
                                           StallCase{"PlayStalledFor40s", false, 40s}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paused, the device asks the server nothing, however long the pause: a server that stands still
// meanwhile is neither waited for nor given up, and the play goes on once it answers.
TEST_F(PrivateServerTest, APauseOutlastsAServerThatStandsStill) {
  const std::string memo = dir_ + "/memo2.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(std::size_t{60} * 22050));
  device_.SetFileName(memo);
  device_.Open();
  device_.Play();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  RunUntil([] { return false; }, 300ms);
  device_.Pause();
  ASSERT_TRUE(device_.IsPaused());
  const auto paused_at = device_.Position();

  test::TheServer().Freeze();
  bool waited = false;
  RunUntil([&] { return (waited = waited || device_.IsWaitingForServer()); }, 3s);
  EXPECT_FALSE(waited) << "the server was asked while paused";
  EXPECT_TRUE(device_.IsPaused());
  test::TheServer().Thaw();

  device_.Pause();  // goes on
  EXPECT_TRUE(RunUntil([&] { return device_.Position() >= paused_at + 1s; }, 20s))
      << "the play did not go on after the pause";
  EXPECT_TRUE(device_.IsPlaying());
  EXPECT_EQ(std::count(notices_.begin(), notices_.end(), NotifyResult::Failure), 0)
      << "the play was given up";
}

// The description the server gives the microphone.
std::string MicDescription() {
  const std::string all = test::RunProgram("pactl", {"list", "sources"});
  const std::size_t at = all.find("Name: private_mic");
  const std::size_t d = all.find("Description: ", at);
  if (at == std::string::npos || d == std::string::npos) return std::string();
  const std::size_t from = d + std::strlen("Description: ");
  return all.substr(from, all.find('\n', from) - from);
}

// A microphone that stops handing over sound while the server answers (its pipe has no writer
// any more): the recording waits, saying so, and after kStallLimit ends, naming it, with what it
// gave before.
TEST_F(PrivateServerTest, AMicrophoneThatStopsDeliveringEndsTheRecordingNamingIt) {
  const std::string description = MicDescription();
  ASSERT_FALSE(description.empty());
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok());
  device_.StartRecording();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s));
  feeder.Stop();
  EXPECT_TRUE(RunUntil([&] { return device_.IsWaitingForServer(); }, 10s))
      << "the device did not say that no sound comes";
  EXPECT_TRUE(notices_.empty());
  const std::string text =
      "The microphone \"" + description + "\" went away; the recording up to here is kept.";
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, PulseMediaDevice::kStallLimit + 20s))
      << "the recording went on without sound";
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  EXPECT_EQ(failures_, std::vector<std::string>{text});
  EXPECT_FALSE(device_.IsRecording() || device_.IsWaitingForServer());
  EXPECT_EQ(device_.Stop(), text);
  const Bytes samples = SavedSamples();
  EXPECT_GE(samples.size(), 11025u);
  EXPECT_TRUE(test::IsRunOf(samples, feeder.Fed()));
}

// The microphone unloaded under a recording: the server moves the stream to the decoy, which the
// device must not take for the microphone. The recording ends, naming it, and keeps its sound.
TEST_F(PrivateServerTest, TheMicrophoneGoingAwayEndsTheRecordingNamingIt) {
  std::string module;
  for (const std::string& line : [] {
         std::vector<std::string> lines;
         std::string all = test::RunProgram("pactl", {"list", "short", "modules"});
         for (std::size_t at = 0; at < all.size();) {
           const std::size_t end = all.find('\n', at);
           lines.push_back(all.substr(at, end - at));
           at = end == std::string::npos ? all.size() : end + 1;
         }
         return lines;
       }()) {
    if (line.find("module-pipe-source") != std::string::npos)
      module = line.substr(0, line.find('\t'));
  }
  ASSERT_FALSE(module.empty()) << "no microphone module on the server";
  const std::string description = MicDescription();
  ASSERT_FALSE(description.empty());

  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok());
  device_.StartRecording();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s));
  feeder.Stop();
  test::RunProgram("pactl", {"unload-module", QString::fromStdString(module)});
  ASSERT_EQ(test::RunProgram("pactl", {"list", "short", "sources"}).find("private_mic"),
            std::string::npos)
      << "the microphone could not be unloaded";

  const std::string text =
      "The microphone \"" + description + "\" went away; the recording up to here is kept.";
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s))
      << "the device did not notice that the microphone went away";
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  EXPECT_EQ(failures_, std::vector<std::string>{text});
  EXPECT_FALSE(device_.IsRecording());
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kMicrophoneGone);
  EXPECT_EQ(device_.Stop(), text) << "the stop says why it ended";
  const Bytes samples = SavedSamples();
  EXPECT_GE(samples.size(), 11025u);
  // Only the microphone's sound: none of the decoy's silence after it.
  EXPECT_TRUE(test::IsRunOf(samples, feeder.Fed()));
}

// A call that needs the server while it stands still gives up within its bound, and once the
// server goes on again the device works as before.
TEST_F(PrivateServerTest, CallsWhileTheServerStandsStillReturnWithinTheirBound) {
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"StartRecording", [&] { EXPECT_THROW(device_.StartRecording(), DeviceError); }},
      {"Play", [&] { EXPECT_THROW(device_.Play(), DeviceError); }},
      {"Open without a file",
       [&] {
         device_.SetFileName("");
         EXPECT_THROW(device_.Open(), DeviceError);
       }},
  };
  test::TheServer().Freeze();
  for (const auto& [name, call] : calls) {
    QElapsedTimer clock;
    clock.start();
    call();
    EXPECT_LE(clock.elapsed(), 2500) << name;
    EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerNotAnswering) << name;
    EXPECT_FALSE(device_.IsRecording() || device_.IsPlaying()) << name;
  }
  test::TheServer().Thaw();
  device_.SetFileName("");
  EXPECT_NO_THROW(device_.Open());
  device_.SetFileName(dir_ + "/blnk.wav");
  device_.Open();
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok());
  device_.StartRecording();
  ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
  EXPECT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 4410; }, 10s));
  device_.Stop();
}

}  // namespace
}  // namespace parlotine
