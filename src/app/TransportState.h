#pragma once
// What the transport is doing, as one state: idle, recording, playing or paused, with the slot
// each concerns; and the row of buttons each state enables.

#include "app/TransportRow.h"

namespace parlotine {

struct TransportState {
  enum class Mode { kIdle, kRecording, kPlaying, kPaused };
  Mode mode = Mode::kIdle;
  // Recording: the slot the recording is to be stored in, the first free one; playing and
  // paused: the memo's slot; idle: 0.
  int slot = 0;

  static TransportState Idle() { return {}; }
  static TransportState Recording(int slot) { return {Mode::kRecording, slot}; }
  static TransportState Playing(int slot) { return {Mode::kPlaying, slot}; }
  static TransportState Paused(int slot) { return {Mode::kPaused, slot}; }

  bool IsRecording() const { return mode == Mode::kRecording; }
  // A play is under way, playing or paused.
  bool IsPlaying() const { return mode == Mode::kPlaying || mode == Mode::kPaused; }
  bool operator==(const TransportState&) const = default;
};

// The buttons' row that a state enables.
inline TransportRow RowFor(const TransportState& state) {
  switch (state.mode) {
    case TransportState::Mode::kRecording:
      return TransportRow::Recording();
    case TransportState::Mode::kPlaying:
      return TransportRow::Playing();
    case TransportState::Mode::kPaused:
      return TransportRow::Paused();
    case TransportState::Mode::kIdle:
      break;
  }
  return TransportRow::Idle();
}

}  // namespace parlotine
