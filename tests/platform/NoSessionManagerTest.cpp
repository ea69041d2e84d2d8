// The media device against PipeWire with no session manager: the server answers, but no stream
// is ever linked to a device. A call that waited for its stream there would wait for ever.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SoundTestSupport.h"
#include "platform/PulseMediaDevice.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

TEST(NoSessionManagerTest, RecordAndPlayGiveUpWithinTheirBound) {
  if (!test::ThePipeWire().Started()) GTEST_SKIP() << "could not start PipeWire";
  const std::string dir = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
  ASSERT_FALSE(dir.empty());
  const std::string memo = dir + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(22050));
  PulseMediaDevice device;
  device.SetFileName(memo);
  QElapsedTimer clock;
  clock.start();
  ASSERT_NO_THROW(device.Open()) << "the server itself answers";
  EXPECT_LE(clock.elapsed(), 2500);

  const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
      {"StartRecording",
       [&] {
         EXPECT_THROW(device.StartRecording(), DeviceError);
         return device.IsRecording();
       }},
      {"Play",
       [&] {
         EXPECT_THROW(device.Play(), DeviceError);
         return device.IsPlaying();
       }},
  };
  for (const auto& [name, call] : calls) {
    clock.restart();
    EXPECT_FALSE(call()) << name;
    EXPECT_LE(clock.elapsed(), 2500) << name;
    EXPECT_EQ(device.Error(), PulseMediaDevice::kServerNotAnswering) << name;
  }
}

}  // namespace
}  // namespace parlotine
