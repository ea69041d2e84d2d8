#pragma once
// Asks the PulseAudio server for its default source and sink, which Qt 6.4 gets wrong for sources.

#include <chrono>
#include <optional>
#include <string>

namespace parlotine {

struct PulseDefaults {
  std::string source;  // the default source's name; empty when the server has none
  std::string sink;
};

// Connects to the server that PULSE_SERVER or the client configuration names (never starting
// one), asks, and disconnects. Empty when the server does not answer within the timeout.
std::optional<PulseDefaults> QueryPulseDefaults(std::chrono::milliseconds timeout);

}  // namespace parlotine
