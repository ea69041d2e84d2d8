#pragma once
// F5 pressed and clicks made with xdotool, each dated by the raw event the X server sends for it
// on a connection of the benchmark's own.

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "Processes.h"

namespace parlotine::bench {

class InputWatch {
 public:
  InputWatch() {
    display_ = XOpenDisplay(nullptr);
    int event, error, major = 2, minor = 2;
    if (!display_ || !XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
      throw std::runtime_error("no X display with XInput 2");
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    keycode_ = XKeysymToKeycode(display_, XK_F5);
    XSync(display_, False);
  }
  ~InputWatch() {
    if (xdotool_ > 0) Wait(xdotool_);
    if (display_) XCloseDisplay(display_);
  }

  // Presses F5; returns when the server made it go down, without waiting for xdotool, which
  // lingers after its key (the inotify events meanwhile would be read, and dated, late).
  double Press() {
    Reap();
    Forget();
    xdotool_ = Spawn({"xdotool", "key", "F5"});
    const double at = Await(XI_RawKeyPress);
    if (at < 0) throw std::runtime_error("xdotool key F5 did not press F5");
    return at;
  }
  // Presses F5 and holds it down for 300 ms; returns when the server made it go down, as Press.
  double PressHeld() {
    Reap();
    Forget();
    xdotool_ = Spawn({"xdotool", "keydown", "F5", "sleep", "0.3", "keyup", "F5"});
    const double at = Await(XI_RawKeyPress);
    if (at < 0) throw std::runtime_error("xdotool keydown F5 did not press F5");
    return at;
  }
  // Clicks at a point of a window; returns when the server made the button go down, without
  // waiting for xdotool either.
  double Click(unsigned long window, int x, int y) {
    Reap();
    if (Wait(Spawn({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x),
                    std::to_string(y)})) != 0) {
      throw std::runtime_error("xdotool mousemove failed");
    }
    Forget();
    xdotool_ = Spawn({"xdotool", "click", "1"});
    const double at = Await(XI_RawButtonPress);
    if (at < 0) throw std::runtime_error("xdotool click did not click");
    return at;
  }
  // Waits for the last xdotool.
  void Reap() {
    if (xdotool_ > 0 && Wait(std::exchange(xdotool_, -1)) != 0) {
      throw std::runtime_error("xdotool failed");
    }
  }

 private:
  void Forget() {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
    }
  }
  double Await(int type) {
    const double end = NowMs() + 5000;
    while (NowMs() < end) {
      if (XPending(display_) == 0) {
        pollfd p{ConnectionNumber(display_), POLLIN, 0};
        poll(&p, 1, 50);
        continue;
      }
      XEvent e;
      XNextEvent(display_, &e);
      const double now = NowMs();
      if (e.xcookie.type == GenericEvent && e.xcookie.extension == opcode_ &&
          XGetEventData(display_, &e.xcookie)) {
        const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
        const bool hit =
            e.xcookie.evtype == type && (type != XI_RawKeyPress || raw->detail == keycode_);
        XFreeEventData(display_, &e.xcookie);
        if (hit) return now;
      }
    }
    return -1;
  }

  pid_t xdotool_ = -1;
  Display* display_ = nullptr;
  int opcode_ = 0;
  int keycode_ = 0;
};

}  // namespace parlotine::bench
