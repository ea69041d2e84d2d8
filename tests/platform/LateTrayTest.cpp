// Notification areas that start after the program, each test on a desktop of its own that has
// none at first: trayer as the XEmbed tray, status-notifier-watcher with gtk-sni-tray-standalone
// as the StatusNotifier host. What the host sees of the icon is read from the watcher over the
// bus, and its clicks and menu are sent as a host sends them, from another process.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "DesktopSupport.h"
#include "TraySpy.h"
#include "support/FakeMessageBoxes.h"
#include "ui/Icons.h"

namespace parlotine::testing {
namespace {

constexpr int kDeadline = 10000;

// A program of the desktop, started by the test and ended with it.
class Started {
 public:
  Started(const QString& program, const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
  }
  ~Started() { Stop(); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  bool Running() { return process_.waitForStarted(kDeadline); }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kDeadline)) process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

// Runs a program to its end while this one goes on answering the bus; its standard output.
QString RunAnswering(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kDeadline)) {
    process.kill();
    process.waitForFinished();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString Gdbus(const QStringList& arguments) {
  return RunAnswering(QStringLiteral("gdbus"),
                      QStringList{QStringLiteral("call"), QStringLiteral("--session")} + arguments);
}

// The items the watcher has had registered, as the host reads them: bus names.
QStringList RegisteredItems() {
  const QString out =
      Gdbus({QStringLiteral("--dest"), QStringLiteral("org.kde.StatusNotifierWatcher"),
             QStringLiteral("--object-path"), QStringLiteral("/StatusNotifierWatcher"),
             QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
             QStringLiteral("org.kde.StatusNotifierWatcher"),
             QStringLiteral("RegisteredStatusNotifierItems")});
  QStringList items;
  static const QRegularExpression quoted(QStringLiteral("'([^']+)'"));
  for (const auto& match : quoted.globalMatch(out))
    items << match.captured(1);
  return items;
}

// The item's service and object path from a registered name (":1.7" or ":1.7/Path").
std::pair<QString, QString> ItemAddress(const QString& item) {
  const qsizetype slash = item.indexOf(QLatin1Char('/'));
  if (slash < 0) return {item, QStringLiteral("/StatusNotifierItem")};
  return {item.left(slash), item.mid(slash)};
}

QString ItemCall(const QString& item, const QString& method, const QStringList& arguments) {
  const auto [service, path] = ItemAddress(item);
  return Gdbus(QStringList{QStringLiteral("--dest"), service, QStringLiteral("--object-path"), path,
                           QStringLiteral("--method"), method} +
               arguments);
}

// The item's menu: its object path, from the item's "Menu" property.
QString MenuPath(const QString& item) {
  const QString out =
      ItemCall(item, QStringLiteral("org.freedesktop.DBus.Properties.Get"),
               {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
  static const QRegularExpression path(QStringLiteral("objectpath '([^']+)'"));
  return path.match(out).captured(1);
}

// What GetLayout last gave, for the messages of failed checks.
QString last_layout;

struct MenuItem {
  int id = 0;
  bool enabled = true;
};

// The menu's entries by label, as com.canonical.dbusmenu's GetLayout gives them.
std::map<QString, MenuItem> MenuItems(const QString& item, const QString& menu) {
  const auto [service, path] = ItemAddress(item);
  (void)path;
  const QString out =
      Gdbus({QStringLiteral("--dest"), service, QStringLiteral("--object-path"), menu,
             QStringLiteral("--method"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
             QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("[]")});
  last_layout = out;
  std::map<QString, MenuItem> items;
  static const QRegularExpression entry(QStringLiteral("<\\((\\d+), \\{([^}]*)\\}"));
  static const QRegularExpression label(QStringLiteral("'label': <'([^']*)'>"));
  for (const auto& match : entry.globalMatch(out)) {
    const QString properties = match.captured(2);
    const QString text = label.match(properties).captured(1);
    if (text.isEmpty()) continue;
    items[text] = {match.captured(1).toInt(),
                   !properties.contains(QStringLiteral("'enabled': <false>"))};
  }
  return items;
}

void MenuClick(const QString& item, const QString& menu, int id) {
  const auto [service, path] = ItemAddress(item);
  (void)path;
  Gdbus({QStringLiteral("--dest"), service, QStringLiteral("--object-path"), menu,
         QStringLiteral("--method"), QStringLiteral("com.canonical.dbusmenu.Event"),
         QString::number(id), QStringLiteral("clicked"), QStringLiteral("<0>"),
         QStringLiteral("0")});
}

// A StatusNotifier host as a desktop has one: the watcher, then a bar showing its items.
struct StatusNotifierTray {
  Started watcher{QStringLiteral("status-notifier-watcher"), {}};
  std::optional<Started> bar;
  // False when the tools are missing.
  bool Start() {
    if (!watcher.Running()) return false;
    // The bar registers with the watcher as its host: started once the watcher is on the bus.
    if (!QTest::qWaitFor([] { return !RegisteredItems().isEmpty() || WatcherUp(); }, kDeadline))
      return false;
    bar.emplace(QStringLiteral("gtk-sni-tray-standalone"), QStringList{});
    return bar->Running();
  }
  static bool WatcherUp() {
    return Gdbus({QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"),
                  QStringLiteral("--object-path"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                  QStringLiteral("org.kde.StatusNotifierWatcher")})
        .contains(QStringLiteral("true"));
  }
};

std::string WhyNoStatusNotifierTools() {
  for (const char* tool : {"status-notifier-watcher", "gtk-sni-tray-standalone", "gdbus"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return std::string(tool) + " is not installed (scripts/setup installs it)";
  }
  return {};
}

// A main window on a desktop with no notification area yet.
class LateTray : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    window.setWindowTitle(QStringLiteral("Parlotine late tray test"));
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kDeadline));
    id = window.winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return InClientList(id); }, kDeadline));
  }
  void TearDown() override { EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text; }

