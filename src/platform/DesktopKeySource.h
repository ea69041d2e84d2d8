#pragma once
// The key source that works on this desktop: KDE's global shortcuts service where it runs (on X11,
// or in Plasma on Wayland), the X server's own raw key events on X11, the global shortcuts portal
// elsewhere (Wayland, Xwayland).

#include <memory>

#include "app/KeySource.h"

namespace parlotine {

std::unique_ptr<KeySource> MakeDesktopKeySource();

}  // namespace parlotine
