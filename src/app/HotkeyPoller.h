#pragma once
// The hotkey poller: at each tick, a press of the chosen function key starts a quick memo or
// stops the recording under way.

#include <functional>

#include "app/KeySource.h"
#include "app/ProgramState.h"
#include "app/Tray.h"

namespace parlotine {

class HotkeyPoller {
 public:
  struct Parts {
    ProgramState& state;  // hotkey and recording read, quick_memo written
    KeySource& keys;
    Tray& tray;
    std::function<void()> record;  // the record command
    std::function<void()> stop;    // the stop command
  };

  explicit HotkeyPoller(Parts parts) : parts_(std::move(parts)) {}

  // The tick handler. A failure of record or stop escapes to the caller, after the tray icon has
  // been set to what is now under way.
  void Tick();

 private:
  Parts parts_;
  // The key the edge memory belongs to, and whether it was down at the last query.
  FunctionKey watched_key_ = FunctionKey::kNone;
  bool was_down_ = false;
};

}  // namespace parlotine
