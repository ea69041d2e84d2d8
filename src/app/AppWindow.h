#pragma once
// The program's main window, as the tray's rules need it; the platform implements it.

#include <string>

namespace parlotine {

class AppWindow {
 public:
  virtual ~AppWindow() = default;
  // The program's name.
  virtual std::string Title() const = 0;
  virtual bool IsMinimized() const = 0;
  // Whether the desktop tells the program when its window is minimized: a native Wayland
  // window's state is never reported.
  virtual bool MinimizeSeen() const { return true; }
  // Takes the window and its taskbar entry away.
  virtual void HideFromTaskbar() = 0;
  // Shows the window again, in its normal state, raised and active; it is no longer minimized.
  virtual void Restore() = 0;
};

}  // namespace parlotine
