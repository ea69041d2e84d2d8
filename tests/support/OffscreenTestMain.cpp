// The window tests run on Qt's offscreen platform, in a scratch home with XDG folders of its own,
// so no test needs a display or touches the user's files.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "support/ScratchDir.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  parlotine::testing::ScratchDir home;
  for (const char* folder : {"config", "data", "runtime"}) {
    std::filesystem::create_directories(home / folder);
  }
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
  setenv("HOME", home.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);

  QApplication app(argc, argv);
  QApplication::setApplicationName("Parlotine");
  // A test closes windows; that must not end the test run.
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
