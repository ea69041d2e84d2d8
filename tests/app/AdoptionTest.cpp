// Memo files put into the data directory under names not ours (a memo restored from the trash, a
// wave the user dropped there) are taken into free slots, at start-up and while running; the
// program's own kept files never are, and nothing is lost on the way.
#include "app/Adoption.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "support/EventLog.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"
#include "support/WaveBytes.h"

namespace parlotine {
namespace {

using testing::CutOffRecording;
using testing::ScratchDir;

TEST(IsForeignMemoName, TakesWaveFilesThatAreNoneOfOurs) {
  const struct Row {
    const char* name;
    bool foreign;
  } rows[] = {
      {"Call the bank - 09:05 - 3 Mar 2004.wav", true},
      {"holiday.wav", true},
      {"LOUD.WAV", true},
      {"memo100.wav", true},
      {"memo07.wav", true},
      {"Recovered recording - 10:00 - 1 Mar 2026.wav", true},
      {"memo1.wav", false},
      {"memo99.wav", false},
      {"blnk.wav", false},
      {"memo3 set aside.wav", false},
      {"memo3 set aside (2).wav", false},
      {"Recovered recording 2026-03-01 10.00.00.wav", false},
      {"DPHONE.DAT damaged 2026-03-01 10.00.00", false},
      {".parlotine-recording-1078304700-aBc123.wav", false},
      {".erased-memo3.wav", false},
      {".blnk.wav.aBc123", false},
      {"notes.txt", false},
      {".wav", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsForeignMemoName(row.name), row.foreign) << row.name;
}

TEST(DescribeForeignMemo, ReadsTheNameEraseGaveItElseTheFileItself) {
  constexpr std::time_t kTime = 1078304700;
  const std::string file_date = DateStamp(kTime);
  const struct Row {
    std::string name;
    std::string description;
    std::string date;
  } rows[] = {
      {"Call the bank - 09:05 - 3 Mar 2004.wav", "Call the bank", "09:05 - 3 Mar 2004"},
      {"Call the bank - 09:05 - 3 Mar 2004 (2).wav", "Call the bank", "09:05 - 3 Mar 2004"},
      // As gio 2.74's restore names it: the bytes past ASCII as "\xNN".
      {"Gr\\xc3\\xbc\\xc3\\x9fe - 09:05 - 3 Mar 2004.wav", "Grüße", "09:05 - 3 Mar 2004"},
      {"a\\x41b.wav", "a\\x41b", file_date},
      {"c:\\xff.wav", "c:\\xff", file_date},
      {"holiday.wav", "holiday", file_date},
      {"LOUD.WAV", "LOUD", file_date},
      {"Empty recording slot.wav", "Recovered recording", file_date},
  };
  for (const Row& row : rows) {
    const ForeignMemo memo = DescribeForeignMemo(row.name, kTime);
    EXPECT_EQ(memo.description, row.description) << row.name;
    EXPECT_EQ(memo.date, row.date) << row.name;
  }
}

class AdoptionTest : public ::testing::Test, protected testing::ScratchHome {
 protected:
  AdoptionTest() {
    data = DefaultDataDir();
    std::filesystem::create_directories(data);
    program.state.data_dir = data;
  }
  // count memos with their files, and the index.
  void Memos(int count) {
    ProgramState& state = program.state;
    state.table = SlotTable::AllEmpty();
    for (int n = 1; n <= count; ++n) {
      state.table.descriptions[n] = "memo " + std::to_string(n);
      state.table.dates[n] = "date " + std::to_string(n);
      Write("memo" + std::to_string(n) + ".wav", Wave(n));
    }
    SaveIndex(state);
  }
  static std::string Wave(std::size_t samples) { return CutOffRecording(samples, samples); }
  // A file put into the data directory, dated.
  void Put(const std::string& name, const std::string& bytes, std::time_t mtime = 1078304700) {
    Write(name, bytes);
    const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    utimensat(AT_FDCWD, (data + "/" + name).c_str(), times, 0);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    ScratchDir::WriteTo(data + "/" + name, bytes);
  }
  std::string Read(const std::string& name) const {
    return ScratchDir::ReadFrom(data + "/" + name);
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(data + "/" + name); }
  std::vector<std::string> Told() const {
    std::vector<std::string> told;
    for (const auto& box : boxes.shown)
      told.push_back(box.kind + ": " + box.text);
    return told;
  }
  void ExpectIndexIsTheTable() const {
    EXPECT_EQ(Read("DPHONE.DAT"), IndexBytes(program.state.table));
  }
  static std::string Listed(const std::string& name, int slot, const std::string& description) {
    return "information: The memo file \"" + name +
           "\" was put into the data directory; it is listed as memo " + std::to_string(slot) +
           ", \"" + description + "\".";
  }

  std::string data;
  testing::FakeMainView view;
  testing::FakeMessageBoxes boxes;
  testing::FakeMediaDevice device;
  SystemClock clock;
  Program program{{}, view, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

TEST_F(AdoptionTest, AtStartUpEachIsTakenIntoTheFirstFreeSlotOldestFirst) {
  Memos(2);
  Put("holiday.wav", Wave(30), 1078304800);
  Put("Call the bank - 09:05 - 3 Mar 2004.wav", Wave(20), 1078304700);
  Put("notes.wav", "no wave at all");
  // The program's own kept files, each as it was.
  const std::map<std::string, std::string> own = {
      {"memo9 set aside.wav", Wave(9)},
      {"Recovered recording 2026-03-01 10.00.00.wav", Wave(10)},
      {"DPHONE.DAT damaged 2026-03-01 10.00.00", "a damaged index"},
  };
  for (const auto& [name, bytes] : own)
    Write(name, bytes);
  ASSERT_TRUE(Guarded(boxes, [&] { StartUp(program); }));
  EXPECT_EQ(Told(), (std::vector<std::string>{
                        Listed("Call the bank - 09:05 - 3 Mar 2004.wav", 3, "Call the bank"),
                        Listed("holiday.wav", 4, "holiday")}));
  const SlotTable& table = program.state.table;
  EXPECT_EQ(table.descriptions[3], "Call the bank");
  EXPECT_EQ(table.dates[3], "09:05 - 3 Mar 2004");
  EXPECT_EQ(table.descriptions[4], "holiday");
  EXPECT_EQ(table.dates[4], DateStamp(1078304800));
  EXPECT_EQ(Read("memo3.wav"), Wave(20));
  EXPECT_EQ(Read("memo4.wav"), Wave(30));
  EXPECT_FALSE(Has("holiday.wav"));
  EXPECT_FALSE(Has("Call the bank - 09:05 - 3 Mar 2004.wav"));
  EXPECT_EQ(Read("notes.wav"), "no wave at all");
  for (const auto& [name, bytes] : own)
    EXPECT_EQ(Read(name), bytes) << name;
  ExpectIndexIsTheTable();
}

TEST_F(AdoptionTest, WhileRunningItIsTakenAtOnceAndShown) {
  Memos(2);
  program.state.current_slot = 3;
  program.state.reserved[3] = true;  // a stop names its memo there
  Put("holiday.wav", Wave(30));
  EventLog log;
  program.events.Watch(log);
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_EQ(Told(), std::vector<std::string>{Listed("holiday.wav", 4, "holiday")});
  EXPECT_EQ(log.told, (std::vector<std::string>{"memo 4 adopted", "slot 3 shown"}))
      << "the views are told";
  EXPECT_TRUE(program.state.table.IsEmpty(3));
  EXPECT_EQ(program.state.table.descriptions[4], "holiday");
  EXPECT_EQ(Read("memo4.wav"), Wave(30));
  EXPECT_TRUE(view.next) << "the memo after the slot shown can be stepped to";
  ExpectIndexIsTheTable();

  // The empty slot shown is shown again once it holds the memo.
  program.state.reserved[3] = false;
  Put("walk.wav", Wave(40));
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_EQ(view.description, "walk");
}

// A file whose name appears before its content (a copy under way) is watched for its writes, and
// taken once it is a wave; a file that is none stays where it is.
TEST_F(AdoptionTest, AFileStillBeingWrittenIsWatchedUntilItIsAWave) {
  Memos(1);
  Put("copy.wav", "");
  Put("notes.wav", "no wave at all");
  std::vector<std::string> watched;
  ASSERT_TRUE(Guarded(boxes, [&] { watched = AdoptNewMemos(program); }));
  std::sort(watched.begin(), watched.end());
  EXPECT_EQ(watched, (std::vector<std::string>{data + "/copy.wav", data + "/notes.wav"}));
  EXPECT_TRUE(Told().empty());

  Write("copy.wav", Wave(50));
  ASSERT_TRUE(Guarded(boxes, [&] { watched = AdoptNewMemos(program); }));
  EXPECT_EQ(watched, std::vector<std::string>{data + "/notes.wav"});
  EXPECT_EQ(Told(), std::vector<std::string>{Listed("copy.wav", 2, "copy")});
  EXPECT_EQ(Read("memo2.wav"), Wave(50));
  EXPECT_EQ(Read("notes.wav"), "no wave at all");
}

TEST_F(AdoptionTest, AFullTableLeavesTheFileWhereItIsAndSaysSoOnce) {
  Memos(kSlotCount);
  Put("holiday.wav", Wave(30));
  ASSERT_TRUE(Guarded(boxes, [&] { StartUp(program); }));
  const std::string full =
      "information: The memo file \"holiday.wav\" was put into the data directory, but all 99 "
      "slots hold memos, so it is left where it is.";
  EXPECT_EQ(Told(), std::vector<std::string>{full});
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_EQ(Told(), std::vector<std::string>{full});
  EXPECT_EQ(Read("holiday.wav"), Wave(30));

  // A slot that comes free takes it.
  program.state.table.descriptions[99] = kEmptySlotText;
  program.state.table.dates[99].clear();
  std::filesystem::remove(data + "/memo99.wav");
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_EQ(Told().back(), Listed("holiday.wav", 99, "holiday"));
  EXPECT_EQ(Read("memo99.wav"), Wave(30));
  EXPECT_FALSE(Has("holiday.wav"));
}

// The file is under both names until the index lists it: a crash in between leaves the memo
// listed, and the second name is dropped, never taken twice.
TEST_F(AdoptionTest, ASecondNameOfAListedMemoIsNotTakenTwice) {
  Memos(3);
  ASSERT_EQ(link((data + "/memo3.wav").c_str(), (data + "/holiday.wav").c_str()), 0);
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_TRUE(Told().empty());
  EXPECT_TRUE(program.state.table.IsEmpty(4));
  EXPECT_FALSE(Has("holiday.wav"));
  EXPECT_EQ(Read("memo3.wav"), Wave(3));
}

// A link, a named pipe or a folder under a wave's name is no memo: left as it is.
TEST_F(AdoptionTest, OnlyPlainFilesAreTaken) {
  Memos(1);
  const std::string target = home / "elsewhere.wav";
  ScratchDir::WriteTo(target, Wave(5));
  ASSERT_EQ(symlink(target.c_str(), (data + "/link.wav").c_str()), 0);
  ASSERT_EQ(mkfifo((data + "/pipe.wav").c_str(), 0600), 0);
  std::filesystem::create_directory(data + "/folder.wav");
  ASSERT_TRUE(Guarded(boxes, [&] { AdoptNewMemos(program); }));
  EXPECT_TRUE(Told().empty());
  EXPECT_TRUE(program.state.table.IsEmpty(2));
  EXPECT_EQ(ScratchDir::ReadFrom(target), Wave(5));
  EXPECT_TRUE(std::filesystem::is_symlink(data + "/link.wav"));
}

}  // namespace
}  // namespace parlotine
