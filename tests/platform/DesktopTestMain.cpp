// The main of the tests of the real tray and keyboard: a scratch home, the application named as
// the program names itself, and Qt on the test desktop's X display (offscreen without one, where
// the tests skip).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "DesktopSupport.h"

int main(int argc, char** argv) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "parlotine-tray-test.XXXXXX").string();
  const std::string scratch = mkdtemp(pattern.data());
  for (const char* name : {"home", "config", "data"})
    std::filesystem::create_directory(scratch + "/" + name);
  setenv("HOME", (scratch + "/home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
  const char* display = getenv("DISPLAY");
  if (display && *display) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A desktop started just now (a nested one) may still be starting its window manager.
    parlotine::testing::WaitForWindowManager();
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }

  ::testing::InitGoogleTest(&argc, argv);
  int status;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlotine"));
    QApplication::setQuitOnLastWindowClosed(false);
    status = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
