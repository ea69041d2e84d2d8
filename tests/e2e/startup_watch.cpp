// Watches the X11 startup notification messages as a desktop's launch feedback does: prints
// "ready" once it listens, then each whole message, one a line, as it arrives.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_watch: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  XSelectInput(display, root, PropertyChangeMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  // The pieces of each sender's message so far, by the sender's window.
  std::map<Window, std::string> pending;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    const Atom type = event.xclient.message_type;
    if (type != begin && type != more) continue;
    std::string& text = pending[event.xclient.window];
    if (type == begin) text.clear();
    const char* data = event.xclient.data.b;
    const std::size_t length = strnlen(data, sizeof event.xclient.data.b);
    text.append(data, length);
    if (length < sizeof event.xclient.data.b) {
      std::printf("%s\n", text.c_str());
      std::fflush(stdout);
      pending.erase(event.xclient.window);
    }
  }
}
