// The tray over the real parts: a QWidget main window, QSystemTrayIcon in trayer, openbox's
// taskbar list, and clicks from xdotool.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <optional>

#include "DesktopSupport.h"
#include "TraySpy.h"
#include "support/FakeMessageBoxes.h"
#include "ui/Icons.h"

namespace parlotine::testing {
namespace {

constexpr int kDeadline = 10000;

// A main window with its tray made as the program makes it.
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
    tray.emplace(window, boxes, normal, recording);
    ASSERT_NE(tray->Icon(), nullptr) << "no icon made with trayer running";
    // The clicks as the icon reports them, after the tray has handled them.
    QObject::connect(tray->Icon(), &QSystemTrayIcon::activated, &window,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (reason == QSystemTrayIcon::Trigger) ++clicks;
                       if (reason == QSystemTrayIcon::Context) rightClick = QCursor::pos();
                     });
  }

  void TearDown() override { EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text; }

  bool Minimized() const { return window.windowState() & Qt::WindowMinimized; }

  FakeMessageBoxes boxes;
  QWidget window;
  WId id = 0;
  const QIcon normal = MainIcon();
  const QIcon recording = RecordingIcon();
  std::optional<TraySpy> tray;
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
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor([&] { return tray->hides == 1 && !(place = IconPlace()).isEmpty(); },
                              kDeadline))
      << "no icon in trayer's panel; the window was taken away " << tray->hides << " times";
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !InClientList(id); }, kDeadline))
      << "the window is still in the taskbar";
  EXPECT_EQ(tray->Icon()->toolTip(), QStringLiteral("Parlotine"));

  ClickAt(place.center(), "1");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window.isVisible() && !Minimized() && InClientList(id); }, kDeadline))
      << "the click did not bring the window back: clicks " << clicks << ", visible "
      << window.isVisible() << ", minimized " << Minimized() << ", listed " << InClientList(id);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tray->restores, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return IconPlace().isEmpty(); }, kDeadline))
      << "the icon stays in the tray after the restore";
}

TEST_F(RealTray, ARightClickOnTheIconComesAtTheCursorAndRestoresNothing) {
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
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
  EXPECT_EQ(tray->restores, 0);
}

// On an XEmbed tray Qt opens the menu itself at a right click: its entries are real widgets.
TEST_F(RealTray, ARightClickOpensTheMenuWhoseEntriesFollowTheStateAndRunTheCommands) {
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
  int records = 0;
  tray.reset();
  tray.emplace(window, boxes, normal, recording,
               Tray::Commands{[&] { ++records; }, {}, {}, {}, {}, {}, {}});
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(place = IconPlace()).isEmpty(); }, kDeadline));

  auto open_menu = [&]() -> QMenu* {
    ClickAt(place.center(), "3");
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor(
        [&] {
          menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          return menu != nullptr && QTest::qWaitForWindowExposed(menu, 100);
        },
        kDeadline);
    return open ? menu : nullptr;
  };
  auto texts = [](const QMenu& menu) {
    QStringList list;
    for (const QAction* action : menu.actions())
      list << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return list.join(QStringLiteral(", "));
  };
  auto choose = [&](QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() != text) continue;
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
      ClickAt(at, "1");
      return true;
    }
    return false;
  };

  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr) << "no menu at the right click";
  EXPECT_EQ(texts(*menu),
            QStringLiteral("Record, Show Parlotine, All memos, Open memo folder, Quit"));
  ASSERT_TRUE(choose(menu, QStringLiteral("Record")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return records == 1; }, kDeadline)) << "Record did not run";
  EXPECT_FALSE(window.isVisible()) << "recording from the tray brings the window back";

  tray->tray().ShowTransport(TransportRow::Recording());
  menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(texts(*menu),
            QStringLiteral("Stop, Show Parlotine, All memos, Open memo folder, Quit (off)"));
  ASSERT_TRUE(choose(menu, QStringLiteral("Show Parlotine")));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return window.isVisible() && !Minimized() && InClientList(id); }, kDeadline))
      << "Show Parlotine did not bring the window back";
}

