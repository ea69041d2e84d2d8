#include "app/Startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/ErrorBox.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ReadOnlyPath.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"

namespace parlotine {
namespace {

using testing::FakeMainView;
using testing::FakeMediaDevice;
using testing::FakeMessageBoxes;
using testing::ScratchDir;
using testing::ScratchHome;

// ScratchHome is a base class, so it is constructed before the members, among them program, whose
// initialiser calls SettingsFilePath(). The fakes are declared ahead of program for the same
// reason: it is handed references to them, and members are built in the order they are declared.
class StartupTest : public ::testing::Test, protected ScratchHome {
 protected:
  // StartUp as the main window runs it: a failure is shown and start-up goes on.
  bool Start() {
    // False means that StartUp threw. A box alone does not make it false: a damaged index is
    // reported as "information" and the result is still true.
    return Guarded(boxes, [&] { StartUp(program); });
  }
  // Call it before Start. The program member already exists by then, so the tests that use this
  // depend on the settings being read during StartUp rather than when the ProfileFile is made.
  void Settings(const std::string& text) {
    std::filesystem::create_directories(home / "config/parlotine");
    home.Write("config/parlotine/PARLOTINE.INI", text);
  }
  // Joins kind and text, as in "error: Invalid filename.", so that one comparison covers how many
  // boxes came, their order and how serious each was.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& box : boxes.shown)
      errors.push_back(box.kind + ": " + box.text);
    return errors;
  }

  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  SystemClock clock;
  Program program{{}, view, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

TEST_F(StartupTest, FirstStartCreatesTheDataFilesButNoSettings) {
  ASSERT_TRUE(Start());
  const std::string data = DefaultDataDir();
  EXPECT_EQ(program.state.data_dir, data);
  // An empty slot takes two lines: 20 characters of empty-slot text with CR LF, then a blank date
  // with CR LF, 24 bytes in all. 99 slots make 2376.
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT").size(), 2376u);
  const std::string wave = home.Read("data/parlotine/blnk.wav");
  EXPECT_EQ(wave, std::string(kTemplateBytes.begin(), kTemplateBytes.end()));
  EXPECT_FALSE(home.Has("config/parlotine"));
  EXPECT_EQ(program.state.hotkey, FunctionKey::kNone);
  EXPECT_EQ(program.state.hotkey_name, "disabled");
  EXPECT_EQ(program.state.current_slot, 1);
  EXPECT_EQ(view.label, "1");
  EXPECT_EQ(view.description, kEmptySlotText);
  EXPECT_FALSE(view.next);
  EXPECT_FALSE(view.prev);
}

TEST_F(StartupTest, ExistingIndexIsReadAndNotRewritten) {
  std::filesystem::create_directories(home / "data/parlotine");
  // Three memos and 96 empty slots, so the first empty slot is 4 and stepping forward from slot 1
  // is possible.
  ProgramState memos;
  for (int n = 1; n <= kSlotCount; ++n)
    memos.table.descriptions[n] = n <= 3 ? "memo" : kEmptySlotText;
  const std::string bytes = IndexBytes(memos.table);
  home.Write("data/parlotine/DPHONE.DAT", bytes);
  Settings("[setup]\nhotkey=F7\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(program.state.table.FirstEmpty(), 4);
  EXPECT_TRUE(view.next);
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF7);
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT"), bytes);
}

TEST_F(StartupTest, DataDirectoryNamedInTheSettingsIsUsedAsItStands) {
  Settings("[DIRECTORY]\nINSTALL=" + (home / "missing") + "\n");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"error: Invalid filename.\n" + home / "missing/DPHONE.DAT"}));
  EXPECT_FALSE(home.Has("missing"));
  // Slot 1 is shown all the same, so every command finds a valid slot.
  EXPECT_EQ(program.state.current_slot, 1);
  EXPECT_EQ(view.label, "1");
}

