// With no system tray on the desktop, minimizing leaves the window in the taskbar, minimized, so
// that the user can bring it back from there. Run inside `with-test-desktop --no-tray`.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "DesktopSupport.h"
#include "app/TrayIcon.h"
#include "platform/QtAppPlatform.h"
#include "platform/QtNotifyShell.h"
#include "support/FakeMessageBoxes.h"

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

  QtAppPlatform platform(window, boxes);
  QtNotifyShell shell(boxes);
  ASSERT_FALSE(shell.Supported()) << "this desktop has a tray";
  TTrayIcon tray(platform, shell);
  int minimizes = 0;
  int restores = 0;
  tray.OnMinimize = [&](AppPlatform&) { ++minimizes; };
  tray.OnRestore = [&](AppPlatform&) { ++restores; };
  tray.SetActive(true);

  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return minimizes == 1; }, kDeadline));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(InClientList(id)) << "the window left the taskbar with nowhere to come back from";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownMinimized(id); }, kDeadline));
  EXPECT_FALSE(shell.TrayIcon().isVisible());

  // Back from the taskbar: its button asks the window manager to activate the window.
  Xdotool({QStringLiteral("windowactivate"), QString::number(id)});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return restores == 1 && !(window.windowState() & Qt::WindowMinimized) &&
               !ShownMinimized(id);
      },
      kDeadline))
      << "restores " << restores;
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace parlotine::testing
