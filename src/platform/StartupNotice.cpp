#include "platform/StartupNotice.h"

#include "app/Launch.h"

// Qt's headers before X11's, whose macros (Status, Bool, None) clash with Qt's names.
#include <QGuiApplication>
#include <algorithm>
#include <cstring>

#include <X11/Xlib.h>

namespace parlotine {

namespace {
// A client message carries 20 bytes of text.
constexpr std::size_t kPiece = 20;
}  // namespace

void EndStartupSequence(const std::string& id) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return;
  // The message goes to every client of the root window in pieces, the first marked as the
  // beginning, the last holding its NUL byte; the receivers tell senders apart by the window.
  const std::string message = StartupRemoveMessage(id);
  const Window root = DefaultRootWindow(display);
  const Window sender = XCreateSimpleWindow(display, root, -100, -100, 1, 1, 0, 0, 0);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  const std::size_t total = message.size() + 1;
  for (std::size_t at = 0; at < total; at += kPiece) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = sender;
    event.xclient.message_type = at == 0 ? begin : more;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.c_str() + at, std::min(kPiece, total - at));
    XSendEvent(display, root, False, PropertyChangeMask, &event);
  }
  XDestroyWindow(display, sender);
  XFlush(display);
}

}  // namespace parlotine
