#include "app/TrayIcon.h"

#include <algorithm>
#include <cstring>

#include "app/EOutOfResources.h"

namespace parlotine {

namespace {
constexpr std::uint32_t kTrayMessage = WM_USER + 1;
}

TTrayIcon::TTrayIcon(AppPlatform& application, NotifyShell& shell)
    : application_(application),
      shell_(shell),
      icon_(application.Icon()),
      MessageWindow([this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        return HandleTrayMessage(message, wParam, lParam);
      }) {
  ShellSupported = shell_.Supported();
  IconAdded = false;
  data_.cbSize = NotifyIconData::kSize;
  data_.hWnd = &MessageWindow;
  data_.uID = 0;
  data_.hIcon = icon_;
  data_.uFlags = NIF_MESSAGE | NIF_ICON;
  data_.uCallbackMessage = kTrayMessage;
  // The application's title stands in for a missing hint here only, not on later writes.
  SetTip(hint_.empty() ? application_.Title() : hint_);
  application_.SetOnMinimize([this](AppPlatform& sender) { HandleAppMinimize(sender); });
  application_.SetOnRestore([this](AppPlatform& sender) { HandleAppRestore(sender); });
  Minimized = application_.StartsMinimized();
  // Active is always false here, so there is no icon to add yet.
}

TTrayIcon::~TTrayIcon() {
  if (active_) DeleteIcon();
  // No event may reach a component that is gone.
  application_.SetOnMinimize({});
  application_.SetOnRestore({});
}

void TTrayIcon::SetTip(const std::string& text) {
  std::memset(data_.szTip, 0, sizeof data_.szTip);
  const std::size_t length = std::min(text.size(), NotifyIconData::kTipSize - 1);
  std::memcpy(data_.szTip, text.data(), length);
  if (text.empty())
    data_.uFlags &= ~NIF_TIP;
  else
    data_.uFlags |= NIF_TIP;
}

void TTrayIcon::SetActive(bool value) {
  active_ = value;
  if (active_ && (Minimized || separateIcon_))
    AddIcon();
  else
    DeleteIcon();
}

void TTrayIcon::SetHint(const std::string& value) {
  if (value == hint_) return;
  hint_ = value;
  SetTip(value);
  ModifyIcon();
}

void TTrayIcon::SetIcon(const TIcon& value) {
  if (&value == &icon_) return;
  icon_ = value;
  data_.hIcon = value;
  ModifyIcon();
}

void TTrayIcon::SetSeparateIcon(bool value) {
  separateIcon_ = value;
  if (separateIcon_ && active_)
    AddIcon();
  else if (!separateIcon_ && active_ && !Minimized)
    DeleteIcon();
}

void TTrayIcon::AddIcon() {
  if (!active_ || !ShellSupported || IconAdded) return;
  if (!shell_.Add(data_)) throw EOutOfResources("Cannot create shell notification icon");
  IconAdded = true;
}

void TTrayIcon::DeleteIcon() {
  if (ShellSupported) shell_.Delete(data_);
  IconAdded = false;
}

void TTrayIcon::ModifyIcon() {
  // Also while the icon is not shown: the record then takes effect at the next add.
  if (active_ && ShellSupported) shell_.Modify(data_);
}

std::intptr_t TTrayIcon::HandleTrayMessage(std::uint32_t message, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
  if (message != kTrayMessage) return TMessageWindow::DefWindowProc(message, wParam, lParam);
  switch (lParam) {
    case WM_LBUTTONUP:
      if (OnClick) OnClick(*this);
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) OnDblClick(*this);
      break;
    case WM_RBUTTONUP:
      HandleRightClick();
      break;
    default:
      break;
  }
  return 0;
}

void TTrayIcon::HandleRightClick() {
  const TPoint at = application_.CursorPos();
  if (popupMenu_ && (!application_.TaskbarWindowVisible() || separateIcon_))
    popupMenu_->Popup(at.X, at.Y);
  if (OnRightClick) OnRightClick(*this, TMouseButton::mbRight, 0, at.X, at.Y);
}

void TTrayIcon::HandleAppMinimize(AppPlatform& sender) {
  // The taskbar window goes only once the icon is in the notification area, so that minimizing
  // never leaves the user without a way back: with no notification area the window stays in the
  // taskbar, minimized; when the icon is refused it stays there too, and the error is raised.
  if (active_ && ShellSupported) {
    if (!IconAdded) AddIcon();
    application_.ShowTaskbarWindow(SW_HIDE);
  }
  Minimized = true;
  if (OnMinimize) OnMinimize(sender);
}

void TTrayIcon::HandleAppRestore(AppPlatform& sender) {
  if (active_) {
    application_.ShowTaskbarWindow(SW_RESTORE);
    if (!separateIcon_) DeleteIcon();
  }
  if (OnRestore) OnRestore(sender);
  // After the event, so that property writes made by its handler still find the program
  // minimized.
  Minimized = false;
}

}  // namespace parlotine
