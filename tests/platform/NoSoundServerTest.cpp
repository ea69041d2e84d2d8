// The media device when there is no sound server at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SoundTestSupport.h"
#include "platform/PulseMediaDevice.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

constexpr const char* kNoServer =
    "The sound server does not answer. Start a PulseAudio server, or PipeWire with "
    "pipewire-pulse.";

// The device is a member, so each test gets a fresh one, built before SetUp runs.
class NoSoundServerTest : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so no test writes into an empty path.
  void SetUp() override {
    dir_ = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
    ASSERT_FALSE(dir_.empty());
  }
  std::string dir_;
  PulseMediaDevice device_;
};

// Catches by hand instead of using EXPECT_THROW because the exception's text is compared too,
// against the same string that ErrorMessage gives afterwards.
TEST_F(NoSoundServerTest, OpeningTheDeviceRaisesThatTheServerDoesNotAnswer) {
  device_.SetFileName("");
  try {
    device_.Open();
    FAIL() << "opened with no sound server";
  } catch (const DeviceError& e) {
    EXPECT_STREQ(e.what(), kNoServer);
  }
  EXPECT_EQ(device_.Error(), PulseMediaDevice::kServerNotAnswering);
  EXPECT_EQ(device_.ErrorMessage(), kNoServer);
}

TEST_F(NoSoundServerTest, OpeningTheTemplateRaisesAsAMissingWaveDeviceWould) {
  const std::string templ = dir_ + "/blnk.wav";
  // A header that declares no samples gives Open an existing file, so the failure is not a missing
  // one.
  const auto header = WaveHeaderBytes(PcmFormat(1, 22050, 8), 0);
  test::WriteBytes(templ, test::Bytes(header.begin(), header.end()));
  device_.SetFileName(templ);
  EXPECT_THROW(device_.Open(), DeviceError);
  EXPECT_EQ(device_.ErrorMessage(), kNoServer);
  // The failed Open left nothing to record into, so this throws as well.
  EXPECT_THROW(device_.StartRecording(), DeviceError);
}

}  // namespace
}  // namespace parlotine
