#pragma once
// Bringing the program state up from the settings file and the index file.

#include <optional>
#include <string>

#include "app/Program.h"
#include "store/DataDirLock.h"
#include "store/Failure.h"

namespace parlotine {

// Start-up, once the main window is made: reads the settings and the index, takes up what a
// crash left, makes the template. Shows slot 1 first, so every command finds a valid slot
// even when a later step fails; a failure is raised to the caller, which shows it and goes on.
// The template is made whatever failed before it. After the index is loaded (a damaged one kept
// first, then written whole), what a crash left behind is taken up (RecoverAfterCrash), the user
// told of each recording stored, and what interrupted writes left is cleared away.
void StartUp(Program& program);

// Another Parlotine uses the data directory: this one must end without writing anything.
class DataDirInUse : public Failure {
 public:
  using Failure::Failure;
};

// Before start-up: takes the data directory the settings name for this run, so that one Parlotine
// at a time uses it; the lock is held as long as the one returned lives (none can be taken where
// nothing can be written either). Raises DataDirInUse, saying which program holds it.
DataDirLock TakeDataDirectory(const ProfileFile& settings);

}  // namespace parlotine
