// Handing a memo over as a file: its safe name, and a copy that leaves the memo untouched; the
// hand-over folder kept Parlotine's alone against links, pipes and folders put in its way; a
// large sparse memo copied in bounded memory.
#include "app/HandOver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "store/Failure.h"
#include "store/OwnFiles.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i)
    all += text;
  return all;
}

TEST(HandOverName, SafeFileNamesFromDescriptionAndDate) {
  const struct {
    const char* name;
    std::string description, date;
    std::string file;
  } rows[] = {
      {"plain", "call the bank", "09:12 - 14 Dec 2026", "call the bank 09.12 - 14 Dec 2026.wav"},
      {"separators", "a/b\\c", "", "a-b-c.wav"},
      {"control characters and blanks", "one\r\ntwo\x1b", "", "one two.wav"},
      {"a trailing blank before the date", "Untitled memo ", "10:17 - 22 Dec 2026",
       "Untitled memo 10.17 - 22 Dec 2026.wav"},
      {"climbing out", "../../etc/passwd", "", "etc-passwd.wav"},
      {"hidden", ".profile", "", "profile.wav"},
      {"option-like", "-rf", "", "rf.wav"},
      {"nothing left", "  ..  ", "", "memo 7.wav"},
      {"not UTF-8", "caf\xE9", "", "caf_.wav"},
      {"UTF-8 kept", "caf\xC3\xA9 \xE2\x80\x94 ok", "", "caf\xC3\xA9 \xE2\x80\x94 ok.wav"},
      {"long", std::string(300, 'x'), "", std::string(200, 'x') + ".wav"},
      {"long, not cut inside a letter", std::string(199, 'x') + "\xC3\xA9", "",
       std::string(199, 'x') + ".wav"},
      // Each byte of another character set stands for a letter: a long description in Latin-1
      // is cut as any other, within the 255 bytes a name may have.
      {"long, in Latin-1", std::string(300, '\xE9'), "", std::string(200, '_') + ".wav"},
      {"long, in Latin-1 with a date", std::string(250, '\xE9'), "09:12 - 14 Dec 2026",
       std::string(200, '_') + ".wav"},
      {"long, Latin-1 among UTF-8", std::string(150, '\xE9') + std::string(60, 'x'), "",
       std::string(150, '_') + std::string(50, 'x') + ".wav"},
      {"long, in three-byte letters", Repeated("\xE2\x80\x94", 100), "",
       Repeated("\xE2\x80\x94", 66) + ".wav"},
  };
  for (const auto& row : rows) {
    const std::string name = HandOverName(row.description, row.date, 7);
    EXPECT_EQ(name, row.file) << row.name;
    EXPECT_LE(name.size(), 255u) << row.name;
  }
}

