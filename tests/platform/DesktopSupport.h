#pragma once
// What the tests of the real tray and keyboard ask of the X display: the taskbar's client list,
// the tray's place, a window of another client, synthetic input through xdotool.

#include <QRect>
#include <QStringList>
#include <cstdint>
#include <string>

namespace parlotine::testing {

// Why these tests cannot run here, or empty when there is an X display.
std::string WhyNoDisplay();

// Runs the calls queued on Qt's event loop so far (bounded). The tray hears of a change of the
// window's state through such a call, queued when Qt delivers the change. False when they did not
// all run in time.
bool RunQueuedCalls();

// Runs a program to its end (bounded); its standard output.
QString RunTool(const QString& program, const QStringList& arguments);
void Xdotool(const QStringList& arguments);

// Waits (bounded) until the window manager has finished starting; false when it does not. Qt
// must start after that: the window manager announces itself (_NET_SUPPORTING_WM_CHECK) before it
// is ready, and a Qt started in between may show windows that it never manages.
bool WaitForWindowManager();
// Whether the window manager lists the window (_NET_CLIENT_LIST): it has a taskbar entry.
bool InClientList(std::uint64_t window);
// Whether the window manager shows the window as minimized (_NET_WM_STATE_HIDDEN).
bool ShownMinimized(std::uint64_t window);
// Where a window of this class (the application's name) is embedded and shown in trayer's panel,
// in screen coordinates (from `xwininfo -root -tree`); empty when none is.
QRect InTrayerPanel(const QString& windowClass);

// A plain window of another X client, mapped and given the keyboard focus.
class OtherClientWindow {
 public:
  OtherClientWindow();
  ~OtherClientWindow();
  OtherClientWindow(const OtherClientWindow&) = delete;
  OtherClientWindow& operator=(const OtherClientWindow&) = delete;
  // Whether it has the focus now.
  bool Focused() const;

 private:
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace parlotine::testing
