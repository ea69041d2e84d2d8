#include "platform/DesktopKeySource.h"

#include <stdlib.h>

#include <string>
#include <string_view>

#include "platform/KGlobalAccelKeySource.h"
#include "platform/PortalKeySource.h"
#include "platform/X11KeySource.h"

namespace parlotine {

namespace {

// KDE's service sees the keys inside KDE's own compositor (Plasma on Wayland) and on an X server
// (it grabs them there). Started by a KDE program on another Wayland desktop it sees none.
bool KGlobalAccelSeesKeys() {
  const char* wayland = getenv("WAYLAND_DISPLAY");
  if (wayland == nullptr || *wayland == '\0') return true;
  const char* desktops = getenv("XDG_CURRENT_DESKTOP");
  std::string_view rest = desktops != nullptr ? desktops : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    if (rest.substr(0, colon) == "KDE") return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace

std::unique_ptr<KeySource> MakeDesktopKeySource() {
  // KDE's own service first, on X11 and Plasma's Wayland alike: its shortcut is the one System
  // Settings lists, and KDE's portal binds nothing.
  if (KGlobalAccelSeesKeys() && KGlobalAccelKeySource::Running())
    return std::make_unique<KGlobalAccelKeySource>();
  auto x11 = std::make_unique<X11KeySource>();
  const std::optional<std::string> unavailable = x11->WhyUnavailable();
  if (!unavailable) return x11;
  std::string why = *unavailable;
  if (!why.empty() && why.back() == '.') why.pop_back();
  return std::make_unique<PortalKeySource>(why);
}

}  // namespace parlotine
