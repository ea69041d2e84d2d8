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
  const std::string why = keys.WhyUnavailable().value_or("");
  EXPECT_NE(why.find("no X11 display"), std::string::npos) << why;
  ASSERT_FALSE(why.empty());
  EXPECT_EQ(why.back(), '.') << "the end of a sentence";
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace parlotine
