#pragma once
// The transport commands record, stop, play and pause, and the events that set their buttons.

#include "app/Program.h"

namespace parlotine {

void BitBtn5Click(Program& program);  // record
void BitBtn4Click(Program& program);  // stop; stores a recording
void BitBtn2Click(Program& program);  // play
void BitBtn3Click(Program& program);  // pause and resume
// The completion notice: successful sets the idle row; a playback the device ended with a failure
// sets it too and raises the device's text.
void MediaPlayer1Notify(Program& program, NotifyResult result);
void FormActivate(Program& program);  // the main window's first activation
// The close box: a recording under way is stored as "Untitled memo " before the program ends.
void StoreRecordingOnClose(Program& program);

}  // namespace parlotine
