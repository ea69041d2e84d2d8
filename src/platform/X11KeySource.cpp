#include "platform/X11KeySource.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <stdlib.h>

namespace parlotine {

namespace {

bool KeyBit(const char (&keys)[32], unsigned keycode) {
  return (static_cast<unsigned char>(keys[keycode / 8]) >> (keycode % 8)) & 1;
}

}  // namespace

X11KeySource::X11KeySource(const std::string& displayName) {
  std::string name = displayName;
  if (name.empty()) {
    const char* fromEnvironment = getenv("DISPLAY");
    if (fromEnvironment) name = fromEnvironment;
  }
  if (name.empty()) {
    why_ = "no X display is reachable (DISPLAY is not set).";
    return;
  }
  Display* display = XOpenDisplay(name.c_str());
  if (!display) {
    why_ = "the X display " + name + " cannot be opened.";
    return;
  }
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &xinputOpcode_, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success || major < 2) {
    XCloseDisplay(display);
    why_ = "the X display " + name + " has no XInput 2.";
    return;
  }

  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);

  for (int i = 0; i < kFunctionKeyCount; ++i)
    keycodes_[i] = XKeysymToKeycode(display, XK_F1 + i);
  char keys[32];
  // The round trip also makes sure the selection is in force before the first query.
  XQueryKeymap(display, keys);
  for (unsigned keycode = 0; keycode < 256; ++keycode)
    down_[keycode] = KeyBit(keys, keycode);
  display_ = display;
}

X11KeySource::~X11KeySource() {
  if (display_) XCloseDisplay(display_);
}

void X11KeySource::ReadEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    XGenericEventCookie* cookie = &event.xcookie;
    if (cookie->type != GenericEvent || cookie->extension != xinputOpcode_ ||
        !XGetEventData(display_, cookie))
      continue;
    const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
    const unsigned keycode = static_cast<unsigned>(raw->detail) & 0xFF;
    if (cookie->evtype == XI_RawKeyPress) {
      // A press of a key that is already down is the keyboard's auto-repeat.
      if (!down_[keycode]) pressed_[keycode] = true;
      down_[keycode] = true;
    } else if (cookie->evtype == XI_RawKeyRelease) {
      down_[keycode] = false;
    }
    XFreeEventData(display_, cookie);
  }
}

KeySource::KeyState X11KeySource::Query(FunctionKey key) {
  if (!display_) return {};
  // The events the server has sent are read without waiting for it: a round trip at every tick
  // would wake the program twice a tick while it idles. A press still on its way counts at the
  // next query.
  ReadEvents();
  KeyState result;
  if (key != FunctionKey::kNone) {
    const unsigned keycode = keycodes_[FunctionKeyNumber(key) - 1];
    if (keycode != 0) {
      bool downNow = false;
      if (down_[keycode]) {
        // Down as far as the events tell: the server's keymap says whether it still is. Its
        // round trip comes after every event the server made before it, so reading the events
        // afterwards finds each press made before the query.
        char keys[32];
        XQueryKeymap(display_, keys);
        ReadEvents();
        downNow = KeyBit(keys, keycode);
      }
      result.down_now = downNow;
      result.pressed_since = pressed_[keycode];
    }
  }
  pressed_.fill(false);
  return result;
}

}  // namespace parlotine
