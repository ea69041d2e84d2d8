#include "platform/QtFolderWatch.h"

#include <QFile>

namespace parlotine {

bool QtFolderWatch::Watch(const std::string& dir, std::function<void()> changed) {
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  QObject::disconnect(&watcher_, &QFileSystemWatcher::directoryChanged, nullptr, nullptr);
  if (dir.empty() || !watcher_.addPath(QFile::decodeName(dir.c_str()))) return false;
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_,
                   [changed = std::move(changed)](const QString&) { changed(); });
  return true;
}

}  // namespace parlotine
