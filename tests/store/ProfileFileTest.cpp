/*
 * Tests how one key of an INI-style settings file is read and written, at two levels. Tables of
 * cases run ReadFrom and WriteInto on plain strings, so that each rule of the format shows as
 * bytes in and bytes out. The fixture tests then run Read and Write on real paths in a scratch
 * folder, for missing files, folder modes and writes that fail. Most write cases also read the key
 * back, because the two directions must agree on names, line ends and values. A write that fails
 * has to raise a Failure with a fixed message and leave the old file as it was.
 */
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/FileOps.h"
#include "store/ProfileFile.h"

namespace parlotine {
namespace {

using testing::ReadOnlyPath;

struct ReadCase {
  // Becomes part of the gtest test name, so it must be unique in its table and made of letters and
  // digits.
  std::string name;
  std::string bytes;
  std::string section;
  std::string key;
  std::string expected;  // with the fallback "dflt"
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

// A present but empty value counts as found. Only the first section of a name is searched: in
// FirstOfTwoSections the second [SETUP] has the key, yet the fallback is returned.
std::vector<ReadCase> ReadCases() {
  // Longer than the 1023 bytes a read returns at most; the last two cases stand on both sides of
  // that limit, 2000 bytes cut to 1023 and exactly 1023 kept whole.
  const std::string long_value(2000, 'v');
  return {
      {"NoSection", "[OTHER]\nHOTKEY=F1\n", "SETUP", "HOTKEY", "dflt"},
      {"NoKey", "[SETUP]\nOTHER=F1\n", "SETUP", "HOTKEY", "dflt"},
      {"KeyBeforeAnySection", "HOTKEY=F1\n[SETUP]\n", "SETUP", "HOTKEY", "dflt"},
      {"KeyInTheNextSection", "[SETUP]\n[X]\nHOTKEY=F1\n", "SETUP", "HOTKEY", "dflt"},
      {"Found", "[SETUP]\nHOTKEY=F5\n", "SETUP", "HOTKEY", "F5"},
      {"EmptyValueIsNotTheDefault", "[SETUP]\nHOTKEY=\n", "SETUP", "HOTKEY", ""},
      {"NamesIgnoreCase", "[SeTup]\nhotKEY=F5\n", "SETUP", "HOTKEY", "F5"},
      {"CrLfLineEnds", "[SETUP]\r\nHOTKEY=F5\r\nX=1\r\n", "SETUP", "HOTKEY", "F5"},
      {"NoFinalLineEnd", "[SETUP]\nHOTKEY=F5", "SETUP", "HOTKEY", "F5"},
      {"ValueReadWhole", "[SETUP]\nHOTKEY= a=b ; c \n", "SETUP", "HOTKEY", " a=b ; c "},
      {"BlanksAroundNames", " [ SETUP ] \n HOTKEY =F5\n", "SETUP", "HOTKEY", "F5"},
      {"CommentIsNoKey", "[SETUP]\n;HOTKEY=F1\nHOTKEY=F2\n", "SETUP", "HOTKEY", "F2"},
      {"FirstOfTwoKeys", "[SETUP]\nHOTKEY=F1\nHOTKEY=F2\n", "SETUP", "HOTKEY", "F1"},
      {"FirstOfTwoSections", "[SETUP]\nA=1\n[SETUP]\nHOTKEY=F2\n", "SETUP", "HOTKEY", "dflt"},
      {"LongValueIsCut", "[S]\nK=" + long_value + "\n", "S", "K", long_value.substr(0, 1023)},
      {"ValueOf1023Bytes", "[S]\nK=" + long_value.substr(0, 1023), "S", "K",
       long_value.substr(0, 1023)},
  };
}

class ProfileReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReading, ReadsTheValue) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ProfileFile::ReadFrom(c.bytes, c.section, c.key, "dflt"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProfileReading, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

struct WriteCase {
  std::string name;
  std::string before;
  std::string section;
  std::string key;
  std::string value;
  // The whole file expected, compared byte for byte, so a changed line end or a lost comment fails
  // the case too.
  std::string after;
};

// gtest finds this through the argument's type, so it has to stay in the namespace of WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

// A replaced key keeps its spelling in the file: hotkey=F1 becomes hotkey=F12. An added key goes
// before the blank lines that end its section, and added lines take the file's own line end, or a
// bare LF in an empty file. A last line without a line end gets one only when something is added
// after it.
std::vector<WriteCase> WriteCases() {
  return {
      {"EmptyFile", "", "SETUP", "HOTKEY", "F5", "[SETUP]\nHOTKEY=F5\n"},
      {"ReplaceKeepsEverythingElse",
       "; note\r\n[DIRECTORY]\r\nINSTALL=/m\r\n[setup]\r\nhotkey=F1\r\nX=1\r\n", "SETUP", "HOTKEY",
       "F12", "; note\r\n[DIRECTORY]\r\nINSTALL=/m\r\n[setup]\r\nhotkey=F12\r\nX=1\r\n"},
      {"ReplaceLastLineWithoutLineEnd", "[SETUP]\nHOTKEY=F1", "SETUP", "HOTKEY", "F2",
       "[SETUP]\nHOTKEY=F2"},
      {"ReplaceOnlyTheFirst", "[SETUP]\nHOTKEY=F1\nHOTKEY=F2\n", "SETUP", "HOTKEY", "F3",
       "[SETUP]\nHOTKEY=F3\nHOTKEY=F2\n"},
      {"ReplaceWithEmpty", "[SETUP]\nHOTKEY=F1\n", "SETUP", "HOTKEY", "", "[SETUP]\nHOTKEY=\n"},
      {"AddKeyAtEndOfSection", "[SETUP]\nA=1\n\n[OTHER]\nB=2\n", "SETUP", "HOTKEY", "F5",
       "[SETUP]\nA=1\nHOTKEY=F5\n\n[OTHER]\nB=2\n"},
      {"AddKeyAfterHeaderAtEnd", "[A]\r\nX=1\r\n[SETUP]", "SETUP", "HOTKEY", "F5",
       "[A]\r\nX=1\r\n[SETUP]\r\nHOTKEY=F5\r\n"},
      {"AddSectionAtEnd", "[A]\nX=1", "SETUP", "HOTKEY", "F5", "[A]\nX=1\n[SETUP]\nHOTKEY=F5\n"},
      {"AddSectionInCrLfFile", "[A]\r\nX=1\r\n", "SETUP", "HOTKEY", "F5",
       "[A]\r\nX=1\r\n[SETUP]\r\nHOTKEY=F5\r\n"},
      {"LineBreaksInValueBecomeBlanks", "", "SETUP", "HOTKEY", "a\r\nb\rc\nd",
       "[SETUP]\nHOTKEY=a  b c d\n"},
  };
}

class ProfileWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriting, ChangesOnlyTheKey) {
  const WriteCase& c = GetParam();
  std::string after = ProfileFile::WriteInto(c.before, c.section, c.key, c.value);
  EXPECT_EQ(after, c.after);
  // Each CR and each LF turns into one blank, so "a\r\nb\rc\nd" is stored as "a  b c d", with two
  // blanks for the CR LF. A break kept in the value would end its line early.
  std::string stored = c.value;
  for (char& ch : stored) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  // Where a key stands twice, this holds only if the write changes the same one that the read
  // finds, the first.
  EXPECT_EQ(ProfileFile::ReadFrom(after, c.section, c.key, "dflt"), stored);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProfileWriting, ::testing::ValuesIn(WriteCases()),
                         [](const auto& info) { return info.param.name; });

class ProfileFileTest : public testing::StoreTest {
 protected:
  // The message of the Failure that Write raises, or "no error".
  std::string WriteMessage(const ProfileFile& file) {
    try {
      file.Write("SETUP", "HOTKEY", "F5");
    } catch (const Failure& failure) {
      return failure.what();
    }
    // Lets a write that wrongly succeeds show up as a mismatch in the caller's comparison.
    return "no error";
  }
};

TEST_F(ProfileFileTest, MissingFileReadsDefaultsAndIsNotCreated) {
  ProfileFile file(Path("config/parlotine/PARLOTINE.INI"));
  EXPECT_EQ(file.Read("SETUP", "HOTKEY", "disabled"), "disabled");
  // Checking the topmost folder is enough, as nothing below it could have been made without it.
  EXPECT_FALSE(Exists(Path("config")));
}

TEST_F(ProfileFileTest, DirectoryInPlaceOfFileReadsDefaults) {
  // On Linux a directory can be opened for reading and fails only at the read, so this is another
  // path than a missing file.
  std::filesystem::create_directory(Path("PARLOTINE.INI"));
  EXPECT_EQ(ProfileFile(Path("PARLOTINE.INI")).Read("SETUP", "HOTKEY", "disabled"), "disabled");
}

TEST_F(ProfileFileTest, WriteCreatesFileAndFolders) {
  ProfileFile file(Path("config/parlotine/PARLOTINE.INI"));
  file.Write("SETUP", "HOTKEY", "F5");
  EXPECT_EQ(Get("config/parlotine/PARLOTINE.INI"), "[SETUP]\nHOTKEY=F5\n");
  EXPECT_EQ(file.Read("setup", "hotkey", "disabled"), "F5");
}

// The settings folder and the parents it makes are the user's alone; one there keeps its own.
TEST_F(ProfileFileTest, TheFoldersAWriteMakesAreTheUsersAlone) {
  struct Row {
    const char* name;
    std::string there;  // a folder made before, 0755
    std::vector<std::pair<std::string, mode_t>> expected;
  };
  const std::vector<Row> rows = {
      {"all missing", "", {{"config", 0700}, {"config/parlotine", 0700}}},
      {"the config home there", "config", {{"config", 0755}, {"config/parlotine", 0700}}},
      {"the settings folder there",
       "config/parlotine",
       {{"config", 0755}, {"config/parlotine", 0755}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(Path("config"));
    if (!row.there.empty()) {
      std::filesystem::create_directories(Path(row.there));
      // Goes up from the deepest folder, config/parlotine, then config, and stops at ".". The
      // chmod makes each one 0755 whatever the umask was when it was created.
      for (std::string at = row.there; at != "."; at = ParentDirectory(at))
        ASSERT_EQ(chmod(Path(at).c_str(), 0755), 0);
    }
    // With no umask the modes seen below are those the write asked for; a umask of 077 would make
    // even a careless 0777 look like 0700.
    const mode_t before = umask(0);
    ProfileFile(Path("config/parlotine/PARLOTINE.INI")).Write("SETUP", "HOTKEY", "F5");
    umask(before);
    for (const auto& [name, mode] : row.expected) {
      struct stat st;
      ASSERT_EQ(stat(Path(name).c_str(), &st), 0) << name;
      EXPECT_EQ(st.st_mode & 07777, mode) << name;
    }
  }
}

TEST_F(ProfileFileTest, WriteKeepsTheRestOfTheFile) {
  Put("PARLOTINE.INI", "[DIRECTORY]\r\nINSTALL=/memos\r\n\r\n[SETUP]\r\nHOTKEY=F1\r\n");
  ProfileFile file(Path("PARLOTINE.INI"));
  file.Write("SETUP", "HOTKEY", "F5");
  EXPECT_EQ(Get("PARLOTINE.INI"), "[DIRECTORY]\r\nINSTALL=/memos\r\n\r\n[SETUP]\r\nHOTKEY=F5\r\n");
  // The set is exact, so a temporary file left beside the settings fails the test.
  EXPECT_EQ(Names(""), (std::set<std::string>{"PARLOTINE.INI", "home"}));
}

TEST_F(ProfileFileTest, FolderThatCannotBeMadeFailsTheWrite) {
  // A plain file of this name keeps the folder from being made; the message still names only the
  // settings file.
  Put("config", "a file where the folder should be");
  EXPECT_EQ(WriteMessage(ProfileFile(Path("config/parlotine/PARLOTINE.INI"))),
            "Unable to write to PARLOTINE.INI");
}

TEST_F(ProfileFileTest, ReadOnlyFileFailsTheWriteAndStays) {
  Put("PARLOTINE.INI", "[SETUP]\nHOTKEY=F1\n");
  ReadOnlyPath lock(Path("PARLOTINE.INI"));
  if (!lock.Held()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_EQ(WriteMessage(ProfileFile(Path("PARLOTINE.INI"))), "Unable to write to PARLOTINE.INI");
  EXPECT_EQ(Get("PARLOTINE.INI"), "[SETUP]\nHOTKEY=F1\n");
}

TEST_F(ProfileFileTest, ReadOnlyFolderFailsTheWrite) {
  std::filesystem::create_directory(Path("config"));
  ReadOnlyPath lock(Path("config"));
  // Without the lock the write could succeed, which would say nothing about a read-only folder.
  if (!lock.Held()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_EQ(WriteMessage(ProfileFile(Path("config/PARLOTINE.INI"))),
            "Unable to write to PARLOTINE.INI");
  EXPECT_TRUE(Names("config").empty());
}

TEST_F(ProfileFileTest, ShortWriteFailsTheWriteAndKeepsTheOldFile) {
  Put("PARLOTINE.INI", "[SETUP]\nHOTKEY=F1\n");
  // The new content is 18 bytes, so the write stops partway through the section header.
  SetWriteLimitForTesting(5);
  EXPECT_EQ(WriteMessage(ProfileFile(Path("PARLOTINE.INI"))), "Unable to write to PARLOTINE.INI");
  EXPECT_EQ(Get("PARLOTINE.INI"), "[SETUP]\nHOTKEY=F1\n");
  EXPECT_EQ(Names(""), (std::set<std::string>{"PARLOTINE.INI", "home"}));
}

}  // namespace
}  // namespace parlotine

namespace parlotine {
namespace {

// Found by fuzzing: a last line ending in a lone CR must keep its value when a key is added.
TEST(ProfileWritingFuzzFinds, OtherKeysReadBackTheSame) {
  // Adding just an LF after the lone CR would make a CR LF line end and could change the value of
  // X. The value is compared with what was read before, not with a fixed text. In the third case
  // there is no [A], so both reads give "none" and the key joins the existing [SETUP].
  for (const std::string before : {"[A]\nX=1\r", "[A]\r\nX=1\r", "[SETUP]\nX=1\r"}) {
    const std::string was = ProfileFile::ReadFrom(before, "A", "X", "none");
    const std::string after = ProfileFile::WriteInto(before, "SETUP", "HOTKEY", "F5");
    EXPECT_EQ(ProfileFile::ReadFrom(after, "A", "X", "none"), was) << before;
    EXPECT_EQ(ProfileFile::ReadFrom(after, "SETUP", "HOTKEY", "none"), "F5") << before;
  }
}

}  // namespace
}  // namespace parlotine
