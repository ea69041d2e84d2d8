#pragma once
// Showing a slot and stepping through the slots; leaving the program.

#include <string>

#include "app/Program.h"

namespace parlotine {

// Makes slot n the current one and shows its description, date and number, and sets next and
// prev. While a recording runs the window goes on showing the recording instead (ShowRecording).
void ShowSlot(Program& program, int n);
// What the window shows of a recording under way: "Untitled recording" and the number of the slot
// it is to be stored in; the date panel's running figure and the level bar are Progress's.
void ShowRecording(Program& program);
void NextSlot(Program& program);
void PreviousSlot(Program& program);
// Home and End: slot 1, and the last slot next reaches from here (the last memo of the run).
void FirstSlot(Program& program);
void LastSlot(Program& program);
// Asks "Exit now?", writes the index and closes the main window; a failed write is told, and
// the window closes all the same.
void Exit(Program& program);
// The edit-description dialog's OK: the slot's description as the user typed it, with the bytes
// the index file cannot hold made blanks.
void ChangeDescription(Program& program, int slot, const std::string& text);
// After the edit-description dialog has closed: the index file is written whatever it did.
void DescriptionEdited(Program& program);

}  // namespace parlotine
