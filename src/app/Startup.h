#pragma once
// Bringing the program state up from the settings file and the index file.

#include <optional>
#include <string>

#include "app/Program.h"
#include "store/DataDirLock.h"

namespace parlotine {

// Start-up, once the main window is made: reads the settings and the index, takes up what a
// crash left, makes the template. Shows slot 1 first, so every command finds a valid slot
// even when a later step fails; a failure is raised to the caller, which shows it and goes on.
// The template is made whatever failed before it. After the index is loaded (a damaged one kept
// first, then written whole), what a crash left behind is taken up (RecoverAfterCrash), the user
// told of each recording stored, and what interrupted writes left is cleared away.
void StartUp(Program& program);

// Before start-up: takes the data directory the settings name for this run, so that one Parlotine
// at a time uses it; the lock is held as long as lock lives. Empty when it is ours (or no lock
// can be taken there, where nothing can be written either); otherwise the text that says which
// program holds it, and this one must end without writing anything.
std::string TakeDataDirectory(const ProfileFile& settings, std::optional<DataDirLock>& lock);

}  // namespace parlotine
