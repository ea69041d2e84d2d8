/*
 * Calls one callback when the watched folder or one of a set of files changes. Watch drops the
 * file set with the old folder, so WatchFiles has to follow it.
 */
#include "platform/QtFolderWatch.h"

#include <QFile>

namespace parlotine {

bool QtFolderWatch::Watch(const std::string& dir, std::function<void()> changed) {
  // Otherwise a second Watch would leave two connections, and one change would call changed_
  // twice.
  QObject::disconnect(&watcher_, &QFileSystemWatcher::directoryChanged, nullptr, nullptr);
  QObject::disconnect(&watcher_, &QFileSystemWatcher::fileChanged, nullptr, nullptr);
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  changed_ = std::move(changed);
  // An empty dir ends the old watch and starts none.
  if (dir.empty() || !watcher_.addPath(QFile::decodeName(dir.c_str()))) return false;
  const auto tell = [this](const QString&) {
    if (changed_) changed_();
  };
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_, tell);
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_, tell);
  return true;
}

void QtFolderWatch::WatchFiles(const std::vector<std::string>& paths) {
  QStringList wanted;
  for (const std::string& path : paths)
    wanted << QFile::decodeName(path.c_str());
  // With a and b watched, b and c wanted: a goes, c comes, b stays watched throughout.
  QStringList gone;
  for (const QString& file : watcher_.files()) {
    if (!wanted.contains(file)) gone << file;
  }
  if (!gone.isEmpty()) watcher_.removePaths(gone);
  QStringList added;
  for (const QString& file : wanted) {
    // Qt stops watching a file once it is deleted or renamed over, so passing the same path again
    // renews its watch.
    if (!watcher_.files().contains(file)) added << file;
  }
  if (!added.isEmpty()) watcher_.addPaths(added);
}

}  // namespace parlotine
