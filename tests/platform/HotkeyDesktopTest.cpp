// The main window's hotkey on a real X display: xdotool's F5 starts and stops a recording while
// another program has the focus, told by the key event itself, with no timer anywhere in the
// window.

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QTest>
#include <string>

#include "DesktopSupport.h"
#include "ui/MainWindowTesting.h"

namespace parlotine::testing {
namespace {

class HotkeyOnTheDesktop : public MainWindowTest {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    MainWindowTest::SetUp();
    dir.Write("PARLOTINE.INI",
              "[DIRECTORY]\r\nINSTALL=" + DataDir() + "\r\n[SETUP]\r\nHOTKEY=F5\r\n");
  }
};

// The objects of the window that have a timer running.
int ObjectsWithTimers(QObject& window) {
  int found = 0;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher->registeredTimers(&window).isEmpty()) ++found;
  for (QObject* child : window.findChildren<QObject*>())
    if (!dispatcher->registeredTimers(child).isEmpty()) ++found;
  return found;
}

TEST_F(HotkeyOnTheDesktop, EachPressTogglesARecordingWithNothingPolled) {
  auto window = Make();
  OtherClientWindow other;
  ASSERT_TRUE(other.Focused());
  ASSERT_TRUE(RunQueuedCalls());
  EXPECT_EQ(ObjectsWithTimers(*window), 0) << "something in the window polls";
  EXPECT_TRUE(boxes.shown.empty()) << "a key problem was told on X11";

  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window->program().state.transport.IsRecording(); }, 10000))
      << "the press started no recording";
  EXPECT_TRUE(window->program().state.quick_memo);
  device.position = std::chrono::seconds(1);  // a second of sound, which a quick memo keeps
  Xdotool({QStringLiteral("key"), QStringLiteral("F5")});
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !window->program().state.transport.IsRecording(); }, 10000))
      << "the second press did not stop it";
  EXPECT_EQ(window->program().state.table.descriptions[1], "untitled quickMemo");
  EXPECT_EQ(ObjectsWithTimers(*window), 0);
}

}  // namespace
}  // namespace parlotine::testing
