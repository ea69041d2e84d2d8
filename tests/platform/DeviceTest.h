#pragma once
// The fixture of the media device tests against the test desktop's sound server: a data folder
// with the recording template, and a device whose notices are kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "platform/PulseMediaDevice.h"
#include "store/RecordingFile.h"

namespace parlotine {

using namespace std::chrono_literals;

inline const test::Bytes kTemplate = {
    0x52, 0x49, 0x46, 0x46, 0x32, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6D, 0x74,
    0x20, 0x12, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x22, 0x56, 0x00, 0x00, 0x22, 0x56,
    0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x28, 0x00, 0x66, 0x61, 0x63, 0x74, 0x04, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::Env("PULSE_SERVER").empty() || test::Env("PARLOTINE_TEST_MIC").empty()) {
      GTEST_SKIP() << "needs the test desktop's PulseAudio: run under scripts/with-test-desktop";
    }
    dir_ = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
    ASSERT_FALSE(dir_.empty());
    templ_ = dir_ + "/blnk.wav";
    test::WriteBytes(templ_, kTemplate);
    device_ = std::make_unique<PulseMediaDevice>();
    device_->SetOnNotify(
        [this](NotifyResult r, const std::optional<std::string>&) { notices_.push_back(r); });
  }

  void OpenFile(const std::string& path) {
    device_->SetFileName(path);
    device_->Open();
  }

  // Records from the fed microphone until this many samples have arrived.
  test::Bytes RecordFed(std::uint64_t samples) {
    test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
    EXPECT_TRUE(feeder.Ok()) << "cannot write to the test microphone";
    OpenFile(templ_);
    device_->StartRecording();
    EXPECT_EQ(device_->Error(), 0) << device_->ErrorMessage();
    EXPECT_TRUE(test::RunUntil([&] { return device_->RecordedBytes() >= samples; }, 10s))
        << "recorded only " << device_->RecordedBytes() << " bytes";
    device_->Stop();
    feeder.Stop();
    return feeder.Fed();
  }

  // The recording file in dir; empty when there is none.
  static std::string RecordingFileIn(const std::string& dir) {
    for (const auto& name : test::ListDir(dir)) {
      if (RecordingStartOf(name)) return dir + "/" + name;
    }
    return {};
  }
  // The device's text for a recording that could not be saved and was kept.
  static std::string NotSavedText(const std::string& reason, const std::string& kept) {
    return "The recording could not be saved: " + reason + ". The recording is kept as \"" + kept +
           "\", and Parlotine stores it as a memo when it next starts.";
  }

  std::string dir_;
  std::string templ_;
  std::unique_ptr<PulseMediaDevice> device_;
  std::vector<NotifyResult> notices_;
};

}  // namespace parlotine
