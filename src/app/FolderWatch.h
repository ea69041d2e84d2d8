#pragma once
// Word of changes to a folder's entries (a file added, removed or renamed), and of writes to some
// of its files, as they happen.

#include <functional>
#include <string>
#include <vector>

namespace parlotine {

class FolderWatch {
 public:
  virtual ~FolderWatch() = default;
  // Calls changed, on the program's own thread, after each change to the entries of dir; false
  // when dir cannot be watched.
  virtual bool Watch(const std::string& dir, std::function<void()> changed) = 0;
  // Calls changed after each write to these files of dir as well, in place of those named before.
  virtual void WatchFiles(const std::vector<std::string>& paths) = 0;
};

}  // namespace parlotine
