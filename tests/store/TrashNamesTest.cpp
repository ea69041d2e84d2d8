// The names an erased memo goes to the trash under, read back from a restored file, and the
// checks of the trash folders before anything is written into them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "store/ErasedMemos.h"
#include "store/TrashFolder.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using testing::ScratchDir;

// The bidirectional controls, made of their bytes: the source itself shows none.
std::string Utf8(std::initializer_list<unsigned char> bytes) {
  // Pointers cannot become chars, so the braces pick the iterator-range constructor; each byte is
  // converted on its own and keeps its bits above 0x7f.
  return {bytes.begin(), bytes.end()};
}
const std::string kOverride = Utf8({0xe2, 0x80, 0xae});
// One run of controls with nothing between them, so a single row shows that they are dropped
// rather than turned into spaces. The sequence in kOverride is not part of this run and has its
// own row.
const std::string kEveryBidiControl =
    Utf8({0xe2, 0x80, 0x8e, 0xe2, 0x80, 0x8f, 0xe2, 0x80, 0xaa, 0xe2, 0x80,
          0xab, 0xe2, 0x80, 0xac, 0xe2, 0x80, 0xad, 0xd8, 0x9c, 0xe2, 0x81,
          0xa6, 0xe2, 0x81, 0xa7, 0xe2, 0x81, 0xa8, 0xe2, 0x81, 0xa9});

// Each name any desktop tool shows and passes on as it is.
TEST(ErasedMemoName, IsSafeForEveryDesktopTool) {
  const std::string date = "09:05 - 3 Mar 2004";
  const struct Row {
    const char* what;
    std::string description;
    std::string name;
  } rows[] = {
      {"a description of a slash alone", "/", date},
      {"a leading dash", "-rf notes", "rf notes - " + date},
      {"a right-to-left override", kOverride + "evil.exe", "evil.exe - " + date},
      {"every bidirectional control", "a" + kEveryBidiControl + "b", "ab - " + date},
      {"C1 controls and line separators",
       "a\xc2\x85"
       "b\xe2\x80\xa8"
       "c",
       "a b c - " + date},
      {"Windows-1252, not UTF-8",
       "Gr\xfc\xdf"
       "e \x80 5",
       "Grüße € 5 - " + date},
      {"an overlong UTF-8 form read as Windows-1252", "a\xc0\xaf", "aÀ¯ - " + date},
      {"non-ASCII kept", "Grüße, 日本語", "Grüße, 日本語 - " + date},
      {"percent and hash kept", "Rabatt 20% #2", "Rabatt 20% #2 - " + date},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ErasedMemoName(row.description, date), row.name) << row.what;
  // Long descriptions give way to the date, which the name must still say; with " (N).wav" and
  // ".trashinfo" the name stays within 255 bytes.
  for (const std::string& text : {std::string(300, 'x'), std::string(150, '\xc3') + "x"}) {
    // The first text is 400 bytes of plain ASCII. In the second, 0xC3 followed by 0xC3 is not
    // valid UTF-8, so the text is read as Windows-1252, where each of the 150 bytes becomes a
    // two-byte character. The text thus grows to 401 bytes while it is converted, and a length
    // measured before that would be too small.
    const std::string name = ErasedMemoName(text + std::string(100, 'y'), date);
    EXPECT_LE(name.size(), 200U);
    // The largest number here adds " (99999).wav", 12 bytes, and the info file adds 10 more: 200 +
    // 22 = 222, within the 255 bytes a file name may have on common Linux file systems.
    EXPECT_LE(NumberedWaveName(name, 99999).size() + std::string(".trashinfo").size(), 255U);
    EXPECT_TRUE(name.ends_with(" - " + date)) << name;
    // A cut at a fixed byte count could split a two-byte character; this catches a half one left
    // before the date.
    EXPECT_TRUE(IsValidUtf8(name));
  }
}

