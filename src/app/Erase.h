#pragma once
// The erase command: the shown memo goes, later memos move down one slot with their files.

#include "app/Program.h"

namespace parlotine {

// All or nothing: when any step fails, every memo file and the slot table are put back as they
// were, the index file is left alone, and the failure is raised.
void Erase(Program& program);

}  // namespace parlotine