TEST(HandOverCopy, CopiesTheMemoUnderItsNameAndLeavesTheMemoAlone) {
  testing::ScratchDir dir;
  ProgramState state;
  state.data_dir = dir.Path();
  state.table.descriptions[2] = "call/the bank";
  state.table.dates[2] = "09:12 - 14 Dec 2026";
  dir.Write("memo2.wav", "RIFF sound");
  const std::string memo = dir / "memo2.wav";
  struct stat before {};
  ASSERT_EQ(::stat(memo.c_str(), &before), 0);

  const std::string out = dir / "cache/handed-over";
  // A copy from days ago goes; this one takes its place.
  std::filesystem::create_directories(out);
  dir.Write("cache/handed-over/old.wav", "old");
  std::filesystem::last_write_time(
      out + "/old.wav", std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  const std::string copy = HandOverCopy(state, 2, out);
  EXPECT_EQ(copy, out + "/call-the bank 09.12 - 14 Dec 2026.wav");
  EXPECT_EQ(dir.Read("cache/handed-over/call-the bank 09.12 - 14 Dec 2026.wav"), "RIFF sound");
  EXPECT_FALSE(std::filesystem::exists(out + "/old.wav"));

  struct stat after {};
  ASSERT_EQ(::stat(memo.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, 0u);
  struct stat copied {};
  ASSERT_EQ(::stat(copy.c_str(), &copied), 0);
  // Both files lie in the same scratch directory, so equal inode numbers would mean a hard link to
  // the memo.
  EXPECT_NE(copied.st_ino, after.st_ino) << "a copy, not a link the receiver could write through";
  EXPECT_EQ(after.st_mtime, before.st_mtime);
  EXPECT_EQ(dir.Read("memo2.wav"), "RIFF sound");

  // A slot without its file says so.
  state.table.descriptions[3] = "gone";
  // The slot has a description but no memo3.wav was written, so the missing file is what makes
  // this throw.
  EXPECT_THROW(HandOverCopy(state, 3, out), Failure);
}

// The copy is made from the memo as the drag found it: an erase that moves the next memo into
// its name while the copy waits changes nothing of what is handed over.
TEST(HandOverCopy, TheMemoHeldOpenIsCopiedWhateverMovesInTheMeantime) {
  testing::ScratchDir dir;
  ProgramState state;
  state.data_dir = dir.Path();
  state.table.descriptions[2] = "two";
  state.table.dates[2] = "";
  dir.Write("memo2.wav", "RIFF two");
  dir.Write("memo3.wav", "RIFF three");
  const HandOverSource source = OpenHandOver(state, 2);
  EXPECT_EQ(source.name, "two.wav");
  EXPECT_EQ(source.size, 8u);
  std::filesystem::rename(dir / "memo3.wav", dir / "memo2.wav");
  const std::string copy = CopyHandedOver(source, dir / "cache/handed-over");
  EXPECT_EQ(testing::ScratchDir::ReadFrom(copy), "RIFF two");
  EXPECT_EQ(dir.Read("memo2.wav"), "RIFF three");
}

// The files under a folder, links and all, as "name -> what it is": a victim folder whose files
// must stay byte for byte as they were.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().string().substr(dir.size());
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_mtime) + " ";
    if (entry.is_symlink()) {
      what += "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      what += testing::ScratchDir::ReadFrom(entry.path());
    }
    files[name] = what;
  }
  return files;
}

