/*
 * Starts or stops a recording, going by whether the transport is recording at that moment. Press
 * does nothing without a set key and otherwise calls Toggle. Toggle lets one ToggleOnce run at a
 * time and repeats it when another request came meanwhile.
 */
#include "app/Hotkey.h"

#include "store/Translate.h"

namespace parlotine {

void Hotkey::Press() {
  if (uses_.state.hotkey == FunctionKey::kNone) return;
  Toggle();
}

void Hotkey::Toggle() {
  if (toggling_) {
    // Inside the nested loop of the running toggle's prompt: not a recording inside its stop.
    toggle_waiting_ = true;
    return;
  }
  // Clears both flags on return and on an exception alike, so a failed command cannot leave later
  // toggles waiting for ever.
  struct Running {
    Hotkey& hotkey;
    explicit Running(Hotkey& h) : hotkey(h) { hotkey.toggling_ = true; }
    ~Running() {
      hotkey.toggling_ = false;
      hotkey.toggle_waiting_ = false;
    }
  } running(*this);
  do {
    // Cleared before the run, so that only a request made during it brings another round.
    toggle_waiting_ = false;
    ToggleOnce();
  } while (toggle_waiting_);
}

void Hotkey::ToggleOnce() {
  ProgramState& state = uses_.state;
  if (!state.transport.IsRecording()) {
    state.quick_memo = true;
    uses_.record();
  } else {
    uses_.stop();
    state.quick_memo = false;
  }
}

std::string HotkeyProblemText(const std::string& key_name, const std::string& why) {
  return FillIn(PARLOTINE_TR("Hotkey",
                             "The hotkey %1 cannot start recordings on this desktop: %2\n\nTo "
                             "start and stop recordings from anywhere, add a keyboard shortcut in "
                             "your desktop's settings that runs this command:\n\nparlotine "
                             "--toggle-recording"),
                {key_name, why});
}

}  // namespace parlotine
