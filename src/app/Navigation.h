#pragma once
// Showing a slot and stepping through the slots; leaving the program.

#include "app/Program.h"

namespace parlotine {

// Shows slot n's description, date and number and sets next and prev.
void ShowSlot(Program& program, int n);
void NextSlot(Program& program);
void PreviousSlot(Program& program);
// Asks "Exit now?", writes the index and closes the main window; a failed write is told, and
// the window closes all the same.
void Exit(Program& program);
// After the edit-description dialog has closed: the index file is written whatever it did.
void DescriptionEdited(Program& program);

}  // namespace parlotine
