#pragma once
// TTrayIcon: keeps the program's icon in the notification area while it is minimized (or always,
// with SeparateIcon), hides and shows the taskbar window, and turns clicks on the icon into events.

#include <cstdint>
#include <functional>
#include <string>

#include "app/AppPlatform.h"
#include "app/NotifyIconData.h"
#include "app/NotifyShell.h"
#include "app/TIcon.h"
#include "app/TMessageWindow.h"
#include "app/TPopupMenu.h"

namespace parlotine {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// The shift keys held with a mouse event; the tray's right click always reports none.
using TShiftState = unsigned;

class TTrayIcon {
 public:
  using TNotifyEvent = std::function<void(TTrayIcon& Sender)>;
  using TMouseEvent =
      std::function<void(TTrayIcon& Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
  using TAppEvent = std::function<void(AppPlatform& Sender)>;

  // Takes over the application's minimize and restore events. Both parts must outlive the
  // component.
  TTrayIcon(AppPlatform& application, NotifyShell& shell);
  // Removes the icon when active and hands the application's events back (empty).
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  // Properties. A write that fails to add the icon raises EOutOfResources after the value is
  // stored.
  bool Active() const { return active_; }
  void SetActive(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  const TIcon& Icon() const { return icon_; }
  void SetIcon(const TIcon& value);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* value) { popupMenu_ = value; }
  bool SeparateIcon() const { return separateIcon_; }
  void SetSeparateIcon(bool value);

  // Events: writing one only stores it; an empty one is skipped.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnRightClick;
  TAppEvent OnMinimize;
  TAppEvent OnRestore;

 private:
  void AddIcon();
  void DeleteIcon();
  void ModifyIcon();
  std::intptr_t HandleTrayMessage(std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam);
  void HandleRightClick();
  void HandleAppMinimize(AppPlatform& sender);
  void HandleAppRestore(AppPlatform& sender);
  void SetTip(const std::string& text);

  AppPlatform& application_;
  NotifyShell& shell_;

  bool active_ = false;
  std::string hint_;
  TIcon icon_;
  TPopupMenu* popupMenu_ = nullptr;
  bool separateIcon_ = false;

  // The record and the hidden window it names; both live as long as the component.
  NotifyIconData data_;
  TMessageWindow MessageWindow;
  // A notification area exists; without it no shell call is ever made.
  bool ShellSupported = false;
  bool Minimized = false;
  bool IconAdded = false;
};

}  // namespace parlotine
