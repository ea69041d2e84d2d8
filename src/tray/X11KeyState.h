#pragma once
// The key state over a private X connection: XInput2 raw key events from every keyboard, whichever
// program is in front, without grabbing the key; the down-now state from the server's keymap.

#include <array>
#include <string>

#include "tray/KeyState.h"

struct _XDisplay;

namespace parlotine {

class X11KeyState : public KeyState {
 public:
  // Connects to the given display, or to $DISPLAY when the name is empty. Without an X server
  // (no DISPLAY, a pure Wayland session) or XInput2 it is not Available() and says why.
  explicit X11KeyState(const std::string& displayName = {});
  ~X11KeyState() override;
  X11KeyState(const X11KeyState&) = delete;
  X11KeyState& operator=(const X11KeyState&) = delete;

  // F1 to F12 only. Events are read here, at the query, so nothing wakes up while idle. The
  // pressed-since bit is cleared for every key at each query: a key chosen later does not bring
  // presses from before it was chosen.
  std::uint16_t GetAsyncKeyState(int virtualKey) override;
  bool Available() const override { return display_ != nullptr; }
  std::string WhyUnavailable() const override { return why_; }

 private:
  void ReadEvents();

  _XDisplay* display_ = nullptr;
  int xinputOpcode_ = 0;
  std::string why_;
  // X keycodes of F1..F12; 0 where the keyboard has none.
  std::array<unsigned char, 12> keycodes_{};
  // By X keycode: down as far as the events tell (to leave auto-repeat out), and went down since
  // the last query.
  std::array<bool, 256> down_{};
  std::array<bool, 256> pressed_{};
};

}  // namespace parlotine
