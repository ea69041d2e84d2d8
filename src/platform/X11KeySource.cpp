#include "platform/X11KeySource.h"
#include "store/Translate.h"

// Qt's headers before X11's, whose macros (Status, Bool, None) clash with Qt's names.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <cstring>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace parlotine {

namespace {

bool KeyBit(const char (&keys)[32], unsigned keycode) {
  return (static_cast<unsigned char>(keys[keycode / 8]) >> (keycode % 8)) & 1;
}

// Where an XInput 2 raw event carries its key code: after type, extension, sequence, length,
// event type, device and time.
constexpr std::size_t kRawEventDetail = 16;

// Xwayland names its outputs XWAYLAND0, XWAYLAND1, ...; from version 23.1 it also offers an
// extension of that name.
bool OnXwayland(Display* display) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  if (XQueryExtension(display, "XWAYLAND", &opcode, &event, &error)) return true;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->name().startsWith(QLatin1String("XWAYLAND"))) return true;
  return false;
}

}  // namespace

X11KeySource::X11KeySource() {
  auto* app = qGuiApp;
  auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) {
    why_ = PARLOTINE_TR("Hotkey",
                        "the desktop has no X11 display (a Wayland session, or none at all).");
    return;
  }
  int event = 0;
  int error = 0;
  if (OnXwayland(display)) {
    why_ = PARLOTINE_TR("Hotkey",
                        "this is a Wayland desktop, where Parlotine sees keys only while one of "
                        "its own windows has the focus.");
    return;
  }
  int major = 2;
  int minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &xinput_opcode_, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success || major < 2) {
    why_ = PARLOTINE_TR("Hotkey", "the X display has no XInput 2.");
    return;
  }

  // For the master devices only: the toolkit's own selection on the root window is for all
  // devices, and stays as it is.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);

  for (int i = 0; i < kFunctionKeyCount; ++i)
    keycodes_[i] = XKeysymToKeycode(display, XK_F1 + i);
  char keys[32];
  // The round trip also makes sure the selection is in force before the first press.
  XQueryKeymap(display, keys);
  for (unsigned keycode = 0; keycode < 256; ++keycode)
    down_[keycode] = KeyBit(keys, keycode);
  display_ = display;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeySource::~X11KeySource() {
  if (display_ == nullptr) return;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  XFlush(display_);
}

bool X11KeySource::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_GE_GENERIC || event->extension != xinput_opcode_)
    return false;
  if (event->event_type != XI_RawKeyPress && event->event_type != XI_RawKeyRelease) return false;
  std::uint32_t detail = 0;
  std::memcpy(&detail, reinterpret_cast<const char*>(event) + kRawEventDetail, sizeof detail);
  const unsigned keycode = detail & 0xFF;
  if (event->event_type == XI_RawKeyPress) {
    // A press of a key that is already down is the keyboard's auto-repeat.
    if (!down_[keycode] && keycode == watched_)
      QMetaObject::invokeMethod(
          &calls_, [this] { Pressed(); }, Qt::QueuedConnection);
    down_[keycode] = true;
  } else {
    down_[keycode] = false;
  }
  // The key still reaches the program in front, and the toolkit sees the event as well.
  return false;
}

void X11KeySource::Watch(FunctionKey key) {
  watched_ =
      key == FunctionKey::kNone || display_ == nullptr ? 0 : keycodes_[FunctionKeyNumber(key) - 1];
}

}  // namespace parlotine
