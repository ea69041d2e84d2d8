#include "app/Tray.h"

#include <string>

#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

namespace {
// The notification area takes tips of at most 63 bytes.
constexpr std::size_t kTipBytes = 63;
}  // namespace

Tray::Tray(AppWindow& window, TrayIcon& icon)
    : window_(window), icon_(icon), available_(icon.Available()) {
  icon_.SetTip(window_.Title().substr(0, kTipBytes));
}

Tray::~Tray() {
  HideIcon();
}

void Tray::Start() {
  if (window_.IsMinimized()) ShowIcon();
}

void Tray::Minimized() {
  // The window goes only once the icon is in the notification area, so that minimizing never
  // leaves the user without a way back.
  if (!available_) return;
  ShowIcon();
  window_.HideFromTaskbar();
}

void Tray::Restored() {
  window_.Restore();
  HideIcon();
}

void Tray::Clicked(TrayClick click) {
  // Only a left click means anything. A click that comes after the window is back (from the
  // taskbar, before the tray heard of it) finds nothing to restore.
  if (click == TrayClick::kLeft && window_.IsMinimized()) Restored();
}

void Tray::ShowRecording(bool recording) {
  const TrayLook look = recording ? TrayLook::kRecording : TrayLook::kNormal;
  // The same look again would only repeat the change.
  if (look == look_) return;
  look_ = look;
  icon_.SetLook(look);
}

void Tray::ShowIcon() {
  if (!available_ || shown_) return;
  if (!icon_.Show()) throw Failure(PARLOTINE_TR("Tray", "Cannot create shell notification icon"));
  shown_ = true;
}

void Tray::HideIcon() {
  if (available_) icon_.Hide();
  shown_ = false;
}

}  // namespace parlotine
