// The platform's parts where there is no display at all: the key source says why it cannot watch.
#include <gtest/gtest.h>

#include <string>

#include "platform/X11KeySource.h"

namespace parlotine {
namespace {

// No application on an X display here (as in a Wayland session): nothing to watch through.
TEST(KeySourceWithoutX, SaysWhyWhenThereIsNoXDisplay) {
  X11KeySource keys;
  EXPECT_FALSE(keys.Available());
  EXPECT_NE(keys.WhyUnavailable().find("no X11 display"), std::string::npos)
      << keys.WhyUnavailable();
  EXPECT_EQ(keys.WhyUnavailable().back(), '.') << "the end of a sentence";
  EXPECT_EQ(keys.Query(FunctionKey::kF5), KeySource::KeyState{});
}

}  // namespace
}  // namespace parlotine
