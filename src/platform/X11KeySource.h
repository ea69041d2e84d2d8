#pragma once
// The function keys over the program's own X connection: XInput2 raw key events from every
// keyboard, whichever program is in front, without grabbing the key, each acted on as it arrives.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <array>
#include <optional>
#include <string>

#include "app/KeySource.h"

struct _XDisplay;

namespace parlotine {

class X11KeySource : public KeySource, public QAbstractNativeEventFilter {
 public:
  // Watches through the application's X connection, the one its windows use: no second
  // connection. Without one (a Wayland session, no display), without XInput 2, or on Xwayland
  // (which shows a program the keys only while one of its own windows has the focus) it says why
  // it cannot watch.
  X11KeySource();
  ~X11KeySource() override;
  X11KeySource(const X11KeySource&) = delete;
  X11KeySource& operator=(const X11KeySource&) = delete;

  void Watch(FunctionKey key) override;
  std::optional<std::string> WhyUnavailable() const override {
    if (why_.empty()) return std::nullopt;
    return why_;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  _XDisplay* display_ = nullptr;
  int xinput_opcode_ = 0;
  std::string why_;
  // X keycodes of F1..F12; 0 where the keyboard has none.
  std::array<unsigned char, kFunctionKeyCount> keycodes_{};
  // The watched key's code; 0 for none.
  unsigned watched_ = 0;
  // By X keycode: down as far as the events tell, to leave auto-repeat out.
  std::array<bool, 256> down_{};
  // Presses are told from the event loop, never from inside the toolkit's event filter; calls
  // still queued go with this object.
  QObject calls_;
};

}  // namespace parlotine
