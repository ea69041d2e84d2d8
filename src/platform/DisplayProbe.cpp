/*
 * Finds out whether a window could be shown by really connecting to a display, as a variable that
 * is set says nothing about whether anything listens behind it. DisplayProblem() first narrows the
 * kinds to try by QT_QPA_PLATFORM, then tries Wayland before X. The first that answers ends the
 * search, and a clause for the user is put together only when neither does.
 */
#include "platform/DisplayProbe.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "store/UniqueFd.h"

namespace parlotine {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool XAnswers() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

// The compositor's socket: WAYLAND_DISPLAY itself when absolute, else in XDG_RUNTIME_DIR.
bool WaylandAnswers(const std::string& name) {
  // With XDG_RUNTIME_DIR=/run/user/1000, "wayland-0" becomes /run/user/1000/wayland-0.
  const std::string path = name[0] == '/' ? name : Variable("XDG_RUNTIME_DIR") + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The terminating zero must fit too: where sun_path has 108 bytes, a path of 107 passes and one
  // of 108 counts as no answer.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return fd.Valid() &&
         connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

std::optional<std::string> DisplayProblem() {
  // Which kinds Qt may use: its platform list, or both when it picks.
  bool x11 = true;
  bool wayland = true;
  if (const std::string platforms = Variable("QT_QPA_PLATFORM"); !platforms.empty()) {
    // A list that is set allows just the kinds it names.
    x11 = wayland = false;
    std::istringstream list(platforms);
    for (std::string entry; std::getline(list, entry, ';');) {
      const std::string kind = entry.substr(0, entry.find(':'));
      if (kind == "xcb") {
        x11 = true;
      } else if (kind.rfind("wayland", 0) == 0) {
        // By prefix, so that "wayland-egl" counts as well.
        wayland = true;
      } else if (!kind.empty()) {
        return std::nullopt;  // offscreen, vnc, eglfs...: Qt's own affair
      }
    }
  }
  const std::string x_name = x11 ? Variable("DISPLAY") : "";
  const std::string wayland_name = wayland ? Variable("WAYLAND_DISPLAY") : "";
  if (!wayland_name.empty() && WaylandAnswers(wayland_name)) return std::nullopt;
  if (!x_name.empty() && XAnswers()) return std::nullopt;
  if (x_name.empty() && wayland_name.empty())
    return "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  std::string names;
  if (!x_name.empty()) names = "DISPLAY=" + x_name;
  // Both failing reads "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0".
  if (!wayland_name.empty())
    names += std::string(names.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + wayland_name;
  return "cannot connect to the display (" + names + ")";
}

}  // namespace parlotine
