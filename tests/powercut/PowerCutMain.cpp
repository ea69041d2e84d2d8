// The full power-cut run: every scenario, cut at every file operation, with many random states
// at each cut; prints the figures and ends with status 1 when anything stored was lost.
//   powercut_explorer [--random N] [--seed S]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "powercut/PowerCut.h"

int main(int argc, char** argv) {
  parlotine::testing::PowerCutOptions options;
  options.random_states = 40;
  options.restart_cuts_every = 1;
  // Beyond the test's two: an erase that moves ten memos, and one with the slots nearly full.
  options.stored_memos = {3, 0, 12, 98};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--random") == 0) {
      options.random_states = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    } else {
      std::fprintf(stderr, "usage: powercut_explorer [--random N] [--seed S]\n");
      return 2;
    }
  }
  try {
    const auto figures = parlotine::testing::ExplorePowerCuts(options);
    std::printf("operations traced: %zu\n", figures.operations);
    std::printf("power cuts: %zu (one after each operation, and one before the first)\n",
                figures.cut_points);
    std::printf("disk states started over: %zu (%d random ones per cut)\n", figures.states,
                options.random_states);
    std::printf("start-ups cut in turn: %zu power cuts, %zu states started over\n",
                figures.restart_cut_points, figures.restart_states);
    std::printf("memos lost: %zu\n", figures.memos_lost);
    std::printf("descriptions lost: %zu\n", figures.descriptions_lost);
    std::printf("damaged index files: %zu\n", figures.damaged_index);
    std::printf("index and memo files disagreeing: %zu\n", figures.index_mismatch);
    std::printf("settings values lost: %zu\n", figures.settings_lost);
    std::printf("start-ups that showed an error: %zu\n", figures.start_failures);
    for (const std::string& finding : figures.findings)
      std::printf("  %s\n", finding.c_str());
    const bool clean = figures.memos_lost + figures.descriptions_lost + figures.damaged_index +
                           figures.index_mismatch + figures.settings_lost +
                           figures.start_failures ==
                       0;
    return clean ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "powercut_explorer: %s\n", e.what());
    return 2;
  }
}
