#pragma once
// The enabled state of the transport buttons play, pause, stop, record and exit, and of erase,
// always set as a whole row.

#include <optional>

namespace parlotine {

// Enabled state of the transport buttons, always set as a whole row. An exit without a value is
// left as it is. Erase is off while a recording runs: the window shows the recording then, and
// erase takes what the window shows.
struct TransportRow {
  bool play = false;
  bool pause = false;
  bool stop = false;
  bool record = false;
  std::optional<bool> exit;
  bool erase = true;

  static TransportRow Idle() { return {true, false, false, true, true}; }
  static TransportRow Recording() { return {false, false, true, false, false, false}; }
  static TransportRow Playing() { return {false, true, true, false, false}; }
  static TransportRow Paused() { return {false, true, true, false, std::nullopt}; }
  // The row the first activation sets: exit is left as the window was made.
  static TransportRow Activated() { return {true, false, false, true, std::nullopt}; }
  bool operator==(const TransportRow&) const = default;
};

}  // namespace parlotine
