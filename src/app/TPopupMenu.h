#pragma once
// A popup menu that the tray icon opens on a right click; the windows implement it.

namespace parlotine {

class TPopupMenu {
 public:
  virtual ~TPopupMenu() = default;
  // Opens the menu at a point in screen coordinates and returns at once.
  virtual void Popup(int X, int Y) = 0;
};

}  // namespace parlotine
