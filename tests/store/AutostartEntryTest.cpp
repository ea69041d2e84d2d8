/*
 * Checks the autostart entry on real files in a scratch folder: its path follows the environment,
 * adding creates it, removing deletes it, and failures carry the path and a reason. The path is
 * worked out first and then handed to the calls that add, look for or remove the entry.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/AutostartEntry.h"

namespace parlotine {
namespace {

using AutostartEntryTest = testing::StoreTest;

TEST_F(AutostartEntryTest, LivesInTheAutostartFolderOfTheConfigHome) {
  EXPECT_EQ(AutostartEntryPath(), Path("config/autostart/parlotine.desktop"));
  // The path is worked out anew at each call, so unsetting the variable moves it to .config under
  // the home folder at once.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(AutostartEntryPath(), Path("home/.config/autostart/parlotine.desktop"));
}

TEST_F(AutostartEntryTest, AddWritesTheEntryWithItsFolderAndRemoveTakesItAway) {
  const std::string path = AutostartEntryPath();
  EXPECT_FALSE(HasAutostartEntry(path));
  AddAutostartEntry(path);
  ASSERT_TRUE(HasAutostartEntry(path));
  const std::string text = Get("config/autostart/parlotine.desktop");
  EXPECT_EQ(text, AutostartEntryText());
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0U);
  // Equality with AutostartEntryText alone would accept any text that function gave, so the lines
  // that matter are also spelled out; the newlines around them demand whole lines.
  EXPECT_NE(text.find("\nExec=parlotine --minimized\n"), std::string::npos);
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  EXPECT_EQ(Names("config/autostart"), std::set<std::string>{"parlotine.desktop"})
      << "no temporary left";

  RemoveAutostartEntry(path);
  EXPECT_FALSE(HasAutostartEntry(path));
  RemoveAutostartEntry(path);  // already gone: nothing to do
  // Only the entry goes; its folder stays, now empty.
  EXPECT_TRUE(Names("config/autostart").empty());
}

TEST_F(AutostartEntryTest, AnEntryTheUserEditedIsKept) {
  std::filesystem::create_directories(Path("config/autostart"));
  Put("config/autostart/parlotine.desktop", "[Desktop Entry]\nExec=parlotine --minimized -x\n");
  EXPECT_TRUE(HasAutostartEntry(AutostartEntryPath()));
  // An existing file counts as the entry whatever it holds, so adding leaves the extra "-x" in
  // place.
  AddAutostartEntry(AutostartEntryPath());
  EXPECT_EQ(Get("config/autostart/parlotine.desktop"),
            "[Desktop Entry]\nExec=parlotine --minimized -x\n");
}

TEST_F(AutostartEntryTest, FailuresNameTheEntryAndTheReason) {
  // A file where the folder must be fails even for root.
  std::filesystem::create_directories(Path("config"));
  Put("config/autostart", "");
  const std::string path = AutostartEntryPath();
  try {
    AddAutostartEntry(path);
    // Reached only when nothing was thrown, which would otherwise pass unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "Unable to write the autostart entry " + path + ": Invalid filename");
  }
  EXPECT_FALSE(HasAutostartEntry(path));
  // With a plain file in the folder's place the entry cannot exist, so removal has nothing to do
  // and must not throw.
  try {
    RemoveAutostartEntry(path);
  } catch (const Failure& failure) {
    ADD_FAILURE() << "a missing entry is no failure: " << failure.what();
  }

  // The blocking file has to go before the folder can be created under the same name.
  std::filesystem::remove(Path("config/autostart"));
  AddAutostartEntry(path);
  // Deleting a file needs write permission on its folder, so locking the folder is enough to make
  // removal fail.
  testing::ReadOnlyPath locked(Path("config/autostart"));
  if (!locked.Held()) GTEST_SKIP() << "SKIPPED PART: the folder cannot be made read-only here";
  try {
    RemoveAutostartEntry(path);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "Unable to remove the autostart entry " + path + ": File access denied");
  }
  EXPECT_TRUE(HasAutostartEntry(path));
}

}  // namespace
}  // namespace parlotine
