#pragma once
// A folder watched through QFileSystemWatcher: inotify on Linux, so nothing is polled and an idle
// program is not woken.

#include <QFileSystemWatcher>

#include "app/FolderWatch.h"

namespace parlotine {

class QtFolderWatch : public FolderWatch {
 public:
  bool Watch(const std::string& dir, std::function<void()> changed) override;
  void WatchFiles(const std::vector<std::string>& paths) override;

 private:
  QFileSystemWatcher watcher_;
  std::function<void()> changed_;
};

}  // namespace parlotine
