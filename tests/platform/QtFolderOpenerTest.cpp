// "Open memo folder" through the desktop's own handler: Qt hands the folder to xdg-open, which
// starts the file manager the desktop names for folders (here a stand-in that notes what it got).

#include "platform/QtFolderOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>

#include "DesktopSupport.h"
#include "app/FolderOpener.h"
#include "store/Failure.h"

namespace parlotine::testing {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(QtFolderOpener, TheDesktopsFileManagerGetsTheFolder) {
  if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    GTEST_SKIP() << "xdg-open is not installed (scripts/setup installs xdg-utils)";
  // The test's main points both into a scratch folder.
  const char* data_home = getenv("XDG_DATA_HOME");
  const char* config_home = getenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(data_home != nullptr && config_home != nullptr);
  const fs::path data = data_home;
  const fs::path config = config_home;
  const fs::path noted = data / "opened.txt";
  const fs::path manager = data / "file-manager.sh";
  Write(manager, "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted.string() + "'\n");
  fs::permissions(manager, fs::perms::owner_all);
  Write(data / "applications/parlotine-test-files.desktop",
        "[Desktop Entry]\nType=Application\nName=Test files\nExec=" + manager.string() +
            " %U\nMimeType=inode/directory;\n");
  Write(config / "mimeapps.list",
        "[Default Applications]\ninode/directory=parlotine-test-files.desktop\n");
  const fs::path folder = data / "parlotine memos";
  fs::create_directories(folder);

  QtFolderOpener opener;
  ASSERT_TRUE(opener.Open(folder.string()));
  QString got;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QFile file(QString::fromStdString(noted.string()));
        if (!file.open(QIODevice::ReadOnly)) return false;
        got = QString::fromUtf8(file.readAll());
        return !got.isEmpty();
      },
      10000))
      << "the file manager was not started";
  // A path or a file URL, as the desktop's handler passes it on.
  const QString path = got.startsWith(QStringLiteral("file:")) ? QUrl(got).toLocalFile() : got;
  EXPECT_EQ(path.toStdString(), folder.string());
}

TEST(QtFolderOpener, WithoutAHandlerForFoldersItSaysSo) {
  if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
  const char* old_path = getenv("PATH");
  const std::string path = old_path != nullptr ? old_path : "";
  // No xdg-open, nor any other launcher Qt knows.
  setenv("PATH", "/nonexistent", 1);
  QtFolderOpener opener;
  const bool opened = opener.Open("/tmp");
  bool told = false;
  try {
    OpenMemoFolder("/tmp", opener);
  } catch (const Failure& failure) {
    told = std::string(failure.what()).find("/tmp") != std::string::npos;
  }
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(told) << "no failure that names the folder";
}

}  // namespace
}  // namespace parlotine::testing
