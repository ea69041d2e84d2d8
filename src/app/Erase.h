#pragma once
// The erase command: the shown memo goes, later memos move down one slot with their files.

#include "app/Program.h"

namespace parlotine {

// Whether erase is offered, as the transport's row of buttons has it: not while a recording runs,
// as the window then shows the recording.
bool EraseAllowed(const ProgramState& state);

// Erases the memo shown, stopping a play under way first; refused (nothing happens) while a
// recording runs. All or nothing: when any step fails, every memo file and the slot table are put
// back as they were, the index file is left alone, and the failure is raised.
void Erase(Program& program);

}  // namespace parlotine
