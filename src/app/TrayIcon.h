#pragma once
// The program's icon in the notification area, as the tray's rules drive it; the platform
// implements it.

#include <string>
#include <vector>

namespace parlotine {

// The icon's two pictures: the cassette with dark red reels (the program's own icon), and with a
// red recording dot over it while a recording is under way.
enum class TrayLook { kNormal, kRecording };

// A click on the icon, as the desktop reports it.
enum class TrayClick { kLeft, kDouble, kRight, kMiddle };

// What an entry of the icon's menu does.
enum class TrayCommand { kRecord, kStop, kShow, kShowMemos, kOpenFolder, kQuit, kUndoErase };

struct TrayMenuEntry {
  TrayCommand command;
  std::string text;
  bool enabled = true;
  bool operator==(const TrayMenuEntry&) const = default;
};

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // Whether the desktop has a notification area now; it may come and go while the program runs.
  virtual bool Available() const = 0;
  // Puts the icon in the notification area; false when it is refused. The icon starts hidden,
  // with the normal look and no tip.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  // All three take effect at once when the icon is shown, else at its next showing.
  virtual void SetTip(const std::string& tip) = 0;
  virtual void SetLook(TrayLook look) = 0;
  virtual void SetMenu(const std::vector<TrayMenuEntry>& entries) = 0;
  // While on, the rules' Tick is called about once a second, or else just before the tip is
  // shown.
  virtual void SetTicking(bool on) = 0;
};

}  // namespace parlotine
