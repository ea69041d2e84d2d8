/*
 * Checks the desktop entry that starts the program at login: where it lives, which command it
 * runs, and how it is added, found and removed. The tests take the path from AutostartEntryPath,
 * which follows the environment, and hand it to the three calls that work on the file; the command
 * is built apart, from a program path and a search path. Files are laid out through the fixture's
 * helpers, and failures are checked by the full text of the Failure thrown. The last test puts
 * foreign things under the entry's name and compares inode, mode and a snapshot of a second folder
 * around each call.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/AutostartEntry.h"
#include "store/Failure.h"

namespace parlotine {
namespace {

using AutostartEntryTest = testing::StoreTest;

TEST_F(AutostartEntryTest, LivesInTheAutostartFolderOfTheConfigHome) {
  EXPECT_EQ(AutostartEntryPath(), Path("config/autostart/parlotine.desktop"));
  // Without this variable the path falls back to .config under the home folder, so both ways of
  // finding the config home are covered.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(AutostartEntryPath(), Path("home/.config/autostart/parlotine.desktop"));
}

// The entry names the program bare only where the login's search path finds this very file under
// that name; elsewhere (~/.local/bin before the next login, a build folder) by its path, which
// the desktop's autostart and systemd's generator can run at once.
TEST_F(AutostartEntryTest, NamesTheProgramBareOnlyWhereTheSearchPathFindsThisVeryFile) {
  // Each program gets the same file name and the execute bit, so only the folder tells the
  // candidates apart.
  const auto program_in = [&](const std::string& dir) {
    std::filesystem::create_directories(Path(dir));
    Put(dir + "/parlotine", "#!/bin/sh\n");
    chmod(Path(dir + "/parlotine").c_str(), 0755);
    return Path(dir + "/parlotine");
  };
  const std::string installed = program_in("bin");
  const std::string other = program_in("other");
  const std::string spaced = program_in("odd dir");
  const std::string bin = Path("bin"), elsewhere = Path("other");
  // In the second row the search path is other, then bin: looking up the bare name would hit
  // other/parlotine first and start a different file, so the full path is expected.
  const struct {
    const char* name;
    std::string program;
    std::string search_path;
    std::string command;
  } rows[] = {
      {"on the path", installed, "/nonexistent:" + bin, "parlotine"},
      {"the path finds another first", installed, elsewhere + ":" + bin, installed},
      {"not on the path", installed, "/usr/bin:/bin", installed},
      {"no path at all", installed, "", installed},
      {"a relative folder is no login's", installed, "bin", installed},
      {"a space is quoted", spaced, "/usr/bin", "\"" + spaced + "\""},
  };
  // "bin" stands for a folder relative to where the program was started: here.
  const std::string was = std::filesystem::current_path();
  // From here the relative "bin" really leads to the installed program. Elsewhere that row would
  // pass merely because no such folder exists.
  std::filesystem::current_path(Path(""));
  for (const auto& row : rows) {
    EXPECT_EQ(AutostartCommand(row.program, row.search_path.c_str()), row.command) << row.name;
  }
  // The working directory belongs to the whole process, so it is put back for later tests. A
  // failed EXPECT_EQ in the loop carries on and still gets here.
  std::filesystem::current_path(was);
  EXPECT_EQ(AutostartCommand(installed, nullptr), installed) << "PATH unset";
  // Two rounds of escaping: a quote becomes \" and then \\", while one backslash becomes two and
  // then four. The C++ literal doubles every backslash once again.
  EXPECT_EQ(AutostartCommand("/a \"quoted\" $HOME `x` \\ b/parlotine", "/usr/bin"),
            "\"/a \\\\\"quoted\\\\\" \\\\$HOME \\\\`x\\\\` \\\\\\\\ b/parlotine\"")
      << "reserved characters escaped within the quotes, and the backslashes once more";
  // The newlines at both ends pin the whole line, and the closing quote must come before
  // --minimized, or the option would become part of the program's name.
  EXPECT_NE(AutostartEntryText(AutostartCommand(spaced, "/usr/bin"))
                .find("\nExec=\"" + spaced + "\" --minimized\n"),
            std::string::npos);
}

TEST_F(AutostartEntryTest, AddWritesTheEntryWithItsFolderAndRemoveTakesItAway) {
  const std::string path = AutostartEntryPath();
  EXPECT_FALSE(HasAutostartEntry(path));
  AddAutostartEntry(path, "parlotine");
  ASSERT_TRUE(HasAutostartEntry(path));
  const std::string text = Get("config/autostart/parlotine.desktop");
  EXPECT_EQ(text, AutostartEntryText("parlotine"));
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0U);
  EXPECT_NE(text.find("\nExec=parlotine --minimized\n"), std::string::npos);
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  EXPECT_EQ(Names("config/autostart"), std::set<std::string>{"parlotine.desktop"})
      << "no temporary left";

  RemoveAutostartEntry(path);
  EXPECT_FALSE(HasAutostartEntry(path));
  RemoveAutostartEntry(path);  // already gone: nothing to do
  EXPECT_TRUE(Names("config/autostart").empty());
}

TEST_F(AutostartEntryTest, AnEntryTheUserEditedIsKept) {
  std::filesystem::create_directories(Path("config/autostart"));
  // The extra -x makes the text differ from what would be written. The entry still counts as
  // present, and adding returns without an error or a rewrite.
  Put("config/autostart/parlotine.desktop", "[Desktop Entry]\nExec=parlotine --minimized -x\n");
  EXPECT_TRUE(HasAutostartEntry(AutostartEntryPath()));
  AddAutostartEntry(AutostartEntryPath(), "parlotine");
  EXPECT_EQ(Get("config/autostart/parlotine.desktop"),
            "[Desktop Entry]\nExec=parlotine --minimized -x\n");
}

TEST_F(AutostartEntryTest, FailuresNameTheEntryAndTheReason) {
  // A file where the folder must be fails even for root.
  std::filesystem::create_directories(Path("config"));
  Put("config/autostart", "");
  const std::string path = AutostartEntryPath();
  try {
    AddAutostartEntry(path, "parlotine");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "Unable to write the autostart entry " + path + ": Invalid filename");
  }
  // With a plain file in place of the folder, the lookup fails on a path component; that must read
  // as no entry, not as an error.
  EXPECT_FALSE(HasAutostartEntry(path));
  try {
    RemoveAutostartEntry(path);
  } catch (const Failure& failure) {
    ADD_FAILURE() << "a missing entry is no failure: " << failure.what();
  }

  std::filesystem::remove(Path("config/autostart"));
  // The entry has to be written before the folder is locked, since creating a name needs write
  // permission on the folder; so does removing one, which is what fails below.
  AddAutostartEntry(path, "parlotine");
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

// The files under a folder, links and all, with their bytes: a victim folder whose files must
// stay as they were.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::string what;
    // Links are tested first because is_regular_file follows them: a link to a file would
    // otherwise be recorded as that file's bytes.
    if (entry.is_symlink()) {
      what = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      what.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The key is the path below dir, such as "/parlotine.desktop". A folder is recorded with an
    // empty text.
    files[entry.path().string().substr(dir.size())] = what;
  }
  return files;
}

// Only a plain file of the user's own under the entry's name is the entry: the box shows it
// ticked, clearing it removes it. Anything else there (a link, wherever it leads, a named pipe, a
// folder, another user's file) is left as it is, and both ticking and clearing the box say what
// it is; nothing is written through a link, and the victim folder stays as it was.
TEST_F(AutostartEntryTest, AnythingButAnEntryOfOursUnderItsNameIsLeftAloneAndNamed) {
  // One thing found under the entry's name; kind is the wording the error message must use for it.
  struct Row {
    const char* name;
    // Puts it under path; false: this system cannot have it.
    std::function<bool(const std::string& path, const std::string& victim)> before;
    std::string kind;
  };
  // The pipe also catches code that opens before it looks: a plain blocking open for reading would
  // wait for a writer and hang the test.
  const Row rows[] = {
      {"a link to the user's file",
       [](auto& path, auto& victim) {
         std::filesystem::create_symlink(victim + "/parlotine.desktop", path);
         return true;
       },
       "a symbolic link"},
      {"a link that leads nowhere",
       [](auto& path, auto& victim) {
         // The target does not exist, so a write that followed the link would create new.desktop
         // in the victim folder, which is checked for below.
         std::filesystem::create_symlink(victim + "/new.desktop", path);
         return true;
       },
       "a symbolic link"},
      {"a link to a folder",
       [](auto& path, auto& victim) {
         std::filesystem::create_directory_symlink(victim, path);
         return true;
       },
       "a symbolic link"},
      {"a named pipe", [](auto& path, auto&) { return mkfifo(path.c_str(), 0644) == 0; },
       "a named pipe"},
      {"an empty folder", [](auto& path, auto&) { return std::filesystem::create_directory(path); },
       "a folder"},
      {"another user's file",
       [](auto& path, auto&) {
         std::ofstream(path) << "[Desktop Entry]\nExec=someone-else\n";
         // Giving a file away needs root, so for other users the first test already yields false
         // and the row is skipped.
         return geteuid() == 0 && lchown(path.c_str(), 65534, 65534) == 0;
       },
       "a file of another user"},
  };
  const std::string path = AutostartEntryPath();
  const std::string victim = Path("victim");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::error_code ignored;
    // Clears the previous row's leftovers, including a row that was skipped halfway. remove_all
    // deletes a link itself, not what it leads to.
    std::filesystem::remove_all(Path("config"), ignored);
    std::filesystem::remove_all(victim, ignored);
    std::filesystem::create_directories(Path("config/autostart"));
    std::filesystem::create_directories(victim);
    Put("victim/parlotine.desktop", "[Desktop Entry]\nExec=the-users-own\n");
    // A skipped row only moves on to the next; GTEST_SKIP would end the whole test.
    if (!row.before(path, victim)) {
      std::printf("SKIPPED PART: %s: this system cannot have it (not root)\n", row.name);
      continue;
    }
    const auto victim_before = Snapshot(victim);
    struct stat before {};
    // lstat looks at the link itself; stat would report its target, and would fail for the link
    // that leads nowhere.
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    const std::string told = "The autostart entry " + path + " is " + row.kind +
                             ", not a file Parlotine wrote, so it is left as it is.";

    EXPECT_FALSE(HasAutostartEntry(path)) << "shown ticked";
    // Adding and removing run in turn on the same object, and both must refuse with the same
    // message.
    for (const auto& [what, store] :
         {std::pair<const char*, std::function<void(const std::string&)>>{
              "ticked", [](const std::string& at) { AddAutostartEntry(at, "parlotine"); }},
          std::pair<const char*, std::function<void(const std::string&)>>{"cleared",
                                                                          &RemoveAutostartEntry}}) {
      try {
        store(path);
        ADD_FAILURE() << what << ": no failure";
      } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), told) << what;
      }
      struct stat after {};
      ASSERT_EQ(lstat(path.c_str(), &after), 0) << what << ": it went";
      // A new file renamed over the name would bring another inode, even if the name looked
      // untouched.
      EXPECT_EQ(after.st_ino, before.st_ino) << what << ": it was replaced";
      EXPECT_EQ(after.st_mode, before.st_mode) << what;
      EXPECT_EQ(Snapshot(victim), victim_before) << what << ": the victim folder changed";
      EXPECT_FALSE(std::filesystem::exists(victim + "/new.desktop")) << what;
      EXPECT_EQ(Names("config/autostart"), std::set<std::string>{"parlotine.desktop"})
          << what << ": a temporary was left";
    }
  }
}

}  // namespace
}  // namespace parlotine
