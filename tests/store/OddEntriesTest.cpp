// Whatever lies under the names of the program's files: a whole-file write goes to a link's
// target and leaves the link, and no open waits on a named pipe or takes anything for a file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/ErasedMemos.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/ProfileFile.h"
#include "store/Template.h"

namespace parlotine {
namespace {

using testing::IoMessage;

// Adds a folder outside the data directory for links to lead to, and helpers that make and
// recognise links and pipes. The table holds one memo, so its index differs from that of an empty
// table.
class OddEntriesTest : public testing::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    std::filesystem::create_directory(Path("elsewhere"));
    for (int n = 1; n <= kSlotCount; ++n)
      state_.table.descriptions[n] = n == 1 ? "memo" : kEmptySlotText;
  }
  // The target is stored as given; the system resolves a relative one from the folder that holds
  // the link. ASSERT_EQ leaves only this helper on failure, not the test that called it.
  void Link(const std::string& target, const std::string& name) const {
    ASSERT_EQ(symlink(target.c_str(), Path(name).c_str()), 0);
  }
  void Pipe(const std::string& name) const { ASSERT_EQ(mkfifo(Path(name).c_str(), 0644), 0); }
  bool IsLink(const std::string& name) const {
    // symlink_status looks at the link itself, where status would follow it to the target.
    return std::filesystem::is_symlink(std::filesystem::symlink_status(Path(name)));
  }
  bool IsPipe(const std::string& name) const {
    struct stat st;
    // lstat looks at the entry without opening it, so the check cannot block on the pipe.
    return lstat(Path(name).c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
};

// Each whole-file write, through a link to a file (relative or absolute) and through a link that
// leads nowhere: the target gets the bytes, the link stays, no temporary is left anywhere.
TEST_F(OddEntriesTest, WholeFileWritesGoToTheLinksTarget) {
  const std::string index = IndexBytes(state_.table);
  const std::string tmpl(kTemplateBytes.begin(), kTemplateBytes.end());
  // The writes are kept as functions because each may run only once its row's link and target are
  // in place.
  const struct Row {
    const char* name;
    std::string link;    // in the data directory
    std::string target;  // what it names
    std::string before;  // the target's bytes before; empty for none
    std::function<void()> write;
    std::string bytes;  // what the target then holds
  } rows[] = {
      {"index, relative link to a file", "memos/DPHONE.DAT", "../elsewhere/index.dat", "old\r\n",
       [&] { WriteIndex(state_.data_dir, state_.table); }, index},
      {"index, link that leads nowhere", "memos/DPHONE.DAT", Path("elsewhere/new.dat"), "",
       [&] { WriteIndex(state_.data_dir, state_.table); }, index},
      {"template, link that leads nowhere", "memos/blnk.wav", "../elsewhere/blnk.wav", "",
       [&] { MakeTemplate(state_.data_dir); }, tmpl},
      {"settings, link to a file", "memos/PARLOTINE.INI", Path("elsewhere/dotfile.ini"),
       "[SETUP]\r\nHOTKEY=F1\r\n",
       [&] { ProfileFile(Path("memos/PARLOTINE.INI")).Write("SETUP", "HOTKEY", "F3"); },
       "[SETUP]\r\nHOTKEY=F3\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows share link names, so whatever the row before left must go first. Removing a link leaves
    // its target alone, which is why the folder is emptied separately.
    std::filesystem::remove_all(Path("elsewhere"));
    std::filesystem::create_directory(Path("elsewhere"));
    std::filesystem::remove(Path(row.link));
    // The test finds a relative target as the system does: ../elsewhere/index.dat for a link in
    // memos becomes memos/../elsewhere/index.dat.
    const std::string target =
        row.target.front() == '/' ? row.target : ParentDirectory(Path(row.link)) + "/" + row.target;
    // With no bytes before, no file is made, and the link leads nowhere.
    if (!row.before.empty()) std::ofstream(target, std::ios::binary) << row.before;
    Link(row.target, row.link);
    row.write();
    // A new file renamed onto the link's own name would have replaced the link with a plain file.
    EXPECT_TRUE(IsLink(row.link));
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), row.bytes);
    EXPECT_EQ(Names("elsewhere"), std::set<std::string>{BaseName(target)});
  }
}

// A plain open of a pipe for reading waits until someone opens it for writing. Nobody does here,
// so a wrong open would hang the test and not just fail it.
TEST_F(OddEntriesTest, NamedPipesAreNeverWaitedOnNorReplaced) {
  Pipe("memos/DPHONE.DAT");
  Pipe("memos/blnk.wav");
  Pipe("memos/PARLOTINE.INI");
  const std::string pipe_text =
      "\"" + Path("memos/DPHONE.DAT") + "\" is a named pipe, not a file: Parlotine cannot use it.";
  EXPECT_EQ(IoMessage([&] { ReadWholeFile(Path("memos/DPHONE.DAT")); }), pipe_text);
  EXPECT_EQ(IoMessage([&] { WriteIndex(state_.data_dir, state_.table); }), pipe_text);
  EXPECT_EQ(
      IoMessage([&] { MakeTemplate(state_.data_dir); }),
      "\"" + Path("memos/blnk.wav") + "\" is a named pipe, not a file: Parlotine cannot use it.");
  const ProfileFile settings(Path("memos/PARLOTINE.INI"));
  // Reading a setting does not report the pipe but gives the default passed in; writing one
  // throws, as the value could not be stored.
  EXPECT_EQ(settings.Read("SETUP", "HOTKEY", "disabled"), "disabled");
  EXPECT_THROW(settings.Write("SETUP", "HOTKEY", "F3"), Failure);
  for (const char* name : {"memos/DPHONE.DAT", "memos/blnk.wav", "memos/PARLOTINE.INI"})
    EXPECT_TRUE(IsPipe(name)) << name;
  EXPECT_EQ(Names("memos"), (std::set<std::string>{"DPHONE.DAT", "PARLOTINE.INI", "blnk.wav"}));
}

TEST_F(OddEntriesTest, OwnFilesAreNeverOpenedThroughALink) {
  Put("elsewhere/victim", "keep");
  Link(Path("elsewhere/victim"), "memos/own");
  // O_NOFOLLOW makes open() refuse a link in the last part of the path. Without it, O_RDWR would
  // open the victim for writing.
  EXPECT_EQ(
      IoMessage([&] { OpenFile(Path("memos/own"), O_RDWR | O_NOFOLLOW); }),
      "\"" + Path("memos/own") + "\" is a symbolic link, not a file: Parlotine cannot use it.");
  // The two checks differ on a link: IsFileItself judges the entry and says no, IsRegularFile
  // follows it to the plain file and says yes.
  EXPECT_FALSE(IsFileItself(Path("memos/own")));
  EXPECT_TRUE(IsRegularFile(Path("memos/own")));
  EXPECT_EQ(Get("elsewhere/victim"), "keep");
}

TEST_F(OddEntriesTest, ALinkThatLeadsNowhereTakesItsName) {
  Link(Path("elsewhere/none"), "memos/memo3 set aside.wav");
  Put("memos/memo3.wav", "sound");
  // A check that follows links would call the first name free, since its target does not exist,
  // and a rename would then replace the link. The name counts as taken, so the memo gets (2).
  EXPECT_EQ(SetAside(Path("memos/memo3.wav")), Path("memos/memo3 set aside (2).wav"));
  EXPECT_EQ(Get("memos/memo3 set aside (2).wav"), "sound");
  EXPECT_TRUE(IsLink("memos/memo3 set aside.wav"));
}

TEST(OwnNames, TemporariesAndSetAsideMemosAreKnownByTheirExactNames) {
  // After the prefix come exactly six letters or digits; five, seven or a hyphen among them make
  // it some other file.
  EXPECT_TRUE(IsTemporaryName(".DPHONE.DAT.aZ09xy", ".DPHONE.DAT."));
  for (const char* other : {".DPHONE.DAT.aZ09x", ".DPHONE.DAT.aZ09xyz", ".DPHONE.DAT.aZ-9xy",
                            "DPHONE.DAT.aZ09xy", ".DPHONE.DAT"})
    EXPECT_FALSE(IsTemporaryName(other, ".DPHONE.DAT.")) << other;
  EXPECT_EQ(SetAsideErasedName(7), ".erased-memo7.wav");
  EXPECT_EQ(SetAsideErasedSlot(".erased-memo7.wav"), 7);
  EXPECT_EQ(SetAsideErasedSlot(".erased-memo99.wav"), 99);
  // Only names that SetAsideErasedName can give for a slot are known: it writes 7 and not 07, and
  // slots run from 1 to 99. That leaves 0 free to mean "no such name".
  for (const char* other : {".erased-memo.wav", ".erased-memo07.wav", ".erased-memo100.wav",
                            ".erased-memo7.wav~", "erased-memo7.wav", ".erased-memo0.wav"})
    EXPECT_EQ(SetAsideErasedSlot(other), 0) << other;
}

}  // namespace
}  // namespace parlotine
