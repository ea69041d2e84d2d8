#pragma once
// Whether a display answers, asked before Qt is: without one Qt ends the program with an abort.

#include <optional>
#include <string>

namespace parlotine {

// Why no window can be shown, as one clause; none when an X11 or Wayland display answers, or Qt is
// told to use another kind of platform (QT_QPA_PLATFORM=offscreen).
std::optional<std::string> DisplayProblem();

}  // namespace parlotine