  bool Minimized() const { return window.windowState() & Qt::WindowMinimized; }
  // The window manager's minimize command, handled by the tray.
  void MinimizeInTaskbar() {
    Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Minimized(); }, kDeadline));
    ASSERT_TRUE(RunQueuedCalls());
    ASSERT_TRUE(window.isVisible()) << "the window left the taskbar with no tray to go to";
  }

  FakeMessageBoxes boxes;
  QWidget window;
  WId id = 0;
};

TEST_F(LateTray, AnXEmbedTrayStartedLaterTakesTheMinimizedWindow) {
  TraySpy tray(window, boxes, MainIcon(), RecordingIcon());
  ASSERT_FALSE(tray.Available()) << "this desktop has a tray already";
  MinimizeInTaskbar();

  Started trayer(
      QStringLiteral("trayer"),
      {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
       QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
       QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--SetDockType"),
       QStringLiteral("true"), QStringLiteral("--transparent"), QStringLiteral("false")});
  ASSERT_TRUE(trayer.Running());
  QRect place;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return tray.hides == 1 &&
               !(place = InTrayerPanel(QCoreApplication::applicationName())).isEmpty();
      },
      kDeadline))
      << "the late tray was not used: hides " << tray.hides;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !InClientList(id); }, kDeadline));

  Xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()),
           QString::number(place.center().y()), QStringLiteral("click"), QStringLiteral("1")});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return window.isVisible() && !Minimized() && InClientList(id); }, kDeadline))
      << "the click did not bring the window back";

  // The tray goes while the window is in it: the window comes back rather than stay out of reach.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ShownMinimized(id); }, kDeadline));
  QTest::qWait(300);  // the window manager maps the window again before it takes a minimize
  Xdotool({QStringLiteral("windowminimize"), QString::number(id)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return tray.hides == 2 && !window.isVisible(); }, kDeadline));
  trayer.Stop();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && InClientList(id); }, kDeadline))
      << "the window stayed hidden after its tray went";
}

TEST_F(LateTray, AStatusNotifierHostStartedLaterGetsTheIconAndItsActivate) {
  if (const std::string why = WhyNoStatusNotifierTools(); !why.empty()) GTEST_SKIP() << why;
  TraySpy tray(window, boxes, MainIcon(), RecordingIcon());
  ASSERT_FALSE(tray.Available()) << "this desktop has a tray already";
  MinimizeInTaskbar();

  StatusNotifierTray host;
  ASSERT_TRUE(host.Start());
  QStringList items;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return tray.hides == 1 && !(items = RegisteredItems()).isEmpty(); }, kDeadline))
      << "the host has no item: hides " << tray.hides;
  EXPECT_EQ(items.size(), 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(tray.Icon()->toolTip(), QStringLiteral("Parlotine"));

  // A click on the icon in the bar: the host calls Activate.
  ItemCall(items.front(), QStringLiteral("org.kde.StatusNotifierItem.Activate"),
           {QStringLiteral("0"), QStringLiteral("0")});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return window.isVisible() && !Minimized() && InClientList(id); }, kDeadline))
      << "Activate did not bring the window back: restores " << tray.restores;
  EXPECT_EQ(tray.restores, 1);
}

