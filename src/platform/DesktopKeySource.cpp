#include "platform/DesktopKeySource.h"

#include <string>

#include "platform/KGlobalAccelKeySource.h"
#include "platform/PortalKeySource.h"
#include "platform/X11KeySource.h"

namespace parlotine {

std::unique_ptr<KeySource> MakeDesktopKeySource() {
  // KDE's own service first, on X11 and Wayland alike: its shortcut is the one System Settings
  // lists, and KDE's portal binds nothing.
  if (KGlobalAccelKeySource::Running()) return std::make_unique<KGlobalAccelKeySource>();
  auto x11 = std::make_unique<X11KeySource>();
  std::string why = x11->WhyUnavailable();
  if (why.empty()) return x11;
  if (why.back() == '.') why.pop_back();
  return std::make_unique<PortalKeySource>(why);
}

}  // namespace parlotine
