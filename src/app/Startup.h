#pragma once
// Bringing the program state up from the settings file and the index file.

#include "app/Program.h"

namespace parlotine {

// Start-up, once the main window is made: reads the settings and the index, takes up what a
// crash left, makes the template. Shows slot 1 first, so every command finds a valid slot
// even when a later step fails; a failure is raised to the caller, which shows it and goes on.
// After the index is loaded, what a crash left behind is taken up (RecoverAfterCrash) and the
// user told of each recording stored.
void StartUp(Program& program);

}  // namespace parlotine
