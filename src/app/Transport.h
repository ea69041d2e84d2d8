#pragma once
// The transport commands record, stop, play and pause, and the events that set their buttons.

#include <optional>
#include <string>

#include "app/Program.h"

namespace parlotine {

// Starts a recording, to be stored in the first free slot; nothing while one runs.
void Record(Program& program);
// Stops the device; a recording is stored as a new memo, named through the description prompt.
void Stop(Program& program);
// Plays the memo shown, from its start; refused while a recording runs.
void Play(Program& program);
// Pauses a playback, resumes a paused one; nothing while a recording runs.
void Pause(Program& program);
// While a recording runs: says in a box that it must be stopped before a memo plays, and returns
// true.
bool RefusedWhileRecording(Program& program);
// The completion notice: successful sets the idle row; a playback the device ended with a failure
// (failure says why) sets it too and raises the device's text; a recording it ended is stored.
void OnDeviceNotice(Program& program, NotifyResult result,
                    const std::optional<std::string>& failure = std::nullopt);
// The main window's first activation.
void Activate(Program& program);
// The device was closed under a play: the play has ended.
void EndPlayback(Program& program);
// The close box: a recording under way is stored as "Untitled memo " before the program ends, and
// a name the index could not take before is written.
void StoreRecordingOnClose(Program& program);

}  // namespace parlotine
