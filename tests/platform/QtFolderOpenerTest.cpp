// "Open memo folder" through the desktop's own handler: the real xdg-open gets the folder and
// starts the file manager the desktop names for folders (here a stand-in that notes what it got),
// or finds none, which is told later, from the event loop.

#include "platform/QtFolderOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DesktopSupport.h"
#include "app/FolderOpener.h"
#include "store/Failure.h"
#include "support/FakeMessageBoxes.h"

namespace parlotine::testing {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessageBoxes;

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
  int late_failures = 0;
  opener.OnLateFailure([&](const std::string&) { ++late_failures; });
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
  // xdg-open ends with the stand-in, content.
  ASSERT_TRUE(RunQueuedCalls());
  QTest::qWait(200);
  EXPECT_EQ(late_failures, 0);
}

// Sets environment variables for the life of the object, and puts the old values back.
class Environment {
 public:
  void Set(const char* name, const std::string& value) {
    Keep(name);
    setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Keep(name);
    unsetenv(name);
  }
  ~Environment() {
    for (const auto& [name, value] : kept_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Keep(const char* name) {
    const char* value = getenv(name);
    kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

TEST(QtFolderOpener, WhenTheDesktopsHandlerFindsNoProgramForFoldersTheErrorBoxSaysSo) {
  if (const std::string why = WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    GTEST_SKIP() << "xdg-open is not installed (scripts/setup installs xdg-utils)";
  // A desktop that names no program for folders: scratch XDG folders with no handlers, no
  // desktop of its own for xdg-open to ask, and no web browser to fall back on.
  const char* data_home = getenv("XDG_DATA_HOME");
  ASSERT_TRUE(data_home != nullptr);
  const fs::path scratch = fs::path(data_home) / "no-handlers";
  for (const char* name : {"data", "config", "data-dirs", "config-dirs", "parlotine memos"})
    fs::create_directories(scratch / name);
  Environment environment;
  environment.Set("XDG_DATA_HOME", (scratch / "data").string());
  environment.Set("XDG_CONFIG_HOME", (scratch / "config").string());
  environment.Set("XDG_DATA_DIRS", (scratch / "data-dirs").string());
  environment.Set("XDG_CONFIG_DIRS", (scratch / "config-dirs").string());
  environment.Set("BROWSER", (scratch / "no-browser").string());
  environment.Unset("XDG_CURRENT_DESKTOP");
  environment.Unset("DESKTOP_SESSION");
  const std::string folder = (scratch / "parlotine memos").string();

  QtFolderOpener opener;
  FakeMessageBoxes boxes;
  TellLateFolderFailures(opener, boxes);
  OpenMemoFolder(folder, opener);
  EXPECT_TRUE(boxes.shown.empty()) << "told inside the call";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 20000))
      << "xdg-open's failure was not told";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "error");
  EXPECT_EQ(boxes.shown[0].text, "Cannot open the memo folder " + folder +
                                     " in a file manager: the desktop has none for folders.");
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
