#pragma once
// TTrayIcon: keeps the program's icon in the notification area while it is minimized, hides and
// shows the taskbar window, and brings the window back on a click on the icon.

#include <cstdint>
#include <string>

#include "app/AppPlatform.h"
#include "app/NotifyIconData.h"
#include "app/NotifyShell.h"
#include "app/TIcon.h"
#include "app/TMessageWindow.h"

namespace parlotine {

class TTrayIcon {
 public:
  // Takes over the application's minimize and restore events; shows no icon yet. Both parts must
  // outlive the component.
  TTrayIcon(AppPlatform& application, NotifyShell& shell);
  // Removes the icon and hands the application's events back (empty).
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  // Puts the icon up when the application is minimized already; the taskbar window stays. A
  // refused icon raises EOutOfResources.
  void Start();
  const TIcon& Icon() const { return icon_; }
  void SetIcon(const TIcon& value);

 private:
  void AddIcon();
  void DeleteIcon();
  void ModifyIcon();
  std::intptr_t HandleTrayMessage(std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam);
  void HandleAppMinimize();
  void HandleAppRestore();
  void SetTip(const std::string& text);

  AppPlatform& application_;
  NotifyShell& shell_;

  TIcon icon_;

  // The record and the hidden window it names; both live as long as the component.
  NotifyIconData data_;
  TMessageWindow MessageWindow;
  // A notification area exists; without it no shell call is ever made.
  bool ShellSupported = false;
  bool IconAdded = false;
};

}  // namespace parlotine
