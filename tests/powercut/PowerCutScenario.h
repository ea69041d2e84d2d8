#pragma once
// The commands a power cut is tried during, run once with their file operations traced, and what
// must survive a cut at each point of them.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "powercut/DiskModel.h"
#include "powercut/FileTrace.h"

namespace parlotine::testing {

// What a start after a cut must find, from one point of the trace on.
struct Survivors {
  struct Memo {
    std::string samples;
    std::set<std::string> descriptions;  // any of these
  };
  std::vector<Memo> listed;          // in the index, with their samples in their files
  std::vector<std::string> kept;     // samples that must lie in some file of the data directory
  std::vector<std::string> dropped;  // samples of erased memos, which the index must not list
  std::string recorded;              // samples flushed of a recording under way: listed as a memo
  std::set<std::string> hotkeys;     // the settings' hotkey, any of these
};

struct TracedScenario {
  std::string name;
  DiskState start;  // the folder before the first operation, all flushed
  std::vector<FileEvent> events;
  // From events[at] on (after `at` operations) the survivors are these, until the next one.
  std::vector<std::pair<std::size_t, Survivors>> marks;
  std::string settings_file, data_dir;  // inside root
};

// Runs the scenario in root (an empty folder) with memos stored before it (at most 98), or from
// a first start in an empty data directory when memos is 0. Raises std::runtime_error when the
// trace replayed in the model does not give the folder as it is on disk at the end.
TracedScenario RunScenario(const std::string& root, int memos);

// The samples of a wave file; empty when it is none.
std::string SamplesOf(const std::string& path);

}  // namespace parlotine::testing
