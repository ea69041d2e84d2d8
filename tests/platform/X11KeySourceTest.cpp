// The X11 key source against real key events: xdotool's keys go through XTEST to whichever window
// has the focus, and the key source hears of them as they arrive, with nothing polled.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <string>

#include "DesktopSupport.h"
#include "platform/X11KeySource.h"

namespace parlotine::testing {
namespace {

constexpr int kDeadlineMs = 10000;
// Long enough for a key event that is coming to have come.
constexpr int kSettleMs = 300;

// Counts the timer events the application delivers, to any object.
class TimerSpy : public QObject {
  Q_OBJECT

 public:
  TimerSpy() { QCoreApplication::instance()->installEventFilter(this); }
  ~TimerSpy() override { QCoreApplication::instance()->removeEventFilter(this); }
  TimerSpy(const TimerSpy&) = delete;
  TimerSpy& operator=(const TimerSpy&) = delete;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer) ++timers;
    return false;
  }
  int timers = 0;
};

class RealKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_EQ(keys.WhyUnavailable(), std::nullopt) << keys.WhyUnavailable().value_or("");
    ASSERT_TRUE(other.Focused()) << "another client's window could not take the focus";
    keys.OnPress([this] {
      ++presses;
      timersBeforeThePress = spy.timers;
    });
    keys.Watch(FunctionKey::kF5);
  }
  void TearDown() override {
    Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")});
    Xdotool({QStringLiteral("keyup"), QStringLiteral("F6")});
  }

  // Runs the event loop until the expected presses have been told (bounded), then a little longer
  // for any that should not come; how many were told.
  int PressesSettledAt(int expected) {
    (void)QTest::qWaitFor([&] { return presses >= expected; }, kDeadlineMs);
    QTest::qWait(kSettleMs);
    return presses;
  }

  OtherClientWindow other;
  TimerSpy spy;
  X11KeySource keys;
  int presses = 0;
  int timersBeforeThePress = -1;
};

TEST_F(RealKeys, ATapIsOnePressToldAsItArrives) {
  spy.timers = 0;
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  EXPECT_EQ(PressesSettledAt(1), 1);
  // The event loop had only the key event to act on: no timer came between it and the press.
  EXPECT_EQ(timersBeforeThePress, 0) << "the press waited for a timer";
  EXPECT_TRUE(other.Focused()) << "the key source took the focus";
}

TEST_F(RealKeys, AKeyHeldDownIsOnePress) {
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  EXPECT_EQ(PressesSettledAt(1), 1);
  // A second press of a key that is down is what auto-repeat sends: no new press.
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  EXPECT_EQ(PressesSettledAt(1), 1);
  Xdotool({QStringLiteral("keyup"), QStringLiteral("F5")});
  Xdotool({QStringLiteral("keydown"), QStringLiteral("F5")});
  EXPECT_EQ(PressesSettledAt(2), 2) << "released and pressed again";
}

TEST_F(RealKeys, OnlyTheWatchedKeyIsTheHotkey) {
  Xdotool({QStringLiteral("key"), QStringLiteral("F6")});
  EXPECT_EQ(PressesSettledAt(0), 0) << "F6 is not the hotkey";
  keys.Watch(FunctionKey::kF6);
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  EXPECT_EQ(PressesSettledAt(0), 0) << "the old key still counts";
  Xdotool({QStringLiteral("key"), QStringLiteral("F6")});
  EXPECT_EQ(PressesSettledAt(1), 1) << "the new key does not count";
  keys.Watch(FunctionKey::kNone);
  Xdotool({QStringLiteral("key"), QStringLiteral("F6")});
  EXPECT_EQ(PressesSettledAt(1), 1) << "no hotkey, and still a press";
}

}  // namespace
}  // namespace parlotine::testing

#include "X11KeySourceTest.moc"
