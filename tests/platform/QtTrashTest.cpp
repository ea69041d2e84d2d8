// The erased memo in the desktop's real trash: the freedesktop trash under XDG_DATA_HOME, as file
// managers show it and restore from it.
#include "platform/QtTrash.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/ScratchDir.h"

namespace parlotine {
namespace {

TEST(QtTrash, MovesTheFileIntoTheFreedesktopTrashWithItsInfo) {
  testing::ScratchDir dir;
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  std::filesystem::create_directories(dir / "data/parlotine");
  const std::string memo = dir / "data/parlotine/Call the bank - 09:05 - 3 Mar 2004.wav";
  testing::ScratchDir::WriteTo(memo, "sound");
  QtTrash trash;
  ASSERT_TRUE(trash.MoveToTrash(memo));
  EXPECT_FALSE(std::filesystem::exists(memo));
  const std::string in_trash = dir / "data/Trash/files/Call the bank - 09:05 - 3 Mar 2004.wav";
  EXPECT_EQ(testing::ScratchDir::ReadFrom(in_trash), "sound");
  const std::string info = testing::ScratchDir::ReadFrom(
      dir / "data/Trash/info/Call the bank - 09:05 - 3 Mar 2004.wav.trashinfo");
  EXPECT_NE(info.find("[Trash Info]"), std::string::npos) << info;
  EXPECT_NE(info.find("Path="), std::string::npos) << "where it can be restored to";
  // A second memo of the same name never overwrites the first.
  testing::ScratchDir::WriteTo(memo, "another");
  ASSERT_TRUE(trash.MoveToTrash(memo));
  EXPECT_EQ(testing::ScratchDir::ReadFrom(in_trash), "sound");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "data/Trash/files"),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(QtTrash, AFileThatIsNotThereIsRefused) {
  testing::ScratchDir dir;
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  EXPECT_FALSE(QtTrash().MoveToTrash(dir / "missing.wav"));
}

}  // namespace
}  // namespace parlotine
