#pragma once
// The power-cut explorer: runs a scenario of commands with every file operation traced, then,
// for each point of the trace, cuts the power there, starts Parlotine over what the disk kept and
// checks that nothing stored was lost.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace parlotine::testing {

struct PowerCutOptions {
  // Random states tried at each cut point, beyond the four fixed ones.
  int random_states = 2;
  std::uint32_t seed = 1;
  // The start-up over every so many of the states is cut again at each of its own operations;
  // 0 for none.
  int restart_cuts_every = 4;
  // One scenario for each: the memos stored before it, 0 for a first start in an empty data
  // directory.
  std::vector<int> stored_memos = {3, 0};
};

struct PowerCutFigures {
  std::size_t operations = 0;          // traced file operations
  std::size_t cut_points = 0;          // points the power was cut at
  std::size_t states = 0;              // distinct disk states Parlotine was started over
  std::size_t restart_cut_points = 0;  // cuts of a start-up over what a cut left, at its writes
  std::size_t restart_states = 0;      // and the states started over after them
  std::size_t memos_lost = 0;          // a memo stored before the cut, missing or without its audio
  std::size_t descriptions_lost = 0;
  std::size_t damaged_index = 0;      // states whose index was not 198 well-formed lines
  std::size_t index_mismatch = 0;     // index and memo files that do not agree
  std::size_t settings_lost = 0;      // a settings file that lost a value written before the cut
  std::size_t start_failures = 0;     // start-ups that showed an error
  std::vector<std::string> findings;  // the first few, each with the cut that gave it
  PowerCutFigures& operator+=(const PowerCutFigures& other);
};

// Runs the scenarios chosen and the start-ups after every cut. Raises std::runtime_error when the
// trace does not account for what is on disk at the end.
PowerCutFigures ExplorePowerCuts(const PowerCutOptions& options);

}  // namespace parlotine::testing
