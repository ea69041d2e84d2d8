// The X11 key source against real key events: xdotool's keys go through XTEST to whichever window
// has the focus, and the key source sees them on its own connection.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <string>

#include "DesktopSupport.h"
#include "platform/X11KeySource.h"

namespace parlotine::testing {
namespace {

using KeyState = KeySource::KeyState;
constexpr KeyState kNothing{false, false};
constexpr KeyState kPressed{false, true};
constexpr KeyState kDown{true, false};
constexpr KeyState kDownAndPressed{true, true};
constexpr auto kDeadline = std::chrono::seconds(10);

class RealKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(keys.Available()) << keys.WhyUnavailable();
    ASSERT_TRUE(other.Focused()) << "another client's window could not take the focus";
  }
  void TearDown() override { Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")}); }

  // Queries F5 until the wanted state turns up (bounded); how many queries saw a press on the way.
  int QueryUntil(bool (*wanted)(const KeyState&), KeyState& last) {
    int presses = 0;
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    do {
      last = keys.Query(FunctionKey::kF5);
      if (last.pressed_since) ++presses;
      if (wanted(last)) break;
      QTest::qWait(5);
    } while (std::chrono::steady_clock::now() < deadline);
    return presses;
  }

  OtherClientWindow other;
  X11KeySource keys;
};

bool Pressed(const KeyState& state) {
  return state.pressed_since;
}
bool Down(const KeyState& state) {
  return state.down_now;
}

TEST_F(RealKeys, ATapCountsOnceAtTheNextQuery) {
  EXPECT_EQ(keys.Query(FunctionKey::kF5), kNothing);
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  KeyState state;
  EXPECT_EQ(QueryUntil(Pressed, state), 1);
  EXPECT_EQ(state, kPressed) << "the key is not down any more";
  EXPECT_EQ(keys.Query(FunctionKey::kF5), kNothing) << "the tap counted twice";
  EXPECT_TRUE(other.Focused()) << "the key source took the focus";
}

TEST_F(RealKeys, AKeyHeldDownIsDownNowAndPressedOnce) {
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  KeyState state;
  EXPECT_EQ(QueryUntil(Down, state), 1);
  EXPECT_EQ(state, kDownAndPressed);
  // A second press of a key that is down is what auto-repeat sends: no new press.
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  EXPECT_EQ(keys.Query(FunctionKey::kF5), kDown);
  Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")});
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while ((state = keys.Query(FunctionKey::kF5)) != kNothing &&
         std::chrono::steady_clock::now() < deadline)
    QTest::qWait(5);
  EXPECT_EQ(state, kNothing);
}

TEST_F(RealKeys, OtherKeysAndCodesAreNotTheHotkey) {
  Xdotool({QStringLiteral("key"), QStringLiteral("F6")});
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  KeyState state;
  QueryUntil(Pressed, state);
  // F6's press went with that query; only F5 had been asked for.
  EXPECT_EQ(keys.Query(FunctionKey::kF6), kNothing);
  EXPECT_EQ(keys.Query(FunctionKey::kNone), kNothing) << "no key is never pressed";
}

}  // namespace
}  // namespace parlotine::testing
