#pragma once
// The end of a launch's feedback on X11: the desktop shows a busy pointer or a spinning entry
// for each launch until the program tells it, by the launch's startup id, that it is up.

#include <string>

namespace parlotine {

// Tells the X11 desktop that the launch of the startup id is done; nothing off X11.
void EndStartupSequence(const std::string& id);

}  // namespace parlotine
