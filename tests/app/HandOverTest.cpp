// Handing a memo over as a file: its safe name, and a copy that leaves the memo untouched.
#include "app/HandOver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "store/Failure.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

// Checks HandOverName with a table of descriptions, dates and expected names, then HandOverCopy
// with real files in a scratch directory. The name is built from description and date and made fit
// to be a single path component: separators become dashes, and the colon in the time becomes a
// dot. HandOverCopy returns a path ending in such a name, so a changed naming rule can break both
// tests.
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
  };
  // The slot number 7 shows only where nothing of the description is left. The long rows hold the
  // stem to 200 bytes: 199 letters and a two-byte one make 201, so the whole last letter goes and
  // 199 bytes stay.
  for (const auto& row : rows)
    EXPECT_EQ(HandOverName(row.description, row.date, 7), row.file) << row.name;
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

}  // namespace
}  // namespace parlotine