// After a failed start the window shows slot 1 as the table holds it, not as it was before the
// table was filled.
TEST_F(StartupTest, AfterAFailedIndexWriteTheWindowShowsTheTable) {
  struct Row {
    const char* name;
    std::function<void()> fault;
  } rows[] = {
      {"data directory missing",
       [&] { Settings("[DIRECTORY]\nINSTALL=" + (home / "missing") + "\n"); }},
      {"index file replaced by a directory",
       [&] { std::filesystem::create_directories(home / "data/parlotine/DPHONE.DAT"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.fault();
    EXPECT_FALSE(Start());
    EXPECT_EQ(view.description, kEmptySlotText);
    EXPECT_EQ(view.date, "");
    EXPECT_FALSE(view.next) << "every slot is empty";
    EXPECT_FALSE(view.prev);
  }
}

// A data folder that cannot be written to is told of once, naming it, in place of a box for each
// write that fails; the memos in it are listed, and a missing index takes no slot.
TEST_F(StartupTest, UnwritableDataDirectoryIsToldOnce) {
  struct Row {
    const char* name;
    std::string made;  // the folder that is made read-only
    std::string data;  // the data folder the start uses
    bool named;        // named in the settings, not the default
    bool memos;        // holds an index with two memos
  } rows[] = {
      {"a folder named in the settings, empty", home / "locked", home / "locked", true, false},
      {"a folder named in the settings, with memos", home / "kept", home / "kept", true, true},
      {"the default folder in a read-only home", home / "data", home / "data/parlotine", false,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::create_directories(row.made);
    if (row.memos) {
      ProgramState state;
      state.data_dir = row.data;
      state.table = SlotTable::AllEmpty();
      state.table.descriptions[1] = "memo one";
      state.table.descriptions[2] = "memo two";
      SaveIndex(state);
    }
    testing::ReadOnlyPath locked(row.made);
    if (!locked.Held()) GTEST_SKIP() << "cannot make a folder read-only here";
    Settings(row.named ? "[DIRECTORY]\nINSTALL=" + row.data + "\n" : "");
    boxes.shown.clear();
    EXPECT_FALSE(Start());
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string start = "error: The data folder " + row.data + " cannot be written to (";
    EXPECT_EQ(errors[0].substr(0, start.size()), start);
    EXPECT_NE(errors[0].find("). Parlotine shows and plays the memos in it, but cannot record, "
                             "name or erase memos until the folder can be written to."),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(program.state.table.descriptions[1], row.memos ? "memo one" : kEmptySlotText);
    EXPECT_EQ(program.state.FirstFreeSlot(), row.memos ? 3 : 1) << "no slot free to record into";
  }
}

TEST_F(StartupTest, TemplateNameTakenByADirectoryIsReported) {
  std::filesystem::create_directories(home / "data/parlotine/blnk.wav");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: File access denied.\n" +
                                                home / "data/parlotine/blnk.wav"}));
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT").size(), 2376u);
}

// An index file that is not a whole one (not exactly 198 lines, or a byte 26 inside) is kept as
// it was before it is first written over; the slots it lost are empty, so record still works.
TEST_F(StartupTest, ADamagedIndexIsKeptAndItsLostSlotsAreEmpty) {
  const std::string data = DefaultDataDir();
  // The last column follows from the lines that can be read. "cut short" has a description, its
  // date and a second description, so 2 slots; with byte 26 inside, reading ends after the first
  // pair, so 1. The binary row passes its length, 7, because the text begins with a zero byte,
  // where a plain C string would end.
  const struct {
    const char* name;
    std::string bytes;
    int memos;  // slots it still holds
  } rows[] = {
      {"empty", "", 0},
      {"one byte", "x", 1},
      {"cut short", "memo one\r\n09:00 - 1 Mar 2026\r\nmemo two\r\n", 2},
      {"byte 26 inside", "memo one\r\n09:00 - 1 Mar 2026\r\n\x1a\r\n", 1},
      {"binary", std::string("\0\xff\r\r\r\r\x7f", 7), 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The whole folder goes, or the copy kept for the previous row would be counted again below.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    home.Write("data/parlotine/DPHONE.DAT", row.bytes);
    boxes.shown.clear();
    ASSERT_TRUE(Start());
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      // The name is matched by its start only, as the rest of it is not fixed here. The full path
      // found is then expected word for word in the box.
      if (entry.path().filename().string().starts_with("DPHONE.DAT damaged ")) {
        kept.push_back(entry.path());
      }
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ScratchDir::ReadFrom(kept[0]), row.bytes);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "information: The index file " + data +
                            "/DPHONE.DAT was damaged: the memos are listed as far as it could be "
                            "read, and the original is kept as \"" +
                            kept[0] + "\"."}));
    EXPECT_EQ(program.state.FirstFreeSlot(), row.memos + 1);
    // Written whole at once: the next start finds nothing to keep.
    SlotTable table;
    // A true result means the file now on disk is whole, so the second Start must show no box.
    EXPECT_TRUE(ReadIndex(data, table));
    boxes.shown.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(boxes.shown.empty());
  }
}

