/*
 * Runs record or stop, chosen by state.recording, and then sets the tray from the value the
 * command left there, even when it threw.
 */
#include "app/QuickMemoToggle.h"

namespace parlotine {

namespace {

template <class Command>
void ThenShowLook(ProgramState& state, Tray& tray, const Command& command) {
  try {
    command();
  } catch (...) {
    tray.ShowRecording(state.recording);
    throw;
  }
  tray.ShowRecording(state.recording);
}

}  // namespace

void ToggleQuickMemo(ProgramState& state, Tray& tray, const std::function<void()>& record,
                     const std::function<void()>& stop) {
  if (!state.recording) {
    state.quick_memo = true;
    ThenShowLook(state, tray, record);
  } else {
    ThenShowLook(state, tray, stop);
    // Skipped when stop throws, so quick_memo then stays set.
    state.quick_memo = false;
  }
}

}  // namespace parlotine
