// The erased memo in the desktop's real trash, through GIO: the freedesktop trash under
// XDG_DATA_HOME, read back by the desktop's own tools (gio, trash-cli) as file managers read it,
// whatever state its folders are in.
#include "platform/GioTrash.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Adoption.h"
#include "store/ErasedMemos.h"
#include "store/FileOps.h"
#include "support/ScratchDir.h"
#include "support/WaveBytes.h"

namespace parlotine {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// GLib reads HOME and XDG_DATA_HOME once per process: every test here shares one scratch home,
// and each starts from an empty trash and data folder in it.
const ScratchDir& Home() {
  static const ScratchDir home;
  static const bool set = [] {
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    return true;
  }();
  (void)set;
  return home;
}

std::string DataHome() {
  return Home() / ".local/share";
}
std::string TrashDir() {
  return DataHome() + "/Trash";
}
std::string DataDir() {
  return DataHome() + "/parlotine";
}

// Every entry under the scratch home and what each holds, links as their targets; but for the
// cache folder, which GIO makes, empty, as it loads its modules.
std::map<std::string, std::string> Tree() {
  std::map<std::string, std::string> tree;
  for (auto it = fs::recursive_directory_iterator(Home().Path());
       it != fs::recursive_directory_iterator(); ++it) {
    const fs::file_status st = it->symlink_status();
    std::string what;
    if (fs::is_symlink(st)) {
      what = "-> " + fs::read_symlink(it->path()).string();
    } else if (fs::is_regular_file(st)) {
      what = ScratchDir::ReadFrom(it->path());
    } else if (fs::is_fifo(st)) {
      what = "fifo";
    } else {
      what = "folder";
    }
    if (it->path() != Home() / ".cache") tree[it->path().string()] = what;
  }
  return tree;
}

void Unmount(const std::string& path) {
  while (umount2(path.c_str(), MNT_DETACH) == 0) {
  }
}

class GioTrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Home();
    Reset();
    // Qt's trash made files/ and info/ in the working folder when the trash was broken.
    ASSERT_EQ(chdir(work.Path().c_str()), 0);
  }
  void TearDown() override {
    Reset();
    EXPECT_TRUE(fs::is_empty(work.Path())) << "something was written in the working folder";
    chdir("/");
  }
  static void Reset() {
    Unmount(TrashDir());
    Unmount(DataDir());
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(Home().Path(), ignored))
      chmod(entry.path().c_str(), 0700);
    fs::remove_all(TrashDir(), ignored);
    fs::remove_all(DataDir(), ignored);
    fs::remove_all(Home() / "elsewhere", ignored);
    fs::create_directories(DataDir());
  }
  // A memo under the name erase gives it, in the data folder.
  static std::string Memo(const std::string& name, const std::string& sound) {
    const std::string path = DataDir() + "/" + name + ".wav";
    ScratchDir::WriteTo(path, sound);
    return path;
  }
  ScratchDir work;
};

// What a command prints, run with the scratch home in a session bus of its own (gvfs's trash
// daemon looks at the home its bus gives it).
std::string RunTool(const std::string& command) {
  const std::string line = "HOME='" + Home().Path() + "' XDG_DATA_HOME='" + DataHome() +
                           "' dbus-run-session -- sh -c '" + command + "' 2>/dev/null";
  std::string out;
  // The tools are run as a user runs them, from a shell.
  FILE* pipe = popen(line.c_str(), "r");  // NOLINT(cert-env33-c)
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  pclose(pipe);
  return out;
}

// gio lists a path's bytes past ASCII as "\\xNN".
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\x") == 0 && i + 4 <= text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The trash URI gio lists for a file trashed from path; empty when it lists none.
std::string GioListed(const std::string& path) {
  const std::string list = RunTool("gio trash --list");
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find('\n', at);
    if (end == std::string::npos) end = list.size();
    const std::string line = list.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && Unescaped(line.substr(tab + 1)) == path)
      return line.substr(0, tab);
  }
  return {};
}

