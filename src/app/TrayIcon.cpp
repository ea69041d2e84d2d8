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
  SetTip(application_.Title());
  application_.SetOnMinimize([this](AppPlatform&) { HandleAppMinimize(); });
  application_.SetOnRestore([this](AppPlatform&) { HandleAppRestore(); });
}

TTrayIcon::~TTrayIcon() {
  DeleteIcon();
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

void TTrayIcon::Start() {
  if (application_.StartsMinimized()) AddIcon();
}

void TTrayIcon::SetIcon(const TIcon& value) {
  icon_ = value;
  data_.hIcon = value;
  ModifyIcon();
}

void TTrayIcon::AddIcon() {
  if (!ShellSupported || IconAdded) return;
  if (!shell_.Add(data_)) throw EOutOfResources("Cannot create shell notification icon");
  IconAdded = true;
}

void TTrayIcon::DeleteIcon() {
  if (ShellSupported) shell_.Delete(data_);
  IconAdded = false;
}

void TTrayIcon::ModifyIcon() {
  // Also while the icon is not shown: the record then takes effect at the next add.
  if (ShellSupported) shell_.Modify(data_);
}

std::intptr_t TTrayIcon::HandleTrayMessage(std::uint32_t message, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
  if (message != kTrayMessage) return TMessageWindow::DefWindowProc(message, wParam, lParam);
  // Only a left click means anything: it brings the window back. The application does nothing
  // when it is not minimized.
  if (lParam == WM_LBUTTONUP) application_.Restore();
  return 0;
}

void TTrayIcon::HandleAppMinimize() {
  // The taskbar window goes only once the icon is in the notification area, so that minimizing
  // never leaves the user without a way back: with no notification area the window stays in the
  // taskbar, minimized; when the icon is refused it stays there too, and the error is raised.
  if (!ShellSupported) return;
  if (!IconAdded) AddIcon();
  application_.ShowTaskbarWindow(SW_HIDE);
}

void TTrayIcon::HandleAppRestore() {
  application_.ShowTaskbarWindow(SW_RESTORE);
  DeleteIcon();
}

}  // namespace parlotine
