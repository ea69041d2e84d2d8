#pragma once
// A model of a disk under a power cut, replayed from a file trace: each file has the bytes it
// holds now and the bytes flushed to disk, each folder the names it holds now and those flushed.
// A cut keeps what was flushed and, of what was not, any part: unflushed writes may be lost,
// torn at a sector or left as garbage, and a folder's unflushed names may keep any leading run of
// the changes made to them, in order.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "powercut/FileTrace.h"

namespace parlotine::testing {

// The files and folders under a folder, as paths relative to it; a file with several names (hard
// links) is one entry.
struct DiskState {
  struct File {
    std::vector<std::string> names;  // sorted
    std::string bytes;
    bool operator==(const File&) const = default;
  };
  std::vector<std::string> folders;  // sorted
  std::vector<File> files;           // sorted by first name
  bool operator==(const DiskState&) const = default;
  // Every name and byte, in one string: two states are alike exactly when these are.
  std::string Key() const;
};

// What a cut keeps of what was not flushed.
enum class CutKeeps {
  kFlushedOnly,   // nothing unflushed: the worst case of every file system
  kNamesNotData,  // every name change, no unflushed byte: the classic rename-before-data case
  kDataNotNames,  // every byte written, no unflushed name change
  kEverything,    // all of it, as a crash of the program alone leaves
  kRandomPart,    // a random part of each
};

class DiskModel {
 public:
  // The folder as state has it, all of it flushed.
  static DiskModel FromState(const DiskState& state);
  // Replays one traced operation. Raises std::runtime_error when the trace does not fit the
  // model (an operation on a name that is not there): the trace missed a call.
  void Apply(const FileEvent& event);
  // The folder as the program sees it now.
  DiskState Current() const;
  // The folder after a power cut now.
  DiskState AfterCut(CutKeeps keeps, std::mt19937& random) const;
  // Whether anything is unflushed, so a cut can give more than one state.
  bool HasUnflushed() const;

 private:
  struct DataChange {
    bool truncate = false;
    std::uint64_t offset = 0;  // or the length a truncate leaves
    std::string data;
  };
  struct NameChange {
    std::vector<std::pair<std::string, int>> names;  // node, or -1 for a name removed
  };
  struct Node {
    bool folder = false;
    std::string bytes, flushed_bytes;
    std::vector<DataChange> unflushed_data;
    std::map<std::string, int> names, flushed_names;
    std::vector<NameChange> unflushed_names;
  };

  int Lookup(const std::string& path) const;  // -1 when there is none
  // The folder node that holds path, and its last part.
  std::pair<int, std::string> Parent(const std::string& path) const;
  int NewNode(bool folder);
  void ChangeNames(int folder, NameChange change);
  static void ApplyData(std::string& bytes, const DataChange& change);
  std::string CutBytes(const Node& node, CutKeeps keeps, std::mt19937& random) const;

  std::vector<Node> nodes_;  // the root is node 0
  std::map<int, int> fds_;
};

// The folder's content on disk now.
DiskState ReadFolder(const std::string& root);
// Empties root and fills it with state.
void WriteFolder(const std::string& root, const DiskState& state);

}  // namespace parlotine::testing