TEST_F(GioTrashTest, EachStateOfTheTrashFoldersTakesTheMemoOrRefusesIt) {
  const std::string trash = TrashDir();
  const std::string elsewhere = Home() / "elsewhere";
  const auto folder = [](const std::string& path) { fs::create_directories(path); };
  const auto file = [](const std::string& path) { ScratchDir::WriteTo(path, "not a folder"); };
  const auto fifo = [](const std::string& path) { mkfifo(path.c_str(), 0600); };
  const auto dangling = [&](const std::string& path) {
    symlink((elsewhere + "/not mounted").c_str(), path.c_str());
  };
  const struct Row {
    const char* name;
    std::function<void()> make;
    bool takes;
    std::string trashed_in;  // the trash folder that takes it
  } rows[] = {
      {"no trash yet", [] {}, true, trash},
      {"all three folders", [&] { folder(trash + "/files"), folder(trash + "/info"); }, true,
       trash},
      {"Trash a file", [&] { file(trash); }, false, {}},
      {"Trash a named pipe", [&] { fifo(trash); }, false, {}},
      {"Trash a link that leads nowhere", [&] { dangling(trash); }, false, {}},
      {"Trash a link to a folder",
       [&] {
         folder(elsewhere + "/Trash");
         symlink((elsewhere + "/Trash").c_str(), trash.c_str());
       },
       true, elsewhere + "/Trash"},
      {"files a file", [&] { folder(trash), file(trash + "/files"); }, false, {}},
      {"files a named pipe", [&] { folder(trash), fifo(trash + "/files"); }, false, {}},
      {"files a link that leads nowhere",
       [&] { folder(trash), dangling(trash + "/files"); },
       false,
       {}},
      {"info a file", [&] { folder(trash), file(trash + "/info"); }, false, {}},
      {"info a named pipe", [&] { folder(trash), fifo(trash + "/info"); }, false, {}},
      {"info a link that leads nowhere",
       [&] { folder(trash), dangling(trash + "/info"); },
       false,
       {}},
      {"info a named pipe under the memo's info name",
       [&] {
         folder(trash + "/files"), folder(trash + "/info");
         fifo(trash + "/info/Call - 09:05 - 3 Mar 2004.wav.trashinfo");
       },
       true, trash},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    row.make();
    const std::string memo = Memo("Call - 09:05 - 3 Mar 2004", "sound");
    const auto before = Tree();
    const Trash::Result result = GioTrash().MoveToTrash(memo);
    if (!row.takes) {
      EXPECT_FALSE(result.problem.empty());
      EXPECT_EQ(Tree(), before) << "nothing is written anywhere";
      EXPECT_EQ(ScratchDir::ReadFrom(memo), "sound");
      continue;
    }
    ASSERT_EQ(result.problem, "");
    EXPECT_FALSE(fs::exists(memo));
    const std::string name = BaseName(result.trashed);
    EXPECT_TRUE(fs::equivalent(result.trashed, row.trashed_in + "/files/" + name))
        << result.trashed;
    EXPECT_EQ(ScratchDir::ReadFrom(result.trashed), "sound");
    EXPECT_TRUE(name.ends_with(".wav")) << name;
    const std::string info = ScratchDir::ReadFrom(row.trashed_in + "/info/" + name + ".trashinfo");
    EXPECT_NE(info.find("[Trash Info]\nPath=" + DataDir() + "/"), std::string::npos) << info;
    // Nothing but the trash and its own file changed.
    for (const auto& [path, what] : Tree()) {
      if (path.starts_with(row.trashed_in) || path.starts_with(trash)) continue;
      EXPECT_EQ(before.count(path), 1U) << path << " was written";
    }
  }
}

// Two memos of the same description and minute: the second is numbered before its ".wav", in
// the trash as beside it, and neither takes the other's place, not even that of a file that is
// in files/ without its info.
TEST_F(GioTrashTest, ASecondMemoOfTheSameNameIsNumberedAndKeepsItsWav) {
  fs::create_directories(TrashDir() + "/files");
  fs::create_directories(TrashDir() + "/info");
  ScratchDir::WriteTo(TrashDir() + "/files/Call - 09:05 - 3 Mar 2004 (2).wav", "orphan");
  const Trash::Result first = GioTrash().MoveToTrash(Memo("Call - 09:05 - 3 Mar 2004", "one"));
  const Trash::Result second = GioTrash().MoveToTrash(Memo("Call - 09:05 - 3 Mar 2004", "two"));
  ASSERT_EQ(first.problem, "");
  ASSERT_EQ(second.problem, "");
  EXPECT_EQ(first.trashed, TrashDir() + "/files/Call - 09:05 - 3 Mar 2004.wav");
  EXPECT_EQ(second.trashed, TrashDir() + "/files/Call - 09:05 - 3 Mar 2004 (3).wav");
  EXPECT_EQ(ScratchDir::ReadFrom(first.trashed), "one");
  EXPECT_EQ(ScratchDir::ReadFrom(second.trashed), "two");
  EXPECT_EQ(ScratchDir::ReadFrom(TrashDir() + "/files/Call - 09:05 - 3 Mar 2004 (2).wav"),
            "orphan");
  // Restored, it comes back under the numbered name, which still reads as the memo.
  EXPECT_NE(ScratchDir::ReadFrom(TrashDir() + "/info/Call - 09:05 - 3 Mar 2004 (3).wav.trashinfo")
                .find("/parlotine/Call%20-%2009%3A05%20-%203%20Mar%202004%20%283%29.wav"),
            std::string::npos);
}

