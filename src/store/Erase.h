#pragma once
// Erasing the shown memo: later memos move down one slot with their files.

#include "app/Program.h"

namespace parlotine {

// The erase button. All or nothing: when any step fails, every memo file and the slot table are
// put back as they were, the index file is left alone, and the failure is raised. A journal
// written before the first rename lets the next start finish an erase that a crash cut short.
void BitBtn1Click(Program& program);

}  // namespace parlotine
