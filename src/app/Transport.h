#pragma once
// The transport commands record, stop, play and pause, and the events that set their buttons.

#include "app/Program.h"

namespace parlotine {

void Record(Program& program);
// Stops the device; a recording is stored as a new memo, named through the description prompt.
void Stop(Program& program);
void Play(Program& program);
// Pauses a playback, resumes a paused one.
void Pause(Program& program);
// The completion notice: successful sets the idle row; a playback the device ended with a failure
// sets it too and raises the device's text.
void OnDeviceNotice(Program& program, NotifyResult result);
// The main window's first activation.
void Activate(Program& program);
// The close box: a recording under way is stored as "Untitled memo " before the program ends.
void StoreRecordingOnClose(Program& program);

}  // namespace parlotine
