#pragma once
// Word of changes to a folder's entries (a file added, removed or renamed), as they happen.

#include <functional>
#include <string>

namespace parlotine {

class FolderWatch {
 public:
  virtual ~FolderWatch() = default;
  // Calls changed, on the program's own thread, after each change to the entries of dir; false
  // when dir cannot be watched.
  virtual bool Watch(const std::string& dir, std::function<void()> changed) = 0;
};

}  // namespace parlotine
