// The data folder's watch, through the real inotify: a file that appears is told of, and a write
// to a file asked for is told of too.
#include "platform/QtFolderWatch.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <fstream>
#include <string>

#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using testing::ScratchDir;

// Runs the event loop until the watch has told of a change; false when none came in a long while
// (a watchdog: a working watch tells within milliseconds).
bool Told(int& changes, int before) {
  QDeadlineTimer watchdog(20000);
  while (changes == before && !watchdog.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  return changes != before;
}

TEST(QtFolderWatch, TellsOfNewEntriesAndOfWritesToTheFilesAskedFor) {
  int argc = 1;
  char name[] = "folder_watch_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  ScratchDir dir;
  QtFolderWatch watch;
  int changes = 0;
  ASSERT_TRUE(watch.Watch(dir.Path(), [&] { ++changes; }));

  dir.Write("restored.wav", "");
  ASSERT_TRUE(Told(changes, 0)) << "a new entry";

  // A write to a file already there changes no entry: told only for a file asked for.
  watch.WatchFiles({dir / "restored.wav"});
  QCoreApplication::processEvents();
  const int before = changes;
  std::ofstream(dir / "restored.wav", std::ios::app) << "RIFF";
  EXPECT_TRUE(Told(changes, before)) << "a write to a file asked for";

  EXPECT_FALSE(watch.Watch(dir / "missing", [] {}));
}

}  // namespace
}  // namespace parlotine
