// The look tests run on Qt's offscreen platform at the scale ctest gives (QT_SCALE_FACTOR), with
// home and XDG folders in a scratch folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string pattern =
      (std::filesystem::temp_directory_path() / "parlotine-look-test.XXXXXX").string();
  const std::string scratch = mkdtemp(pattern.data());
  for (const char* name : {"home", "config", "data", "runtime"})
    std::filesystem::create_directory(scratch + "/" + name);
  std::filesystem::permissions(scratch + "/runtime", std::filesystem::perms::owner_all);
  setenv("HOME", (scratch + "/home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (scratch + "/runtime").c_str(), 1);

  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