TEST_F(GioTrashTest, AFileThatIsNotThereIsRefused) {
  EXPECT_NE(GioTrash().MoveToTrash(DataDir() + "/missing.wav").problem, "");
}

// A trash on a file system of its own, read-only or not, and a data folder on one of its own,
// whose trash is then at the top of that file system.
TEST_F(GioTrashTest, ATrashOrADataFolderOnAFileSystemOfItsOwn) {
  fs::create_directories(TrashDir());
  if (mount("tmpfs", TrashDir().c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0)
    GTEST_SKIP() << "needs to mount a tmpfs (root): " << std::strerror(errno);
  fs::create_directories(TrashDir() + "/files");
  fs::create_directories(TrashDir() + "/info");
  std::string memo = Memo("Call - 09:05 - 3 Mar 2004", "sound");
  auto before = Tree();
  Trash::Result result = GioTrash().MoveToTrash(memo);
  EXPECT_NE(result.problem, "") << "a trash on another file system cannot take it by a rename";
  EXPECT_EQ(Tree(), before);

  ASSERT_EQ(mount("tmpfs", TrashDir().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
  before = Tree();
  result = GioTrash().MoveToTrash(memo);
  EXPECT_NE(result.problem, "");
  EXPECT_EQ(Tree(), before);
  Unmount(TrashDir());

  // GIO takes a tmpfs for a system mount, which it does not trash on; any other file system has
  // its trash at its top, "$top/.Trash-$uid".
  ASSERT_EQ(mount("tmpfs", DataDir().c_str(), "tmpfs", 0, "size=1m"), 0);
  memo = Memo("Call - 09:05 - 3 Mar 2004", "sound");
  before = Tree();
  result = GioTrash().MoveToTrash(memo);
  if (result.problem.empty()) {
    const std::string top_trash = DataDir() + "/.Trash-" + std::to_string(geteuid());
    EXPECT_EQ(result.trashed, top_trash + "/files/Call - 09:05 - 3 Mar 2004.wav");
    EXPECT_EQ(ScratchDir::ReadFrom(result.trashed), "sound");
  } else {
    EXPECT_EQ(ScratchDir::ReadFrom(memo), "sound");
    EXPECT_EQ(Tree(), before);
  }
  EXPECT_FALSE(fs::exists(TrashDir() + "/files")) << "the home trash is not used for it";
}

// The one file in the data folder, where a restore put it.
std::string OnlyFileIn(const std::string& dir) {
  std::string found;
  for (const auto& entry : fs::directory_iterator(dir))
    found = entry.path().string();
  return found;
}

// Every description of the table comes back out of the trash, through gio and through
// trash-cli, and is adopted back into its slot with its description and date.
TEST_F(GioTrashTest, TheDesktopsToolsListAndRestoreEveryErasedMemo) {
  const std::string date = "09:05 - 3 Mar 2004";
  const std::vector<std::string> descriptions = {"Rabatt 20%2Fx",
                                                 "#1 and #2",
                                                 "  spaces  between   words ",
                                                 "Grüße, café, 日本語",
                                                 std::string{'\xe2', '\x80', '\xae'} + "evil.exe",
                                                 std::string(200, 'x')};
  for (const std::string& description : descriptions) {
    SCOPED_TRACE(description);
    Reset();
    const std::string name = ErasedMemoName(description, date);
    const std::string kept = name.substr(0, name.size() - date.size() - 3);
    const std::string memo =
        Memo(name, testing::CutOffRecording(static_cast<std::uint32_t>(description.size()),
                                            description.size()));
    const std::string sound = ScratchDir::ReadFrom(memo);
    // Taken into the first free slot with its description and date, as the program does at
    // start-up and while running.
    const auto adopted = [&](const std::string& tool) {
      SCOPED_TRACE(tool);
      ProgramState state;
      state.data_dir = DataDir();
      state.table = SlotTable::AllEmpty();
      state.table.descriptions[1] = "a memo before it";
      state.table.dates[1] = "10:00 - 1 Mar 2026";
      std::vector<std::string> told;
      AdoptForeignMemos(state, told, state.adoption_waiting);
      EXPECT_EQ(state.table.descriptions[2], kept);
      EXPECT_EQ(state.table.dates[2], date);
      EXPECT_EQ(ScratchDir::ReadFrom(state.MemoFileName(2)), sound);
      EXPECT_EQ(told.size(), 1U);
      fs::rename(state.MemoFileName(2), memo);
      fs::remove(DataDir() + "/DPHONE.DAT");
    };

    ASSERT_EQ(GioTrash().MoveToTrash(memo).problem, "");
    const std::string uri = GioListed(memo);
    ASSERT_NE(uri, "") << RunTool("gio trash --list");
    RunTool("gio trash --restore \"" + uri + "\"");
    // gio 2.74 restores a name's bytes past ASCII as "\\xNN"; the program reads them back.
    const std::string restored = OnlyFileIn(DataDir());
    ASSERT_EQ(ScratchDir::ReadFrom(restored), sound) << "gio restores it in the data folder";
    EXPECT_EQ(Unescaped(restored), memo);
    adopted("gio");

    ASSERT_EQ(GioTrash().MoveToTrash(memo).problem, "");
    const std::string listed = RunTool("trash-list");
    EXPECT_NE(listed.find(" " + memo + "\n"), std::string::npos) << listed;
    RunTool("cd \"" + DataDir() + "\" && echo 0 | trash-restore \"" + DataDir() + "\"");
    ASSERT_EQ(ScratchDir::ReadFrom(memo), sound) << "trash-restore restores it where it was";
    adopted("trash-restore");
  }
}

// What the trash took comes back out under its old name, and neither gio nor trash-cli lists
// anything of it afterwards: no entry is left without its file.
TEST_F(GioTrashTest, WhatItTookComesBackAndLeavesNoEntry) {
  const std::string date = "09:05 - 3 Mar 2004";
  const std::vector<std::string> descriptions = {
      "Rabatt 20%2Fx", "#1 and #2", "Grüße, café, 日本語",
      std::string{'\xe2', '\x80', '\xae'} + "evil.exe", std::string(200, 'x')};
  for (const std::string& description : descriptions) {
    SCOPED_TRACE(description);
    Reset();
    const std::string memo = Memo(ErasedMemoName(description, date), "sound of " + description);
    const Trash::Result trashed = GioTrash().MoveToTrash(memo);
    ASSERT_EQ(trashed.problem, "");
    ASSERT_NE(GioListed(memo), "");
    const std::string back = DataDir() + "/.undone-memo3.wav";
    ASSERT_EQ(GioTrash().TakeBack(trashed.trashed, back), "");
    EXPECT_EQ(ScratchDir::ReadFrom(back), "sound of " + description);
    EXPECT_EQ(RunTool("gio trash --list"), "");
    EXPECT_EQ(RunTool("trash-list"), "");
    EXPECT_TRUE(fs::is_empty(TrashDir() + "/files"));
    EXPECT_TRUE(fs::is_empty(TrashDir() + "/info"));
  }
}

// Refused, all or nothing: a name taken where it is to come back, an entry that cannot be
// removed, a link put in its place in the trash, a path outside a trash's files/ folder. The
// file stays in the trash, listed as before, and nothing is written in its way.
TEST_F(GioTrashTest, TakingBackIsAllOrNothing) {
  const struct {
    const char* name;
    std::function<void(const std::string& trashed, const std::string& back)> spoil;
  } rows[] = {
      {"the name taken", [](const std::string&,
                            const std::string& back) { ScratchDir::WriteTo(back, "in the way"); }},
      {"the entry a folder that is not empty",
       [](const std::string& trashed, const std::string&) {
         const std::string info = TrashDir() + "/info/" + BaseName(trashed) + ".trashinfo";
         const std::string kept = ScratchDir::ReadFrom(info);
         fs::remove(info);
         fs::create_directories(info + "/inside");
         ScratchDir::WriteTo(info + "/kept", kept);
       }},
      {"a link in its place",
       [](const std::string& trashed, const std::string&) {
         fs::rename(trashed, trashed + ".moved");
         fs::create_symlink(trashed + ".moved", trashed);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    const std::string memo = Memo("Call - 09:05 - 3 Mar 2004", "the memo");
    const Trash::Result trashed = GioTrash().MoveToTrash(memo);
    ASSERT_EQ(trashed.problem, "");
    const std::string back = DataDir() + "/.undone-memo1.wav";
    row.spoil(trashed.trashed, back);
    const auto before = Tree();
    EXPECT_NE(GioTrash().TakeBack(trashed.trashed, back), "");
    EXPECT_EQ(Tree(), before);
  }
  Reset();
  ScratchDir::WriteTo(DataDir() + "/loose.wav", "loose");
  EXPECT_NE(GioTrash().TakeBack(DataDir() + "/loose.wav", DataDir() + "/back.wav"), "");
  EXPECT_TRUE(fs::exists(DataDir() + "/loose.wav"));
  EXPECT_FALSE(fs::exists(DataDir() + "/back.wav"));
}

}  // namespace
}  // namespace parlotine
