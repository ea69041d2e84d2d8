#pragma once
// The hotkey: a press of the chosen function key starts a quick memo or stops the recording under
// way, and the tray icon follows.

#include <functional>
#include <string>

#include "app/ProgramState.h"
#include "app/Tray.h"

namespace parlotine {

class Hotkey {
 public:
  struct Parts {
    ProgramState& state;  // hotkey and recording read, quick_memo written
    Tray& tray;
    std::function<void()> record;  // the record command
    std::function<void()> stop;    // the stop command
  };

  explicit Hotkey(Parts parts) : parts_(std::move(parts)) {}

  // A press of the key the key source watches; nothing while no hotkey is set.
  void Press();
  // Starts a quick memo, or stops the recording under way. A toggle asked for while an earlier
  // one is still running (its stop waiting in the description prompt) runs once that one has
  // returned, and any number of them count as one. A failure of record or stop escapes to the
  // caller, after the tray icon has been set to what is now under way; toggles asked for meanwhile
  // are then dropped.
  void Toggle();

 private:
  void ToggleOnce();
  // Runs a command, then shows on the tray icon whether a recording is under way.
  template <class Command>
  void ThenShowLook(const Command& command);

  Parts parts_;
  bool toggling_ = false;
  bool toggle_waiting_ = false;
};

// What the user is told when the hotkey cannot start recordings on this desktop: the key, why
// (the end of a sentence) and the way that works everywhere.
std::string HotkeyProblemText(const std::string& key_name, const std::string& why);

}  // namespace parlotine
