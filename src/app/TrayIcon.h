#pragma once
// The program's icon in the notification area, as the tray's rules drive it; the platform
// implements it.

#include <string>

namespace parlotine {

// The icon's two pictures: the cassette with dark red reels (the program's own icon), and with
// bright red reels while a recording is under way.
enum class TrayLook { kNormal, kRecording };

// A click on the icon, as the desktop reports it.
enum class TrayClick { kLeft, kDouble, kRight, kMiddle };

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // Whether the desktop has a notification area at all.
  virtual bool Available() const = 0;
  // Puts the icon in the notification area; false when it is refused. The icon starts hidden,
  // with the normal look and no tip.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  // Both take effect at once when the icon is shown, else at its next showing.
  virtual void SetTip(const std::string& tip) = 0;
  virtual void SetLook(TrayLook look) = 0;
};

}  // namespace parlotine
