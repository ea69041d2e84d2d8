// The media device on PipeWire, each test in a PipeWire desktop of its own (pipewire-desktop.sh):
// the daemon or its pulse server standing still (SIGSTOP) under a recording, and the microphone
// unloaded under one.
#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <cstdlib>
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

// Stops a process as a hung one stands still, for as long as it lives.
class Frozen {
 public:
  explicit Frozen(pid_t pid) : pid_(pid) {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
  }
  ~Frozen() { Thaw(); }
  Frozen(const Frozen&) = delete;
  Frozen& operator=(const Frozen&) = delete;
  void Thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
    pid_ = -1;
  }

 private:
  pid_t pid_;
};

class PipeWireFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::Env("PARLOTINE_TEST_PIPEWIRE_PID").empty() || !test::ServerIsPipeWire()) {
      GTEST_SKIP() << "needs a PipeWire test desktop of its own (pipewire-desktop.sh)";
    }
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

  // The process named by the test desktop; none (-1) when it names none.
  static pid_t Pid(const char* name) {
    const std::string value = test::Env(name);
    char* end = nullptr;
    const long pid = std::strtol(value.c_str(), &end, 10);
    return value.empty() || *end != '\0' || pid <= 0 ? -1 : static_cast<pid_t>(pid);
  }

  void StartRecording(test::MicFeeder& feeder) {
    ASSERT_TRUE(feeder.Ok());
    device_.StartRecording();
    ASSERT_EQ(device_.Error(), 0) << device_.ErrorMessage();
    ASSERT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= 11025; }, 10s));
  }

  Bytes SavedSamples() {
    const std::string memo = dir_ + "/memo1.wav";
    device_.SetFileName(memo);
    device_.Save();
    const Bytes file = test::ReadBytes(memo);
    const WaveReadResult wave = ReadWaveHeader(file, file.size());
    if (!wave.layout) return {};
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(wave.layout->data_offset),
                 file.begin() + static_cast<std::ptrdiff_t>(wave.layout->data_offset +
                                                            wave.layout->data_size));
  }

  // Stops the process the variable names for 5 s under a recording.
  void SitOutAStallOf(const char* which);

  std::string dir_;
  PulseMediaDevice device_;
  std::vector<NotifyResult> notices_;
  std::vector<std::string> failures_;
};

// Either process standing still for 5 s: the recording goes on after it, and the memo holds the
// sound from before and after.
void PipeWireFaultTest::SitOutAStallOf(const char* which) {
  {
    const bool pulse_server = std::string(which) == "PARLOTINE_TEST_PIPEWIRE_PULSE_PID";
    ASSERT_GT(Pid(which), 0) << "the test desktop does not name the process";
    test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
    StartRecording(feeder);
    std::uint64_t at_thaw = 0;
    {
      Frozen frozen(Pid(which));
      RunUntil([] { return false; }, 5s);
      EXPECT_TRUE(notices_.empty())
          << "the device gave up on a stall of 5 s: " << (failures_.empty() ? "" : failures_[0]);
      EXPECT_TRUE(device_.IsRecording());
      // The pulse server answers nothing meanwhile; with the daemon stopped, the clients' graph
      // may go on by itself.
      if (pulse_server) {
        EXPECT_TRUE(device_.IsWaitingForServer()) << "the device does not say that it waits";
      }
      at_thaw = device_.RecordedBytes();
    }
    EXPECT_TRUE(RunUntil([&] { return device_.RecordedBytes() >= at_thaw + 22050; }, 20s))
        << "the recording did not go on after the stall";
    EXPECT_FALSE(device_.IsWaitingForServer());
    device_.Stop();
    feeder.Stop();
    // The stop's own notice, and no other.
    EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, 2s));
    EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Aborted});
    const Bytes samples = SavedSamples();
    EXPECT_GE(samples.size(), at_thaw + 22050);
    // What was fed before a stall of the pulse server and after it, resampled on the way,
    // nothing cut out. A stopped daemon lets the graph skip some of it.
    if (pulse_server) {
      EXPECT_TRUE(test::CorrelatesWithRunOf(samples, feeder.Fed()));
    }
  }
}

TEST_F(PipeWireFaultTest, AStallOfThePulseServerIsSatOut) {
  SitOutAStallOf("PARLOTINE_TEST_PIPEWIRE_PULSE_PID");
}

TEST_F(PipeWireFaultTest, AStallOfTheDaemonIsSatOut) {
  SitOutAStallOf("PARLOTINE_TEST_PIPEWIRE_PID");
}

TEST_F(PipeWireFaultTest, TheMicrophoneUnloadedEndsTheRecordingNamingIt) {
  std::string module;
  const std::string modules = test::RunProgram("pactl", {"list", "short", "modules"});
  for (std::size_t at = 0; at < modules.size();) {
    const std::size_t end = modules.find('\n', at);
    const std::string line = modules.substr(at, end - at);
    if (line.find("module-pipe-source") != std::string::npos)
      module = line.substr(0, line.find('\t'));
    at = end == std::string::npos ? modules.size() : end + 1;
  }
  ASSERT_FALSE(module.empty()) << modules;
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  StartRecording(feeder);
  feeder.Stop();
  test::RunProgram("pactl", {"unload-module", QString::fromStdString(module)});
  EXPECT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s))
      << "the device did not notice that the microphone went away";
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Failure});
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].rfind("The microphone \"", 0), 0u) << failures_[0];
  EXPECT_NE(failures_[0].find("\" went away; the recording up to here is kept."), std::string::npos)
      << failures_[0];
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kMicrophoneGone);
  EXPECT_FALSE(device_.IsRecording());
  device_.Stop();
  EXPECT_GE(SavedSamples().size(), 11025u);
}

}  // namespace
}  // namespace parlotine
