#include "platform/DesktopKeySource.h"

#include <string>

#include "platform/PortalKeySource.h"
#include "platform/X11KeySource.h"

namespace parlotine {

std::unique_ptr<KeySource> MakeDesktopKeySource() {
  auto x11 = std::make_unique<X11KeySource>();
  const std::optional<std::string> unavailable = x11->WhyUnavailable();
  if (!unavailable) return x11;
  std::string why = *unavailable;
  if (!why.empty() && why.back() == '.') why.pop_back();
  return std::make_unique<PortalKeySource>(why);
}

}  // namespace parlotine
