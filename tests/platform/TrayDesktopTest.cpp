// The tray icon component over the real parts: a QWidget main window, QSystemTrayIcon in trayer,
// openbox's taskbar list, and clicks from xdotool.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <optional>

#include "DesktopSupport.h"
#include "TraySpy.h"
#include "app/TrayIcon.h"
#include "platform/QtNotifyShell.h"
#include "support/FakeMessageBoxes.h"

namespace parlotine::testing {
namespace {

constexpr int kDeadline = 10000;

// A main window with its tray icon made as the program makes it.
class RealTray : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    window.setWindowTitle(QStringLiteral("Parlotine tray test"));
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kDeadline));
    id = window.winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return InClientList(id); }, kDeadline))
        << "no window manager lists the window";
    platform.emplace(window, boxes);
    shell.emplace(boxes);
    tray.emplace(*platform, *shell);
    // The clicks as the icon reports them, after the component has handled them.
    QObject::connect(&shell->TrayIcon(), &QSystemTrayIcon::activated, &window,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (reason == QSystemTrayIcon::Trigger) ++clicks;
                       if (reason == QSystemTrayIcon::Context) rightClick = QCursor::pos();
                     });
    tray->Start();
  }

  void TearDown() override { EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text; }

  bool Minimized() const { return window.windowState() & Qt::WindowMinimized; }

  FakeMessageBoxes boxes;
  QWidget window;
  WId id = 0;
  std::optional<PlatformSpy> platform;
  std::optional<QtNotifyShell> shell;
  std::optional<TTrayIcon> tray;
  int clicks = 0;
  // Where the cursor was at the last right click on the icon.
  std::optional<QPoint> rightClick;
};

// Where the program's icon sits in trayer's panel.
QRect IconPlace() {
  return InTrayerPanel(QCoreApplication::applicationName());
}

void ClickAt(QPoint at, const char* button) {
  Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
           QStringLiteral("click"), QString::fromLatin1(button)});
}

TEST_F(RealTray, MinimizingMovesTheWindowIntoTheTrayAndAClickBringsItBack) {
  if (!shell->Supported()) GTEST_SKIP() << "no system tray on this display (trayer)";
  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return platform->hides == 1 && !(place = IconPlace()).isEmpty(); }, kDeadline))
      << "no icon in trayer's panel; the window was taken away " << platform->hides << " times";
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !InClientList(id); }, kDeadline))
      << "the window is still in the taskbar";
  EXPECT_EQ(shell->TrayIcon().toolTip(), QStringLiteral("Parlotine"));

  ClickAt(place.center(), "1");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window.isVisible() && !Minimized() && InClientList(id); }, kDeadline))
      << "the click did not bring the window back: clicks " << clicks << ", visible "
      << window.isVisible() << ", minimized " << Minimized() << ", listed " << InClientList(id);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(platform->restores, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return IconPlace().isEmpty(); }, kDeadline))
      << "the icon stays in the tray after the restore";
}

TEST_F(RealTray, ARightClickOnTheIconComesAtTheCursorAndRestoresNothing) {
  if (!shell->Supported()) GTEST_SKIP() << "no system tray on this display (trayer)";
  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(place = IconPlace()).isEmpty(); }, kDeadline));

  ClickAt(place.center(), "3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return rightClick.has_value(); }, kDeadline));
  EXPECT_EQ(rightClick->x(), place.center().x());
  EXPECT_EQ(rightClick->y(), place.center().y());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(platform->restores, 0);
}

}  // namespace
}  // namespace parlotine::testing
