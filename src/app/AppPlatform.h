#pragma once
// The application object as the tray icon component needs it: icon, title, taskbar window, the
// minimize and restore events.

#include <functional>
#include <string>

#include "app/TIcon.h"

namespace parlotine {

// Show commands for the taskbar window.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_RESTORE = 9;

class AppPlatform {
 public:
  using EventHandler = std::function<void(AppPlatform& sender)>;

  virtual ~AppPlatform() = default;

  virtual TIcon Icon() const = 0;
  virtual std::string Title() const = 0;

  // SW_HIDE takes the taskbar window (and its taskbar button) away; SW_RESTORE shows it again in
  // its normal state and activates it.
  virtual void ShowTaskbarWindow(int command) = 0;
  // Whether the taskbar window's placement is minimized (SW_SHOWMINIMIZED) when asked.
  virtual bool StartsMinimized() const = 0;

  // One handler each; installing replaces the one before, an empty function removes it. The
  // minimize event comes after the application has minimized itself, once per minimize; the
  // restore event after it has restored itself. The application object is the sender.
  virtual void SetOnMinimize(EventHandler handler) = 0;
  virtual void SetOnRestore(EventHandler handler) = 0;
  // The restore operation: nothing when the application is not minimized; otherwise shows the
  // main window again in its normal state and then fires the restore event.
  virtual void Restore() = 0;
};

}  // namespace parlotine
