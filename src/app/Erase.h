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

// How long after an erase undo takes it back.
inline constexpr std::time_t kUndoSeconds = 300;  // five minutes
// Whether undo is offered: an erase's memo went somewhere it can be taken back from, nothing has
// changed the slot table since, it is at most kUndoSeconds ago, and no recording runs.
bool UndoAllowed(const Program& program);
// Puts the memo the last erase took back into its old slot with its description and date, later
// memos moving up one, out of the trash (or "Erased memos") so that nothing of it stays there.
// All or nothing, as the erase: on failure the memo goes back where it was and the failure is
// raised. Does nothing when undo is not offered.
void UndoErase(Program& program);

}  // namespace parlotine