void MakeOld(const std::string& path) {
  const std::time_t then = std::time(nullptr) - std::time_t{48} * 60 * 60;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Whatever is put in its way, the hand-over folder stays Parlotine's alone: a link is never
// followed out of it, by the clean-up of old copies or by the copy, and the victim folder a link
// leads to stays as it was; a link, a named pipe or a folder under the copy's name gives way to
// a file of our own. A folder that is itself a link, or another user's, is not used, and the
// failure says so.
TEST(HandOverCopy, NothingPutInTheFoldersWayIsFollowedOrWrittenThrough) {
  const std::string kName = "call-the bank 09.12 - 14 Dec 2026.wav";
  struct Row {
    const char* name;
    // Puts the trap in place: dir is the scratch folder, out the hand-over folder, victim the
    // user's folder. false: this system cannot have it.
    std::function<bool(const std::string& dir, const std::string& out, const std::string& victim)>
        before;
    std::string failure;  // the message, or empty when the copy is made
  };
  const std::string out_of = "/cache/parlotine/handed-over";
  const std::string refused =
      "The folder for handed-over memos \"%1\" is %2, so Parlotine puts "
      "no copy there: nothing was handed over.";
  const auto folder = [](const std::string& out) {
    std::filesystem::create_directories(out);
    return true;
  };
  const auto owned_by_another = [](const std::string& path) {
    return geteuid() == 0 && lchown(path.c_str(), 65534, 65534) == 0;
  };
  const Row rows[] = {
      {"the folder a link to the victim folder",
       [](auto& dir, auto& out, auto& victim) {
         std::filesystem::create_directories(dir + "/cache/parlotine");
         std::filesystem::create_directory_symlink(victim, out);
         return true;
       },
       "a symbolic link"},
      {"the folder a link that leads nowhere",
       [](auto& dir, auto& out, auto& victim) {
         std::filesystem::create_directories(dir + "/cache/parlotine");
         std::filesystem::create_directory_symlink(victim + "/none", out);
         return true;
       },
       "a symbolic link"},
      {"the folder a named pipe",
       [](auto& dir, auto& out, auto&) {
         std::filesystem::create_directories(dir + "/cache/parlotine");
         return mkfifo(out.c_str(), 0600) == 0;
       },
       "a named pipe"},
      {"the folder another user's",
       [&](auto&, auto& out, auto&) { return folder(out) && owned_by_another(out); },
       "a folder of another user"},
      {"a link to the victim's file in place of the copy",
       [&](auto&, auto& out, auto& victim) {
         folder(out);
         std::filesystem::create_symlink(victim + "/" + kName, out + "/" + kName);
         return true;
       },
       ""},
      {"a link that leads nowhere in place of the copy",
       [&](auto&, auto& out, auto& victim) {
         folder(out);
         std::filesystem::create_symlink(victim + "/new.wav", out + "/" + kName);
         return true;
       },
       ""},
      {"a link to the victim folder in place of the copy",
       [&](auto&, auto& out, auto& victim) {
         folder(out);
         std::filesystem::create_directory_symlink(victim, out + "/" + kName);
         return true;
       },
       ""},
      {"a named pipe in place of the copy",
       [&](auto&, auto& out, auto&) {
         folder(out);
         return mkfifo((out + "/" + kName).c_str(), 0600) == 0;
       },
       ""},
      {"an empty folder in place of the copy",
       [&](auto&, auto& out, auto&) {
         std::filesystem::create_directories(out + "/" + kName);
         return true;
       },
       ""},
      {"a folder holding a link to the victim in place of the copy",
       [&](auto&, auto& out, auto& victim) {
         std::filesystem::create_directories(out + "/" + kName);
         std::filesystem::create_directory_symlink(victim, out + "/" + kName + "/in");
         return true;
       },
       ""},
      {"another user's file in place of the copy",
       [&](auto&, auto& out, auto&) {
         folder(out);
         testing::ScratchDir::WriteTo(out + "/" + kName, "someone else's");
         return owned_by_another(out + "/" + kName);
       },
       ""},
      {"old links to the victim's files, and to its folder, in the folder",
       [&](auto&, auto& out, auto& victim) {
         folder(out);
         std::filesystem::create_symlink(victim + "/old.wav", out + "/old link.wav");
         std::filesystem::create_directory_symlink(victim, out + "/old folder link");
         MakeOld(out + "/old link.wav");
         MakeOld(out + "/old folder link");
         return true;
       },
       ""},
      {"the folder open to others",
       [&](auto&, auto& out, auto&) { return folder(out) && chmod(out.c_str(), 0777) == 0; }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScratchDir dir;
    ProgramState state;
    state.data_dir = dir.Path();
    state.table.descriptions[2] = "call/the bank";
    state.table.dates[2] = "09:12 - 14 Dec 2026";
    dir.Write("memo2.wav", "RIFF sound");
    const std::string victim = dir / "victim";
    std::filesystem::create_directory(victim);
    dir.Write("victim/" + kName, "the victim's own");
    dir.Write("victim/old.wav", "the victim's old file");
    MakeOld(victim + "/old.wav");
    MakeOld(victim + "/" + kName);
    const std::string out = dir.Path() + out_of;
    if (!row.before(dir.Path(), out, victim)) {
      std::printf("SKIPPED PART: %s: this system cannot have it (not root)\n", row.name);
      continue;
    }
    const auto victim_before = Snapshot(victim);

    std::string failure;
    std::string copy;
    try {
      copy = HandOverCopy(state, 2, out);
    } catch (const Failure& error) {
      failure = error.what();
    }
    EXPECT_EQ(Snapshot(victim), victim_before) << "the victim folder changed";
    EXPECT_FALSE(std::filesystem::exists(victim + "/new.wav"));
    EXPECT_EQ(dir.Read("memo2.wav"), "RIFF sound");
    if (!row.failure.empty()) {
      std::string wanted = refused;
      wanted.replace(wanted.find("%2"), 2, row.failure);
      wanted.replace(wanted.find("%1"), 2, out);
      EXPECT_EQ(failure, wanted);
      continue;
    }
    ASSERT_EQ(failure, "");
    EXPECT_EQ(copy, out + "/" + kName);
    struct stat st {};
    ASSERT_EQ(lstat(copy.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the copy is a file of its own";
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(testing::ScratchDir::ReadFrom(copy), "RIFF sound");
    ASSERT_EQ(lstat(out.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u) << "the folder is the user's alone";
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      const std::string name = entry.path().filename();
      EXPECT_FALSE(entry.is_regular_file() && name.rfind(".handing-over-", 0) == 0)
          << "a temporary left: " << name;
    }
  }
}

// A sparse memo of 2 GB: the copy holds its bytes, its holes stay holes (the copy takes no more
// room than the memo's data), and memory stays bounded, whether the kernel copies or the read
// and write pieces do.
TEST(HandOverCopy, ALargeSparseMemoIsCopiedInBoundedMemoryAndStaysSparse) {
  constexpr off_t kSize = off_t{2} * 1024 * 1024 * 1024;
  constexpr off_t kMiddle = off_t{1} * 1024 * 1024 * 1024;
  const std::string head = "RIFF a sparse memo";
  const std::string sound(std::size_t{1024} * 1024, 's');
  const std::string tail = "the end";
  for (const bool kernel : {true, false}) {
    SCOPED_TRACE(kernel ? "the kernel's copy" : "read and write pieces");
    testing::ScratchDir dir;
    ProgramState state;
    state.data_dir = dir.Path();
    state.table.descriptions[2] = "long";
    state.table.dates[2] = "";
    const std::string memo = dir / "memo2.wav";
    {
      const int fd = open(memo.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
      ASSERT_EQ(pwrite(fd, sound.data(), sound.size(), kMiddle),
                static_cast<ssize_t>(sound.size()));
      ASSERT_EQ(pwrite(fd, tail.data(), tail.size(), kSize - static_cast<off_t>(tail.size())),
                static_cast<ssize_t>(tail.size()));
      close(fd);
    }
    struct stat memo_st {};
    ASSERT_EQ(stat(memo.c_str(), &memo_st), 0);
    if (memo_st.st_blocks * 512 > blkcnt_t{64} * 1024 * 1024) {
      GTEST_SKIP() << "this file system keeps no holes";
    }
    SetKernelCopyForTesting(kernel);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::string copy = HandOverCopy(state, 2, dir / "cache/handed-over");
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    SetKernelCopyForTesting(true);

    // ru_maxrss is in KiB: reading the memo whole would have added 2 GB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, long{64} * 1024) << "memory grew with the memo";
    struct stat st {};
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, kSize);
    EXPECT_LE(st.st_blocks,
              memo_st.st_blocks + blkcnt_t{2} * 1024)  // a MiB of slack, in 512-byte blocks
        << "the holes were filled: " << st.st_blocks * blkcnt_t{512} << " bytes allocated";
    const int fd = open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::string got(sound.size(), '\0');
    ASSERT_EQ(pread(fd, got.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    EXPECT_EQ(got.substr(0, head.size()), head);
    ASSERT_EQ(pread(fd, got.data(), sound.size(), kMiddle), static_cast<ssize_t>(sound.size()));
    EXPECT_EQ(got, sound);
    ASSERT_EQ(pread(fd, got.data(), 16, kMiddle - 16), 16);
    EXPECT_EQ(got.substr(0, 16), std::string(16, '\0')) << "a hole reads as zeros";
    ASSERT_EQ(pread(fd, got.data(), tail.size(), kSize - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    EXPECT_EQ(got.substr(0, tail.size()), tail);
    close(fd);
  }
}

}  // namespace
}  // namespace parlotine