// Linux tools write LF alone: such a file is read as its 198 lines, and is no damage.
TEST_F(StartupTest, AnIndexWithLfLineEndsIsReadAsItsLines) {
  std::filesystem::create_directories(home / "data/parlotine");
  // Two lines for slot 1 and two for each of the other 98 give the 198 lines of a whole index.
  std::string bytes = "memo one\n09:00 - 1 Mar 2026\n";
  for (int n = 2; n <= kSlotCount; ++n)
    bytes += "Empty recording slot\n\n";
  home.Write("data/parlotine/DPHONE.DAT", bytes);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(program.state.table.descriptions[1], "memo one");
  EXPECT_EQ(program.state.table.dates[1], "09:00 - 1 Mar 2026");
  EXPECT_EQ(program.state.FirstFreeSlot(), 2);
  // Reading does not convert the line ends: the file keeps its LF bytes.
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT"), bytes);
}

// An editor that drops a last empty line leaves the index without its final CR LF: it is read
// whole, with no word of damage and no copy kept, in either line end.
TEST_F(StartupTest, AnIndexMissingOnlyItsFinalLineEndIsReadWhole) {
  const std::string data = DefaultDataDir();
  for (const std::string end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::string bytes = "memo one" + end + "09:00 - 1 Mar 2026" + end;
    for (int n = 2; n <= kSlotCount; ++n)
      bytes += "Empty recording slot" + end + (n < kSlotCount ? end : "");
    home.Write("data/parlotine/DPHONE.DAT", bytes);
    boxes.shown.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(program.state.table.descriptions[1], "memo one");
    EXPECT_EQ(program.state.table.dates[1], "09:00 - 1 Mar 2026");
    EXPECT_EQ(program.state.table.descriptions[kSlotCount], kEmptySlotText);
    EXPECT_EQ(program.state.FirstFreeSlot(), 2);
    EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT"), bytes) << "written over at start";
    for (const auto& entry : std::filesystem::directory_iterator(data))
      EXPECT_FALSE(entry.path().filename().string().starts_with("DPHONE.DAT damaged "));
  }
}

// A named pipe would hold start-up in its open until someone wrote into it: each is named in a
// box, and the rest goes on.
// A left-over recording that cannot be opened: the box says which file, on a line of its own,
// and it is left where it is for the next start.
TEST_F(StartupTest, ALeftOverRecordingThatCannotBeOpenedIsNamed) {
  const std::string leftover = "data/parlotine/.parlotine-recording-1700000000-aBc123.wav";
  std::filesystem::create_directories(home / "data/parlotine");
  home.Write(leftover, "RIFF");
  testing::ReadOnlyPath locked(home / leftover);
  if (!locked.Held()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: File access denied.\n" + home / leftover}));
  EXPECT_TRUE(home.Has(leftover));
}

// A named pipe would hold start-up in its open until someone wrote into it: each is named in a
// box, and the rest goes on.
TEST_F(StartupTest, NamedPipesInPlaceOfTheFilesHoldNothingUp) {
  std::filesystem::create_directories(home / "data/parlotine");
  std::filesystem::create_directories(home / "config/parlotine");
  const std::string index = home / "data/parlotine/DPHONE.DAT";
  const std::string settings = home / "config/parlotine/PARLOTINE.INI";
  ASSERT_EQ(mkfifo(index.c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0);
  EXPECT_FALSE(Start());
  // The settings box comes first because the settings say where the data is. It is only
  // "information", as the program can run on defaults; without its index the start counts as
  // failed.
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "information: \"" + settings +
                    "\" is a named pipe, not a file: Parlotine cannot "
                    "use it.",
                "error: \"" + index + "\" is a named pipe, not a file: Parlotine cannot use it."}));
  EXPECT_TRUE(std::filesystem::is_fifo(index));
  EXPECT_TRUE(std::filesystem::is_fifo(settings));
  EXPECT_EQ(home.Read("data/parlotine/blnk.wav").size(), 58u) << "the template is made";
  EXPECT_EQ(program.state.hotkey_name, "disabled");
}

TEST_F(StartupTest, AnIndexLinkThatLeadsNowhereIsCreatedAtItsTarget) {
  std::filesystem::create_directories(home / "data/parlotine");
  std::filesystem::create_directories(home / "sync");
  // The link's target does not exist, though its folder does.
  ASSERT_EQ(
      symlink((home / "sync/index.dat").c_str(), (home / "data/parlotine/DPHONE.DAT").c_str()), 0);
  ASSERT_TRUE(Start());
  // symlink_status looks at the link itself, where status would follow it. Replacing the link with
  // a plain file would pass a size check on DPHONE.DAT but cut the user's link to the other
  // folder.
  EXPECT_TRUE(std::filesystem::is_symlink(
      std::filesystem::symlink_status(home / "data/parlotine/DPHONE.DAT")));
  EXPECT_EQ(home.Read("sync/index.dat").size(), 2376u);
}

}  // namespace
}  // namespace parlotine
