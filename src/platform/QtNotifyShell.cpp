#include "platform/QtNotifyShell.h"

#include <cstring>
#include <string>

#include "app/ErrorBox.h"
#include "app/TMessageWindow.h"
#include "platform/Text.h"
#include "platform/TrayImages.h"

namespace parlotine {

QtNotifyShell::QtNotifyShell(MessageBoxes& boxes, QObject* parent)
    : QObject(parent), boxes_(boxes), icon_(this) {
  connect(&icon_, &QSystemTrayIcon::activated, this, &QtNotifyShell::Activated);
}

bool QtNotifyShell::Supported() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtNotifyShell::Apply(const NotifyIconData& record) {
  icon_.setIcon(TrayImage(record.hIcon));
  std::string tip;
  if (record.uFlags & NIF_TIP) tip.assign(record.szTip, strnlen(record.szTip, sizeof record.szTip));
  icon_.setToolTip(ShowText(tip));
  window_ = record.hWnd;
  message_ = record.uCallbackMessage;
}

bool QtNotifyShell::Add(const NotifyIconData& record) {
  // The one icon is there already, or there is no notification area to put it in.
  if (shown_ || !Supported()) return false;
  Apply(record);
  icon_.show();
  shown_ = true;
  return true;
}

bool QtNotifyShell::Modify(const NotifyIconData& record) {
  if (!shown_) return false;
  Apply(record);
  return true;
}

bool QtNotifyShell::Delete(const NotifyIconData&) {
  if (!shown_) return false;
  icon_.hide();
  shown_ = false;
  window_ = nullptr;
  return true;
}

void QtNotifyShell::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (!shown_ || !window_) return;
  std::intptr_t mouse = 0;
  switch (reason) {
    // Qt reports a left click once per press, and a double-click after the click of its first
    // press; both stand for the left button's messages.
    case QSystemTrayIcon::Trigger:
      mouse = WM_LBUTTONUP;
      break;
    case QSystemTrayIcon::DoubleClick:
      mouse = WM_LBUTTONDBLCLK;
      break;
    case QSystemTrayIcon::Context:
      mouse = WM_RBUTTONUP;
      break;
    case QSystemTrayIcon::MiddleClick:
      mouse = WM_MBUTTONUP;
      break;
    default:
      return;
  }
  // The click may remove the icon (and so clear window_) while it is handled.
  TMessageWindow* window = window_;
  const std::uint32_t message = message_;
  Guarded(boxes_, [&] { window->Send(message, 0, mouse); });
}

}  // namespace parlotine
