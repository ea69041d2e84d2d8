#include "app/HotkeyPoller.h"

#include "app/QuickMemoToggle.h"

namespace parlotine {

void HotkeyPoller::Tick() {
  ProgramState& state = parts_.state;
  if (state.hotkey == FunctionKey::kNone) return;
  if (state.hotkey != watched_key_) {
    watched_key_ = state.hotkey;
    was_down_ = false;
  }
  const KeySource::KeyState key = parts_.keys.Query(state.hotkey);
  // One press, one toggle: a key held across ticks counts when it goes down, not at every tick
  // it is found down; a tap between two ticks counts through the pressed-since bit.
  const bool pressed = key.pressed_since || (key.down_now && !was_down_);
  was_down_ = key.down_now;
  if (!pressed) return;

  ToggleQuickMemo(state, parts_.tray, parts_.record, parts_.stop);
}

}  // namespace parlotine