TEST_F(RealTray, TheIconShowsTheRecordingLookWhileARecordingIsUnderWay) {
  EXPECT_EQ(tray->Icon()->icon().cacheKey(), normal.cacheKey());
  tray->tray().ShowRecording(true);
  EXPECT_EQ(tray->Icon()->icon().cacheKey(), recording.cacheKey());
  tray->tray().ShowRecording(false);
  EXPECT_EQ(tray->Icon()->icon().cacheKey(), normal.cacheKey());
}

// Nothing wakes the program for the running length of a recording in its tip: it is brought up
// to date when the pointer rests on the icon.
TEST_F(RealTray, TheTipGivesTheRunningLengthWhenThePointerRestsOnTheIcon) {
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(place = IconPlace()).isEmpty(); }, kDeadline));
  tray->tray().ShowRecording(true);
  const QString started = tray->Icon()->toolTip();
  EXPECT_EQ(started, QStringLiteral("Parlotine: recording 0:00"));
  QTest::qWait(1500);
  EXPECT_EQ(tray->Icon()->toolTip(), started) << "the tip was sent on while nobody looked";

  // From elsewhere onto the icon: a tip comes up only after the pointer moved over it.
  Xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()),
           QString::number(place.bottom() + 100)});
  Xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()),
           QString::number(place.center().y())});
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kDeadline))
      << "no tip came up over the icon";
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Parlotine: recording 0:0")))
      << QToolTip::text().toStdString();
  EXPECT_NE(QToolTip::text(), started);
  tray->tray().ShowRecording(false);
}

TEST_F(RealTray, AMinimizeAfterTheTrayIsGoneLeavesTheWindowAlone) {
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
  tray.reset();
  // The window manager's minimize command, as its title-bar button gives it.
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Minimized(); }, kDeadline));
  ASSERT_TRUE(RunQueuedCalls()) << "the minimize was not handled";
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(InClientList(id));
  EXPECT_TRUE(IconPlace().isEmpty());
}

// Minimized with a dialog open, the program stays in reach: a click on the icon brings the
// window back with its dialog on top, whichever dialog it is.
TEST_F(RealTray, AClickBringsTheWindowBackWithTheDialogOpenOnTop) {
  if (!tray->Available()) GTEST_SKIP() << "no system tray on this display (trayer)";
  // As the program's dialogs are: modal to the main window only, so the icon still takes clicks.
  QDialog dialog(&window);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setWindowTitle(QStringLiteral("Parlotine tray test dialog"));
  dialog.resize(200, 80);
  bool brought_back = false;
  QTimer answer;
  answer.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, &dialog, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, kDeadline));
    // The window manager's minimize command, on the main window under its dialog.
    Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
    QRect place;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tray->hides == 1 && !(place = IconPlace()).isEmpty(); }, kDeadline))
        << "no icon in trayer's panel";
    ClickAt(place.center(), "1");
    brought_back = QTest::qWaitFor(
        [&] {
          return window.isVisible() && !Minimized() && InClientList(id) && dialog.isVisible() &&
                 !(dialog.windowState() & Qt::WindowMinimized) && !ShownMinimized(dialog.winId()) &&
                 QApplication::activeWindow() == &dialog;
        },
        kDeadline);
    dialog.reject();
  });
  answer.start(0);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &dialog, &QDialog::reject);
  watchdog.start(4 * kDeadline);
  dialog.exec();
  EXPECT_TRUE(brought_back) << "clicks " << clicks << ", window visible " << window.isVisible()
                            << ", minimized " << Minimized() << ", dialog visible "
                            << dialog.isVisible() << ", dialog iconified "
                            << ShownMinimized(dialog.winId()) << ", active "
                            << (QApplication::activeWindow() == &dialog);
}

}  // namespace
}  // namespace parlotine::testing