// As on Wayland, where the window's minimize is never reported.
TEST_F(LateTray, WithoutMinimizeTheIconIsThereWhileATrayIsAndActivateShowsTheWindow) {
  if (const std::string why = WhyNoStatusNotifierTools(); !why.empty()) GTEST_SKIP() << why;
  TraySpy tray(window, boxes, MainIcon(), RecordingIcon(), {}, /*minimize_seen=*/false);
  StatusNotifierTray host;
  ASSERT_TRUE(host.Start());
  QStringList items;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(items = RegisteredItems()).isEmpty(); }, kDeadline))
      << "no icon while the window is shown";
  EXPECT_TRUE(window.isVisible());

  // Out of sight, as a window behind others or on another workspace.
  window.hide();
  ItemCall(items.front(), QStringLiteral("org.kde.StatusNotifierItem.Activate"),
           {QStringLiteral("0"), QStringLiteral("0")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, kDeadline));
  EXPECT_TRUE(tray.Icon()->isVisible()) << "the icon went with the click";

  // The close box still ends the program: the icon does not keep it running.
  // Qt tells of the last window closing only from inside its main loop.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &window, [] { qApp->exit(0); });
  QTimer::singleShot(0, &window, [&] { window.close(); });
  QTimer::singleShot(kDeadline, &window, [] { qApp->exit(1); });
  EXPECT_EQ(qApp->exec(), 0) << "closing the window with the icon shown is not the program's end";

  host.bar.reset();
  host.watcher.Stop();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tray.Icon()->isVisible(); }, kDeadline))
      << "the icon stays with no tray";
}

TEST_F(LateTray, TheMenuOverTheBusOffersAndRunsWhatTheStateAllows) {
  if (const std::string why = WhyNoStatusNotifierTools(); !why.empty()) GTEST_SKIP() << why;
  int records = 0;
  int stops = 0;
  int quits = 0;
  TraySpy tray(
      window, boxes, MainIcon(), RecordingIcon(),
      Tray::Commands{[&] { ++records; }, [&] { ++stops; }, {}, [&] { ++quits; }, {}, {}, {}});
  StatusNotifierTray host;
  ASSERT_TRUE(host.Start());
  MinimizeInTaskbar();
  QStringList items;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(items = RegisteredItems()).isEmpty(); }, kDeadline));
  const QString menu = MenuPath(items.front());
  ASSERT_FALSE(menu.isEmpty()) << "the item has no menu";

  std::map<QString, MenuItem> entries = MenuItems(items.front(), menu);
  ASSERT_EQ(entries.count(QStringLiteral("Record")), 1u)
      << menu.toStdString() << ": " << last_layout.toStdString();
  EXPECT_EQ(entries.count(QStringLiteral("Stop")), 0u);
  EXPECT_EQ(entries.count(QStringLiteral("Show Parlotine")), 1u);
  EXPECT_EQ(entries.count(QStringLiteral("Open memo folder")), 1u);
  ASSERT_EQ(entries.count(QStringLiteral("Quit")), 1u);
  MenuClick(items.front(), menu, entries[QStringLiteral("Record")].id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return records == 1; }, kDeadline));

  // As the record command leaves the buttons and the icon.
  tray.tray().ShowTransport(TransportRow::Recording());
  tray.tray().ShowRecording(true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (entries = MenuItems(items.front(), menu)).count(QStringLiteral("Stop")); },
      kDeadline));
  EXPECT_EQ(entries.count(QStringLiteral("Record")), 0u);
  EXPECT_FALSE(entries[QStringLiteral("Quit")].enabled);
  EXPECT_TRUE(tray.Icon()->toolTip().startsWith(QStringLiteral("Parlotine: recording 0:0")))
      << tray.Icon()->toolTip().toStdString();
  MenuClick(items.front(), menu, entries[QStringLiteral("Quit")].id);
  MenuClick(items.front(), menu, entries[QStringLiteral("Stop")].id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stops == 1; }, kDeadline));
  EXPECT_EQ(quits, 0) << "quit ran while the exit button is off";

  entries = MenuItems(items.front(), menu);
  MenuClick(items.front(), menu, entries[QStringLiteral("Show Parlotine")].id);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && !Minimized(); }, kDeadline));
}

}  // namespace
}  // namespace parlotine::testing
