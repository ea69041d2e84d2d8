#include "tray/HotkeyPoller.h"

namespace parlotine {

template <class Command>
void HotkeyPoller::ThenShowLook(const Command& command) {
  try {
    command();
  } catch (...) {
    ShowRecordingLook(parts_.tray, parts_.state.Recording, parts_.looks);
    throw;
  }
  ShowRecordingLook(parts_.tray, parts_.state.Recording, parts_.looks);
}

void HotkeyPoller::Timer1Timer() {
  ProgramState& state = parts_.state;
  if (state.HotkeyCode == kNoHotkey) return;
  if (state.HotkeyCode != watchedKey_) {
    watchedKey_ = state.HotkeyCode;
    wasDown_ = false;
  }
  const std::uint16_t bits = parts_.keys.GetAsyncKeyState(state.HotkeyCode);
  // One press, one toggle: a key held across ticks counts when it goes down, not at every tick
  // it is found down; a tap between two ticks counts through the pressed-since bit.
  const bool down = (bits & KeyState::kDownNow) != 0;
  const bool pressed = (bits & KeyState::kPressedSince) != 0 || (down && !wasDown_);
  wasDown_ = down;
  if (!pressed) return;

  if (!state.Recording) {
    state.QuickMemo = true;
    ThenShowLook(parts_.recordClick);
  } else {
    ThenShowLook(parts_.stopClick);
    state.QuickMemo = false;
  }
}

}  // namespace parlotine
