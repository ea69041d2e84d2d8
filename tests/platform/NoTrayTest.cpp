// With no system tray on the desktop, minimizing leaves the window in the taskbar, minimized, so
// that the user can bring it back from there. Run inside `with-test-desktop --no-tray`.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "DesktopSupport.h"
#include "TraySpy.h"
#include "support/FakeMessageBoxes.h"
#include "ui/Icons.h"

namespace parlotine::testing {
namespace {

constexpr int kDeadline = 10000;

TEST(NoTray, MinimizingKeepsTheWindowInTheTaskbar) {
  if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
  FakeMessageBoxes boxes;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Parlotine no-tray test"));
  window.resize(240, 120);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kDeadline));
  const WId id = window.winId();
  ASSERT_TRUE(QTest::qWaitFor([&] { return InClientList(id); }, kDeadline));

  TraySpy tray(window, boxes, MainIcon(), RecordingIcon());
  ASSERT_FALSE(tray.Available()) << "this desktop has a tray";

  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window.windowState() & Qt::WindowMinimized; }, kDeadline));
  ASSERT_TRUE(RunQueuedCalls()) << "the minimize was not handled";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(tray.hides, 0);
  EXPECT_TRUE(InClientList(id)) << "the window left the taskbar with nowhere to come back from";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownMinimized(id); }, kDeadline));
  EXPECT_EQ(tray.Icon(), nullptr) << "an icon made with no notification area to go to";

  // Back from the taskbar: its button asks the window manager to activate the window.
  Xdotool({QStringLiteral("windowactivate"), QString::number(id)});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return tray.restores == 1 && !(window.windowState() & Qt::WindowMinimized) &&
               !ShownMinimized(id);
      },
      kDeadline))
      << "restores " << tray.restores;
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace parlotine::testing
