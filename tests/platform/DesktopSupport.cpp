#include "DesktopSupport.h"

#include <stdlib.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

// After Qt's headers: Xlib defines Status and Bool.
#include <X11/Xlib.h>

namespace parlotine::testing {

std::string WhyNoDisplay() {
  const char* display = getenv("DISPLAY");
  if (!display || !*display) return "needs an X display: run under scripts/with-test-desktop";
  return {};
}

bool RunQueuedCalls() {
  // Queued calls run in the order they were queued: once this one has run, so have those before.
  // Shared, as the call may outlive a wait that gives up.
  auto ran = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([ran] { return *ran; }, 10000);
}

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

void Xdotool(const QStringList& arguments) {
  RunTool(QStringLiteral("xdotool"), arguments);
}

namespace {

// The window ids in a property of the root window, as xprop prints them.
QStringList RootWindows(const char* property) {
  const QString out = RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), property});
  const qsizetype hash = out.indexOf(QLatin1Char('#'));
  if (hash < 0) return {};
  QStringList ids;
  for (const QString& part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    ids << part.trimmed();
  return ids;
}

}  // namespace

bool WaitForWindowManager() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool ready = false;
  do {
    // Set, even when empty, among the last steps of the start.
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
    if (clientList != 0) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 0, False,
                             AnyPropertyType, &type, &format, &count, &after, &data) == Success)
        ready = type != 0;
      if (data) XFree(data);
    }
    if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (!ready && std::chrono::steady_clock::now() < deadline);
  XCloseDisplay(display);
  return ready;
}

bool InClientList(std::uint64_t window) {
  for (const QString& id : RootWindows("_NET_CLIENT_LIST")) {
    bool ok = false;
    if (id.toULongLong(&ok, 16) == window && ok) return true;
  }
  return false;
}

bool ShownMinimized(std::uint64_t window) {
  const QString out =
      RunTool(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
  return out.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

namespace {

// The place of a line of `xwininfo -tree`: 0x600010 "name": ("instance" "Class")  22x30+0+0 +1257+1
QRect PlaceOf(const QString& line) {
  const QStringList fields = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (fields.size() < 3) return {};
  const QString size = fields[fields.size() - 2].section(QLatin1Char('+'), 0, 0);
  const QStringList at = fields.last().split(QLatin1Char('+'), Qt::SkipEmptyParts);
  if (at.size() != 2) return {};
  return QRect(at[0].toInt(), at[1].toInt(), size.section(QLatin1Char('x'), 0, 0).toInt(),
               size.section(QLatin1Char('x'), 1, 1).toInt());
}

QRect InTrayerPanelOnce(const QString& windowClass) {
  const QStringList lines =
      RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
          .split(QLatin1Char('\n'));
  auto indent = [](const QString& line) { return line.size() - line.trimmed().size(); };
  qsizetype panelIndent = -1;
  QRect panel;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    if (panelIndent < 0) {
      if (line.contains(QLatin1String("(\"panel\" \"trayer\")"))) {
        panelIndent = indent(line);
        panel = PlaceOf(line);
      }
      continue;
    }
    if (indent(line) <= panelIndent) break;  // past the panel's children
    if (!line.contains(QLatin1String("\" \"") + windowClass + QLatin1String("\")"))) continue;
    const QRect place = PlaceOf(line);
    // Trayer lays a new icon out after embedding it: until then it is not inside the panel.
    if (place.isEmpty() || !panel.contains(place)) continue;
    // The tree lists windows that are not mapped yet, and a click there goes to the panel.
    const QString id = line.trimmed().section(QLatin1Char(' '), 0, 0);
    const QString state = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    if (state.contains(QLatin1String("IsViewable"))) return place;
  }
  return {};
}

}  // namespace

QRect InTrayerPanel(const QString& windowClass) {
  // Settled: the same place twice in a row.
  const QRect first = InTrayerPanelOnce(windowClass);
  if (first.isEmpty() || InTrayerPanelOnce(windowClass) != first) return {};
  return first;
}

OtherClientWindow::OtherClientWindow() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  display_ = display;
  window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 300, 200, 100, 0, 0,
                                WhitePixel(display, DefaultScreen(display)));
  XSelectInput(display, window_, StructureNotifyMask);
  XMapWindow(display, window_);
  XSync(display, False);
  // Focus can only go to a viewable window: wait for the map, then ask for the focus until the
  // window manager lets it stay.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool mapped = false;
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) mapped = true;
    }
    if (mapped) {
      XSetInputFocus(display, window_, RevertToParent, CurrentTime);
      XSync(display, False);
      if (Focused()) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

OtherClientWindow::~OtherClientWindow() {
  if (!display_) return;
  Display* display = static_cast<Display*>(display_);
  XDestroyWindow(display, window_);
  XCloseDisplay(display);
}

bool OtherClientWindow::Focused() const {
  if (!display_) return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(static_cast<Display*>(display_), &focus, &revert);
  return focus == window_;
}

}  // namespace parlotine::testing
