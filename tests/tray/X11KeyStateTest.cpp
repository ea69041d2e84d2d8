// The X11 key state against real key events: xdotool's keys go through XTEST to whichever window
// has the focus, and the key state sees them on its own connection.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTest>
#include <chrono>
#include <string>

#include "DesktopSupport.h"
#include "tray/X11KeyState.h"

namespace parlotine::testing {
namespace {

constexpr int VK_F5 = 116;
constexpr auto kDeadline = std::chrono::seconds(10);

class RealKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(keys.Available()) << keys.WhyUnavailable();
    ASSERT_TRUE(other.Focused()) << "another client's window could not take the focus";
  }
  void TearDown() override { Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")}); }

  // Queries until the bits turn up (bounded); how many queries saw a press on the way.
  int QueryUntil(std::uint16_t wanted, std::uint16_t& last) {
    int presses = 0;
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    do {
      last = keys.GetAsyncKeyState(VK_F5);
      if (last & KeyState::kPressedSince) ++presses;
      if ((last & wanted) == wanted) break;
      QTest::qWait(5);
    } while (std::chrono::steady_clock::now() < deadline);
    return presses;
  }

  OtherClientWindow other;
  X11KeyState keys;
};

TEST_F(RealKeys, ATapCountsOnceAtTheNextQuery) {
  EXPECT_EQ(keys.GetAsyncKeyState(VK_F5), 0);
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  std::uint16_t bits = 0;
  EXPECT_EQ(QueryUntil(KeyState::kPressedSince, bits), 1);
  EXPECT_EQ(bits, KeyState::kPressedSince) << "the key is not down any more";
  EXPECT_EQ(keys.GetAsyncKeyState(VK_F5), 0) << "the tap counted twice";
  EXPECT_TRUE(other.Focused()) << "the key state took the focus";
}

TEST_F(RealKeys, AKeyHeldDownIsDownNowAndPressedOnce) {
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  std::uint16_t bits = 0;
  EXPECT_EQ(QueryUntil(KeyState::kDownNow, bits), 1);
  EXPECT_EQ(bits, KeyState::kDownNow | KeyState::kPressedSince);
  // A second press of a key that is down is what auto-repeat sends: no new press.
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  EXPECT_EQ(keys.GetAsyncKeyState(VK_F5), KeyState::kDownNow);
  Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")});
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while ((bits = keys.GetAsyncKeyState(VK_F5)) != 0 && std::chrono::steady_clock::now() < deadline)
    QTest::qWait(5);
  EXPECT_EQ(bits, 0);
}

TEST_F(RealKeys, OtherKeysAndCodesAreNotTheHotkey) {
  Xdotool({QStringLiteral("key"), QStringLiteral("F6")});
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  std::uint16_t bits = 0;
  QueryUntil(KeyState::kPressedSince, bits);
  // F6's press went with that query; only F5 had been asked for.
  EXPECT_EQ(keys.GetAsyncKeyState(117), 0);
  EXPECT_EQ(keys.GetAsyncKeyState(65), 0) << "only the function keys are watched";
}

TEST(KeyStateWithoutX, SaysWhyWhenThereIsNoDisplay) {
  const char* saved = getenv("DISPLAY");
  const std::string display = saved ? saved : "";
  unsetenv("DISPLAY");
  X11KeyState keys;
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  EXPECT_FALSE(keys.Available());
  EXPECT_NE(keys.WhyUnavailable().find("DISPLAY"), std::string::npos) << keys.WhyUnavailable();
  EXPECT_EQ(keys.GetAsyncKeyState(VK_F5), 0);

  X11KeyState unreachable(":4093");
  EXPECT_FALSE(unreachable.Available());
  EXPECT_NE(unreachable.WhyUnavailable().find(":4093"), std::string::npos);
}

}  // namespace
}  // namespace parlotine::testing
