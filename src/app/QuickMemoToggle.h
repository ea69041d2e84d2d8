#pragma once
// The hotkey's toggle: a press starts a quick memo, or stops the recording under way. The
// command line's --toggle-recording runs the same.

#include <functional>

#include "app/ProgramState.h"
#include "app/Tray.h"

namespace parlotine {

// Runs record or stop, then shows on the tray icon whether a recording is under way. A failure
// of record or stop escapes to the caller, after the tray icon has been set.
void ToggleQuickMemo(ProgramState& state, Tray& tray, const std::function<void()>& record,
                     const std::function<void()>& stop);

}  // namespace parlotine
