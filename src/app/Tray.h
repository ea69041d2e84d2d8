#pragma once
// The tray's rules: the program's icon is in the notification area exactly while the program is
// minimized to it, the window leaves the taskbar only once the icon is there, a left click on
// the icon brings the window back, and the icon shows whether a recording is under way.

#include "app/AppWindow.h"
#include "app/TrayIcon.h"

namespace parlotine {

class Tray {
 public:
  // Reads whether there is a notification area and gives the icon the window's title as its
  // tip, cut to 63 bytes; shows nothing yet. Both parts must outlive the tray.
  Tray(AppWindow& window, TrayIcon& icon);
  // Takes the icon away.
  ~Tray();
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  // Puts the icon up when the window is minimized already; the window stays in the taskbar. A
  // refused icon raises a Failure.
  void Start();
  // The window has been minimized: the icon goes up, then the window leaves the taskbar. With no
  // notification area the window stays there, minimized; a refused icon leaves it there too and
  // raises a Failure.
  void Minimized();
  // The window has been restored (from the taskbar, or by a click on the icon): it is shown
  // again and the icon goes.
  void Restored();
  void Clicked(TrayClick click);
  // Call after every record and stop, however they were started, so that the icon shows the
  // recording look exactly while a recording is under way.
  void ShowRecording(bool recording);

 private:
  void ShowIcon();
  void HideIcon();

  AppWindow& window_;
  TrayIcon& icon_;
  // Without a notification area the icon is never shown nor hidden.
  const bool available_;
  bool shown_ = false;
  TrayLook look_ = TrayLook::kNormal;
};

}  // namespace parlotine
