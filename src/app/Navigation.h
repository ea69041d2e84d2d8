#pragma once
// Showing a slot and stepping through the slots; leaving the program.

#include "app/Program.h"

namespace parlotine {

// Shows slot n's description, date and number and sets next and prev.
void UpdateDisplay(Program& program, int n);
void BitBtn7Click(Program& program);  // next
void BitBtn8Click(Program& program);  // prev
void BitBtn6Click(Program& program);  // exit: asks "Exit now?", writes the index, closes
// After the edit-description dialog has closed: the index file is written whatever it did.
void Panel4DblClickDone(Program& program);

}  // namespace parlotine