// The time and the day together form the date, and it must stand at the end, before an optional "
// (N)" and a lower-case ".wav". A description may hold " - " itself: "a - b - 23:59 - 31 déc.
// 2026.wav" splits before the time, not at the first dash. The refused rows fix the strict parts:
// some description, two digits for the hour, four for the year. Spaces at the end of a description
// are kept, as in "Untitled memo ".
TEST(ErasedMemoName, IsReadBackFromTheFileName) {
  const struct Row {
    const char* file;
    bool dated;
    const char* description;
    const char* date;
  } rows[] = {
      {"Call the bank - 09:05 - 3 Mar 2004.wav", true, "Call the bank", "09:05 - 3 Mar 2004"},
      {"Call the bank - 09:05 - 3 Mar 2004 (2).wav", true, "Call the bank", "09:05 - 3 Mar 2004"},
      {"a - b - 23:59 - 31 déc. 2026.wav", true, "a - b", "23:59 - 31 déc. 2026"},
      {"Untitled memo  - 10:00 - 1 Mär 2026.wav", true, "Untitled memo ", "10:00 - 1 Mär 2026"},
      {"Take (2).wav", false, "", ""},
      {"holiday.wav", false, "", ""},
      {"09:05 - 3 Mar 2004.wav", false, "", ""},
      {"x - 9:05 - 3 Mar 2004.wav", false, "", ""},
      {"x - 09:05 - 3 Mar 04.wav", false, "", ""},
      {"x - 09:05 - 3 Mar 2004.WAV", false, "", ""},
  };
  for (const Row& row : rows) {
    const auto named = ReadErasedMemoName(row.file);
    // Stops the test on a mismatch, because the lines below look inside the result.
    ASSERT_EQ(named.has_value(), row.dated) << row.file;
    // Undated rows end here, so their empty description and date are not compared.
    if (!named) continue;
    EXPECT_EQ(named->description, row.description) << row.file;
    EXPECT_EQ(named->date, row.date) << row.file;
  }
  // What erase names a file reads back as what it was.
  const auto back = ReadErasedMemoName(ErasedMemoName("Plan B", "07:30 - 12 Jan 2027") + ".wav");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->description, "Plan B");
  EXPECT_EQ(back->date, "07:30 - 12 Jan 2027");
}

// Opening a named pipe for reading waits until something opens it for writing, so a check that
// opened the entries would hang on the pipe rows instead of failing. What matters is the type of
// what a path leads to: a link to a pipe is refused like the pipe, and so is a link to nothing.
TEST(TrashFolderProblem, RefusesWhatIsNoFolderWithoutOpeningIt) {
  const struct Row {
    const char* name;
    // Null makes nothing at all, not even the trash folder, which is the accepted case of a trash
    // not used yet.
    const char* entry;  // under the trash folder, "" for the trash folder itself
    void (*make)(const std::string& path);
    bool refused;
  } rows[] = {
      {"nothing there yet", nullptr, nullptr, false},
      {"folders", "files", [](const std::string& p) { std::filesystem::create_directory(p); },
       false},
      {"trash a file", "", [](const std::string& p) { ScratchDir::WriteTo(p, "x"); }, true},
      {"trash a named pipe", "", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, true},
      {"trash a link to nowhere", "", [](const std::string& p) { symlink("/nowhere", p.c_str()); },
       true},
      {"files a named pipe", "files", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, true},
      {"info a file", "info", [](const std::string& p) { ScratchDir::WriteTo(p, "x"); }, true},
      {"info a link to a named pipe", "info",
       [](const std::string& p) {
         // The pipe lies beside the link under another name, so "info" itself is a link and only
         // following it shows the pipe.
         mkfifo((p + ".fifo").c_str(), 0600);
         symlink((p + ".fifo").c_str(), p.c_str());
       },
       true},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    const std::string trash = dir / "Trash";
    const std::string memo = dir / "memo.wav";
    ScratchDir::WriteTo(memo, "sound");
    if (row.entry != nullptr) {
      // An entry inside the trash needs its parent folder first. When the entry is the trash path
      // itself, that path must stay free, or mkfifo and symlink would fail on the existing folder
      // and the row would test an ordinary one.
      if (*row.entry != '\0') std::filesystem::create_directory(trash);
      row.make(*row.entry == '\0' ? trash : trash + "/" + row.entry);
    }
    const std::string problem = TrashFolderProblem(trash, memo);
    EXPECT_EQ(!problem.empty(), row.refused) << row.name << ": " << problem;
  }
}

// With all folders empty the wanted name comes back unchanged. Then each place takes one
// candidate: info holds "a.wav", files holds "a (2).wav" and the data folder holds "a (3).wav", so
// the first name free in all three is "a (4).wav". Leaving out any one place would give an earlier
// number.
TEST(FreeTrashName, TakesNoNameTheTrashOrTheDataFolderHolds) {
  ScratchDir dir;
  const std::string trash = dir / "Trash";
  std::filesystem::create_directories(trash + "/files");
  std::filesystem::create_directories(trash + "/info");
  std::filesystem::create_directories(dir / "data");
  EXPECT_EQ(FreeTrashName(trash, dir / "data", "a", "a.wav"), "a.wav");
  // An info file without its sound file is enough to make the name taken.
  ScratchDir::WriteTo(trash + "/info/a.wav.trashinfo", "");
  ScratchDir::WriteTo(trash + "/files/a (2).wav", "an orphan");
  ScratchDir::WriteTo(dir / "data/a (3).wav", "another memo");
  EXPECT_EQ(FreeTrashName(trash, dir / "data", "a", "a.wav"), "a (4).wav");
}

}  // namespace
}  // namespace parlotine
