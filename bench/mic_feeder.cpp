// Feeds the test microphone a square wave at the pace of real time (or a multiple of it), for the
// benchmarks that drive the real program from a script.
//
//   mic_feeder [--speed X] [--seconds S] [--chunk-ms N]    (FIFO: $PARLOTINE_TEST_MIC)
//
// Ends after S seconds of sound (default: when killed), and prints the samples written.

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PacedFeed.h"

namespace {

std::atomic<bool> stopping{false};

void OnSignal(int) {
  stopping = true;
}

}  // namespace

int main(int argc, char** argv) {
  double speed = 1;
  double seconds = 0;
  int chunkMs = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--speed") == 0) {
      speed = std::atof(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      seconds = std::atof(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--chunk-ms") == 0) {
      chunkMs = std::atoi(argv[i + 1]);
    } else {
      std::fprintf(stderr, "mic_feeder: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  const char* fifo = std::getenv("PARLOTINE_TEST_MIC");
  if (!fifo || speed <= 0 || chunkMs <= 0) {
    std::fprintf(stderr,
                 "usage: mic_feeder [--speed X] [--seconds S] [--chunk-ms N], "
                 "with PARLOTINE_TEST_MIC set\n");
    return 2;
  }
  // SIGTERM ends the feed between two chunks, so the count printed is what went in.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);

  parlotine::bench::PacedFeed feed(fifo);
  if (!feed.Ok()) {
    std::fprintf(stderr, "mic_feeder: cannot open %s\n", fifo);
    return 1;
  }
  const auto total = static_cast<std::uint64_t>(seconds * parlotine::bench::PacedFeed::kRate);
  const std::uint64_t done =
      feed.Run(total, speed, chunkMs, parlotine::bench::SquareWave, stopping);
  std::printf("%llu\n", static_cast<unsigned long long>(done));
  return 0;
}
