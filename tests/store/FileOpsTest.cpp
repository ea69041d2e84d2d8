/*
 * Exercises file reading, replacing, limited writing and folder making against real files in a
 * scratch folder, and pins the short messages that failures turn into. The fixture supplies a
 * memos folder and a table of empty slots; many tests then put something in the way, provoke one
 * system error and compare the message. Several failed writes also check that the old file kept
 * its bytes and that memos holds no leftover file. The descriptor limit and the umask belong to
 * the whole process, so the tests that change them put them back before checking results.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/SlotTable.h"
#include "store/UniqueFd.h"

namespace parlotine {
namespace {

using testing::IoMessage;
using testing::ReadOnlyPath;

class FileOpsTest : public testing::StoreTest {
 protected:
  // An override replaces the base SetUp, so the base version has to be called by name.
  void SetUp() override {
    StoreTest::SetUp();
    std::filesystem::create_directory(Path("memos"));
    state_.data_dir = Path("memos");
    // Slots are numbered from 1 to kSlotCount; entry 0 is left alone.
    for (int n = 1; n <= kSlotCount; ++n)
      state_.table.descriptions[n] = kEmptySlotText;
  }
  testing::StoreState state_;
};

TEST_F(FileOpsTest, AFileIsReadWholeWhateverItsSize) {
  // The sizes cover nothing at all, a single byte, both sides of 4096 and a length that is no
  // multiple of it.
  for (const std::size_t size : {0UL, 1UL, 4095UL, 4096UL, 4097UL, 200001UL}) {
    SCOPED_TRACE(size);
    std::string bytes(size, 'x');
    // As 7 is odd, the values run through all 256 bytes before they repeat, so the larger sizes
    // hold zero bytes, CR, LF and byte 26 too.
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>(i * 7);
    WriteFileAtomically(Path("whole"), bytes);
    EXPECT_EQ(ReadWholeFile(Path("whole")), bytes);
  }
  // A file that tells no size, as those of /proc, is read to its end all the same.
  const std::string status = ReadWholeFile("/proc/self/status");
  EXPECT_NE(status.find("Name:"), std::string::npos);
  // VmRSS stands well below Name in that listing, so finding it shows that reading went on past
  // the first lines.
  EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

TEST_F(FileOpsTest, MissingFolderIsInvalidFilename) {
  state_.data_dir = Path("missing");
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "Invalid filename");
  EXPECT_FALSE(Exists(Path("missing")));
  // open() reports ENOENT both for a missing folder and for a missing file; the message still has
  // to tell them apart, as MissingFileIsFileNotFound expects other words.
  EXPECT_EQ(IoMessage([&] { ReadWholeFile(Path("missing/DPHONE.DAT")); }), "Invalid filename");
}

TEST_F(FileOpsTest, FileInPlaceOfFolderIsInvalidFilename) {
  Put("plain", "x");
  state_.data_dir = Path("plain");
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "Invalid filename");
  EXPECT_EQ(IoMessage([&] { MakeDirectories(Path("plain/sub")); }), "Invalid filename");
}

TEST_F(FileOpsTest, MissingFileIsFileNotFound) {
  EXPECT_EQ(IoMessage([&] { ReadWholeFile(Path("memos/DPHONE.DAT")); }), "File not found");
}

TEST_F(FileOpsTest, ReadOnlyFolderIsAccessDeniedAndKeepsTheOldFile) {
  Put("memos/DPHONE.DAT", "old\r\n");
  ReadOnlyPath lock(Path("memos"));
  // Without a lock that really holds, the write would succeed and the test would fail for the
  // wrong reason, so it is skipped.
  if (!lock.Held())
    GTEST_SKIP() << "cannot make a folder read-only here (root without chattr +i "
                    "or a read-only bind mount)";
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "File access denied");
  EXPECT_EQ(Get("memos/DPHONE.DAT"), "old\r\n");
  // Exactly one name in the folder means that the failed write left no temporary file behind.
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});
}

// Permission bits on a file do not stop a rename over it, which needs write permission on the
// folder alone. A replacing write therefore has to refuse because of the file itself.
TEST_F(FileOpsTest, ReadOnlyFileIsAccessDeniedAndNotReplaced) {
  Put("memos/DPHONE.DAT", "old\r\n");
  ReadOnlyPath lock(Path("memos/DPHONE.DAT"));
  if (!lock.Held()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "File access denied");
  EXPECT_EQ(Get("memos/DPHONE.DAT"), "old\r\n");
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});
}

TEST_F(FileOpsTest, DirectoryInTheWayIsAccessDenied) {
  std::filesystem::create_directory(Path("memos/DPHONE.DAT"));
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "File access denied");
  EXPECT_TRUE(std::filesystem::is_directory(Path("memos/DPHONE.DAT")));
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});
  // On Linux a folder can be opened for reading and fails only at read(), with EISDIR; that late
  // failure must give the same message.
  EXPECT_EQ(IoMessage([&] { ReadWholeFile(Path("memos/DPHONE.DAT")); }), "File access denied");
}

TEST_F(FileOpsTest, NoFreeDescriptorIsTooManyOpenFiles) {
  Put("memos/DPHONE.DAT", "x");
  // UBSan's type check opens files the first time it meets a type: let it meet IoError while
  // descriptors are still free.
  IoMessage([&] { ReadWholeFile(Path("none")); });
  rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  // open() takes the lowest free descriptor; a limit at that number leaves none to take.
  int lowest = dup(0);
  ASSERT_GE(lowest, 0);
  close(lowest);
  // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may raise
  // the soft one again. If dup() gave 3, the limit becomes 3 and only descriptors 0 to 2 are
  // allowed.
  rlimit tight = old;
  tight.rlim_cur = static_cast<rlim_t>(lowest);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  // The messages are kept in strings and compared after the limit is restored, since Get and the
  // test framework may need descriptors themselves.
  std::string read_message = IoMessage([&] { ReadWholeFile(Path("memos/DPHONE.DAT")); });
  std::string write_message = IoMessage([&] { WriteIndex(state_.data_dir, state_.table); });
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
  EXPECT_EQ(read_message, "Too many open files");
  EXPECT_EQ(write_message, "Too many open files");
  EXPECT_EQ(Get("memos/DPHONE.DAT"), "x");
}

TEST_F(FileOpsTest, OtherFailureSaysItInWordsWithTheFilesName) {
  // Linux file systems commonly allow 255 bytes in one name, so 300 give ENAMETOOLONG, an error
  // with no short message of its own.
  std::string too_long = Path(std::string(300, 'n'));
  try {
    ReadWholeFile(too_long);
    // Without this line a read that throws nothing would let the test pass.
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Code(), ENAMETOOLONG);
    // The test runs under the C library's own English.
    EXPECT_EQ(std::string(error.what()), "\"" + too_long + "\": " + ErrnoWords(ENAMETOOLONG));
  }
}

TEST_F(FileOpsTest, ShortWriteIsDiskFullAndKeepsTheOldFile) {
  Put("memos/DPHONE.DAT", "old\r\n");
  // An empty table alone takes 2376 bytes, so a limit of 100 stops the write partway.
  SetWriteLimitForTesting(100);
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), "Disk full");
  EXPECT_EQ(Get("memos/DPHONE.DAT"), "old\r\n");
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});
}

TEST_F(FileOpsTest, WriteLimitCountsEveryWriteUntilTurnedOff) {
  SetWriteLimitForTesting(10);
  // Six bytes here and four in the next file use up the limit of 10 together, so a single byte
  // more finds the disk full.
  WriteFileAtomically(Path("memos/a"), "123456");
  WriteFileAtomically(Path("memos/b"), "7890");
  EXPECT_EQ(IoMessage([&] { WriteFileAtomically(Path("memos/c"), "x"); }), "Disk full");
  SetWriteLimitForTesting(SIZE_MAX);
  WriteFileAtomically(Path("memos/c"), "x");
  EXPECT_EQ(Get("memos/a") + Get("memos/b") + Get("memos/c"), "1234567890x");
}

// The limit stands for a full disk: what goes over a file's own bytes still fits, and a write
// that does not fit stores what it can and fails with ENOSPC.
TEST_F(FileOpsTest, WriteLimitCountsOnlyWhatGrowsAFile) {
  const UniqueFd fd(open(Path("memos/a").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(fd.Valid());
  ASSERT_EQ(WriteAll(fd.Get(), "abcdef", 6), 0);
  SetWriteLimitForTesting(3);
  // Bytes 0 and 1 are overwritten and the file stays six long, so all 3 bytes of the limit remain.
  EXPECT_EQ(WriteAllAt(fd.Get(), "XY", 2, 0), 0);
  // The write goes on at offset 6: g, h and i fit, j and k do not. The file is now nine bytes long
  // and the limit is spent, yet the error comes back as a return value, not as an exception.
  EXPECT_EQ(WriteAll(fd.Get(), "ghijk", 5), ENOSPC);
  // Offset 8 is the last byte, the i just stored, so Z replaces it without growth. Offset 9 would
  // be a tenth byte and fails until the limit is turned off.
  EXPECT_EQ(WriteAllAt(fd.Get(), "Z", 1, 8), 0);
  EXPECT_EQ(WriteAllAt(fd.Get(), "!", 1, 9), ENOSPC);
  EXPECT_EQ(Get("memos/a"), "XYcdefghZ");
  SetWriteLimitForTesting(SIZE_MAX);
  EXPECT_EQ(WriteAllAt(fd.Get(), "!", 1, 9), 0);
  EXPECT_EQ(Get("memos/a"), "XYcdefghZ!");
}

TEST_F(FileOpsTest, ReplacingKeepsThePermissions) {
  Put("memos/DPHONE.DAT", "old");
  // 0640 differs from 0600, which mkstemp gives, and from 0644, which 0666 becomes under umask
  // 022, so a new file's own mode cannot pass for the old one.
  ASSERT_EQ(chmod(Path("memos/DPHONE.DAT").c_str(), 0640), 0);
  WriteFileAtomically(Path("memos/DPHONE.DAT"), "new");
  struct stat st;
  ASSERT_EQ(stat(Path("memos/DPHONE.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Get("memos/DPHONE.DAT"), "new");
}

// The folders Parlotine makes are the user's alone, whatever the umask; those already there keep
// their permissions.
TEST_F(FileOpsTest, FoldersMadeAreTheUsersAloneAndThoseThereKeepTheirPermissions) {
  struct Row {
    const char* name;
    mode_t umask;
    // Parents must come before their children, because mkdir makes one level at a time.
    std::vector<std::pair<std::string, mode_t>> there;  // made before, with these permissions
    std::string make;
    std::vector<std::pair<std::string, mode_t>> expected;
  };
  const std::vector<Row> rows = {
      {"one missing folder", 022, {}, "a", {{"a", 0700}}},
      {"parents and the folder", 022, {}, "a/b/c", {{"a", 0700}, {"a/b", 0700}, {"a/b/c", 0700}}},
      {"no umask", 0, {}, "a/b", {{"a", 0700}, {"a/b", 0700}}},
      {"a strict umask", 077, {}, "a", {{"a", 0700}}},
      {"under a parent that is there", 022, {{"a", 0755}}, "a/b", {{"a", 0755}, {"a/b", 0700}}},
      {"a folder that is there", 0, {{"a", 0775}}, "a", {{"a", 0775}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string root = Path("made");
    std::filesystem::remove_all(root);
    std::filesystem::create_directory(root);
    for (const auto& [name, mode] : row.there) {
      ASSERT_EQ(mkdir((root + "/" + name).c_str(), 0700), 0);
      // mkdir filters its mode through the umask; chmod does not, so the row's permissions are set
      // exactly.
      ASSERT_EQ(chmod((root + "/" + name).c_str(), mode), 0);
    }
    // The row's umask is in force for MakeDirectories alone; an ASSERT below returns at once and
    // would otherwise leave it set for later tests.
    const mode_t before = umask(row.umask);
    MakeDirectories(root + "/" + row.make);
    umask(before);
    for (const auto& [name, mode] : row.expected) {
      struct stat st;
      ASSERT_EQ(stat((root + "/" + name).c_str(), &st), 0) << name;
      EXPECT_TRUE(S_ISDIR(st.st_mode)) << name;
      // The mask drops the file type bits and keeps the permissions with setuid, setgid and
      // sticky.
      EXPECT_EQ(st.st_mode & 07777, mode) << name;
    }
  }
}

// None of these paths is created, so the answers rest on the text alone. A bare name yields "."
// and a file in the root yields "/", never an empty string; doubled and trailing slashes do not
// count as parts.
TEST_F(FileOpsTest, ParentDirectory) {
  EXPECT_EQ(ParentDirectory("/a/b/c.ini"), "/a/b");
  EXPECT_EQ(ParentDirectory("/DPHONE.DAT"), "/");
  EXPECT_EQ(ParentDirectory("DPHONE.DAT"), ".");
  EXPECT_EQ(ParentDirectory("a//b/"), "a");
}

}  // namespace
}  // namespace parlotine
