#pragma once
// The hotkey poller: at each tick of Timer1, a press of the chosen function key starts a quick
// memo or stops the recording under way.

#include <functional>

#include "app/ProgramState.h"
#include "tray/KeyState.h"
#include "tray/RecordingLook.h"
#include "tray/TrayIcon.h"

namespace parlotine {

class HotkeyPoller {
 public:
  struct Parts {
    ProgramState& state;  // HotkeyCode and Recording read, QuickMemo written
    KeyState& keys;
    TTrayIcon& tray;
    TrayLooks looks;                    // Image1's and Image2's icons
    std::function<void()> recordClick;  // the click of bitBtn5
    std::function<void()> stopClick;    // the click of bitBtn4
  };

  explicit HotkeyPoller(Parts parts) : parts_(std::move(parts)) {}

  // The tick handler. A failure of record or stop escapes to the caller, after the tray icon has
  // been set to what is now under way.
  void Timer1Timer();

 private:
  // Runs a command, then shows on the tray icon whether a recording is under way.
  template <class Command>
  void ThenShowLook(const Command& command);

  Parts parts_;
  // The key the edge memory belongs to, and whether it was down at the last query.
  int watchedKey_ = kNoHotkey;
  bool wasDown_ = false;
};

}  // namespace parlotine
