#pragma once
// A trace of every file operation this process makes under one folder, as FileCalls.cpp sees
// them: the record a power cut is replayed from.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace parlotine::testing {

struct FileEvent {
  enum class Kind { kOpen, kWrite, kTruncate, kSync, kClose, kRename, kLink, kUnlink, kMkdir };
  explicit FileEvent(Kind of, int on = -1, std::string at = {}, std::string to_name = {})
      : kind(of), fd(on), path(std::move(at)), to(std::move(to_name)) {}
  Kind kind;
  int fd = -1;
  // Paths relative to the traced folder, "" for the folder itself.
  std::string path;
  std::string to;  // the new name of a rename or link
  bool create = false, truncate = false;
  std::uint64_t offset = 0;  // of a write; the length of a truncate
  std::string data;          // the bytes a write stored
};

// Starts tracing under root, an absolute path without links in it; the trace starts empty.
void StartFileTrace(const std::string& root);
// Stops tracing; the events so far stay.
void StopFileTrace();
const std::vector<FileEvent>& TracedEvents();
// A name for an event, such as "rename data/.DPHONE.DAT.x1Yz2Q data/DPHONE.DAT".
std::string Describe(const FileEvent& event);

}  // namespace parlotine::testing
