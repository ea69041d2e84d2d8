/*
 * Tries the X11 key source first, else returns the portal one, built with X11's reason.
 */
#include "platform/DesktopKeySource.h"

#include <string>

#include "platform/PortalKeySource.h"
#include "platform/X11KeySource.h"

namespace parlotine {

std::unique_ptr<KeySource> MakeDesktopKeySource() {
  auto x11 = std::make_unique<X11KeySource>();
  std::string why = x11->WhyUnavailable();
  if (why.empty()) return x11;
  // The return above leaves why non-empty, as back() requires.
  if (why.back() == '.') why.pop_back();
  return std::make_unique<PortalKeySource>(why);
}

}  // namespace parlotine
