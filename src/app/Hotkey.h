#pragma once
// The hotkey: a press of the chosen function key starts a quick memo or stops the recording under
// way. The tray icon follows the recording from the program's events, as every view does.

#include <functional>
#include <string>

#include "app/ProgramState.h"

namespace parlotine {

class Hotkey {
 public:
  // What a toggle reads and runs.
  struct Uses {
    ProgramState& state;           // hotkey and transport read, quick_memo written
    std::function<void()> record;  // the record command
    std::function<void()> stop;    // the stop command
  };

  explicit Hotkey(Uses uses) : uses_(std::move(uses)) {}

  // A press of the key the key source watches; nothing while no hotkey is set.
  void Press();
  // Starts a quick memo, or stops the recording under way. A toggle asked for while an earlier
  // one is still running (its stop waiting in the description prompt) runs once that one has
  // returned, and any number of them count as one. A failure of record or stop escapes to the
  // caller; toggles asked for meanwhile are then dropped.
  void Toggle();

 private:
  void ToggleOnce();

  Uses uses_;
  bool toggling_ = false;
  bool toggle_waiting_ = false;
};

// What the user is told when the hotkey cannot start recordings on this desktop: the key, why
// (the end of a sentence) and the way that works everywhere.
std::string HotkeyProblemText(const std::string& key_name, const std::string& why);

}  // namespace parlotine
