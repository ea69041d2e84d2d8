#pragma once
// The function keys over the program's own X connection: XInput2 raw key events from every
// keyboard, whichever program is in front, without grabbing the key; the down-now state from the
// server's keymap.

#include <QAbstractNativeEventFilter>
#include <array>
#include <string>

#include "app/KeySource.h"

struct _XDisplay;

namespace parlotine {

class X11KeySource : public KeySource, public QAbstractNativeEventFilter {
 public:
  // Watches through the application's X connection, the one its windows use: no second
  // connection. Without one (a Wayland session, no display) or without XInput 2 it is not
  // Available() and says why.
  X11KeySource();
  ~X11KeySource() override;
  X11KeySource(const X11KeySource&) = delete;
  X11KeySource& operator=(const X11KeySource&) = delete;

  // The raw key events come in with the application's other X events, as they arrive. The
  // pressed-since state is cleared for every key at each query: a key chosen later does not
  // bring presses from before it was chosen.
  KeyState Query(FunctionKey key) override;
  bool Available() const override { return display_ != nullptr; }
  std::string WhyUnavailable() const override { return why_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  _XDisplay* display_ = nullptr;
  int xinput_opcode_ = 0;
  std::string why_;
  // X keycodes of F1..F12; 0 where the keyboard has none.
  std::array<unsigned char, kFunctionKeyCount> keycodes_{};
  // By X keycode: down as far as the events tell (to leave auto-repeat out), and went down since
  // the last query.
  std::array<bool, 256> down_{};
  std::array<bool, 256> pressed_{};
};

}  // namespace parlotine
