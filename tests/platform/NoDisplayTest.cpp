// The platform's parts where there is no display at all: the key source says why it cannot watch.
#include <gtest/gtest.h>

#include <string>

#include "platform/X11KeySource.h"

namespace parlotine {
namespace {

// No application on an X display here (as in a Wayland session): nothing to watch through.
TEST(KeySourceWithoutX, SaysWhyWhenThereIsNoXDisplay) {
  X11KeySource keys;
  int presses = 0;
  keys.OnPress([&] { ++presses; });
  keys.Watch(FunctionKey::kF5);
  EXPECT_NE(keys.WhyUnavailable().find("no X11 display"), std::string::npos)
      << keys.WhyUnavailable();
  EXPECT_EQ(keys.WhyUnavailable().back(), '.') << "the end of a sentence";
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace parlotine
