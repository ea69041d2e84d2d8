// Start-up after a crash: recordings left in the data directory become memos, an erase cut
// short is finished, and nothing is deleted on the way.
#include "app/Recovery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "store/EraseJournal.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"
#include "support/WaveBytes.h"

namespace parlotine {
namespace {

using testing::CutOffRecording;
using testing::FakeMessageBoxes;
using testing::IsWholeWave;
using testing::ScratchDir;
using testing::ScratchHome;

constexpr std::time_t kStarted = 1078304700;  // 3 Mar 2004

class RecoveryTest : public ::testing::Test, protected ScratchHome {
 protected:
  RecoveryTest() {
    data = DefaultDataDir();
    std::filesystem::create_directories(data);
    Memos(2);
  }
  // count memos with their files, and the index.
  void Memos(int count) {
    ProgramState state;
    state.data_dir = data;
    for (int n = 1; n <= kSlotCount; ++n) {
      state.table.descriptions[n] = n <= count ? "memo " + std::to_string(n) : kEmptySlotText;
      state.table.dates[n] = n <= count ? "date " + std::to_string(n) : "";
      if (n <= count) Write("memo" + std::to_string(n) + ".wav", "sound " + std::to_string(n));
    }
    SaveIndex(state);
  }
  std::string Leftover(std::time_t started = kStarted, const char* tag = "aBc123") {
    return ".parlotine-recording-" + std::to_string(started) + "-" + tag + ".wav";
  }
  void Write(const std::string& name, const std::string& bytes) const {
    ScratchDir::WriteTo(data + "/" + name, bytes);
  }
  std::string Read(const std::string& name) const {
    return ScratchDir::ReadFrom(data + "/" + name);
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(data + "/" + name); }
  bool Start() {
    return Guarded(boxes, [&] { StartUp(program); });
  }
  std::vector<std::string> Told() const {
    std::vector<std::string> told;
    for (const auto& box : boxes.shown)
      told.push_back(box.kind + ": " + box.text);
    return told;
  }
  void ExpectIndexIsTheTable() const {
    EXPECT_EQ(Read("DPHONE.DAT"), IndexBytes(program.state.table));
  }

  std::string data;
  testing::FakeMainView view;
  FakeMessageBoxes boxes;
  testing::FakeMediaDevice device;
  SystemClock clock;
  Program program{{}, view, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

const std::string kStoredAs3 =
    "information: The recording that was under way when Parlotine last ended has been stored as "
    "memo 3, \"Recovered recording\".";

TEST_F(RecoveryTest, ARecordingCutOffIsStoredWithAllItsSamples) {
  Write(Leftover(), CutOffRecording(1000, 1501));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Told(), std::vector<std::string>{kStoredAs3});
  EXPECT_EQ(program.state.table.descriptions[3], "Recovered recording");
  EXPECT_EQ(program.state.table.dates[3], DateStamp(kStarted));
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 1501));
  EXPECT_FALSE(Has(Leftover()));
  ExpectIndexIsTheTable();
  // The memos before it are untouched, and slot 1 is shown.
  EXPECT_EQ(Read("memo2.wav"), "sound 2");
  EXPECT_EQ(view.label, "1");
}

TEST_F(RecoveryTest, AFileInTheSlotsWayIsKeptAside) {
  Write(Leftover(), CutOffRecording(0, 100));
  Write("memo3.wav", "a file nobody named");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Told(), std::vector<std::string>{kStoredAs3 +
                                             " The file that had that memo's name "
                                             "was kept as \"" +
                                             data + "/memo3 set aside.wav\"."});
  EXPECT_EQ(Read("memo3 set aside.wav"), "a file nobody named");
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 100));
}

// Save gives the recording the memo's name beside its own, which goes once the memo is in the
// index: a crash in between leaves one file under both names.
TEST_F(RecoveryTest, ARecordingSavedButNotYetInTheIndexIsStoredInItsSlot) {
  Write(Leftover(), CutOffRecording(300, 300));
  ASSERT_EQ(link((data + "/" + Leftover()).c_str(), (data + "/memo3.wav").c_str()), 0);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Told(), std::vector<std::string>{kStoredAs3});
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 300));
  EXPECT_FALSE(Has(Leftover()));
  EXPECT_FALSE(Has("memo3 set aside.wav"));
}

TEST_F(RecoveryTest, ARecordingAlreadyStoredAsAMemoOnlyLosesItsOwnName) {
  std::filesystem::remove(data + "/memo2.wav");
  Write(Leftover(), CutOffRecording(300, 300));
  ASSERT_EQ(link((data + "/" + Leftover()).c_str(), (data + "/memo2.wav").c_str()), 0);
  const std::string index = Read("DPHONE.DAT");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Read("DPHONE.DAT"), index);
  EXPECT_FALSE(Has(Leftover()));
  EXPECT_TRUE(IsWholeWave(Read("memo2.wav"), 300));
}

TEST_F(RecoveryTest, WithEverySlotTakenTheRecordingIsKeptAsAFile) {
  Memos(kSlotCount);
  const std::string index = Read("DPHONE.DAT");
  Write(Leftover(), CutOffRecording(0, 51));
  ASSERT_TRUE(Start());
  std::string kept;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().filename().string().rfind("Recovered recording ", 0) == 0) {
      kept = entry.path().string();
    }
  }
  ASSERT_FALSE(kept.empty()) << "no file \"Recovered recording ...\"";
  EXPECT_EQ(Told(), std::vector<std::string>{
                        "information: The recording that was under way when Parlotine last "
                        "ended has been kept as the file \"" +
                        kept + "\", since all 99 slots hold memos."});
  EXPECT_TRUE(IsWholeWave(ScratchDir::ReadFrom(kept), 51));
  EXPECT_EQ(Read("DPHONE.DAT"), index);
  EXPECT_FALSE(Has(Leftover()));
}

TEST_F(RecoveryTest, ARecordingThatARunningParlotineHoldsIsLeftAlone) {
  const std::string bytes = CutOffRecording(0, 400);
  Write(Leftover(), bytes);
  const int fd = open((data + "/" + Leftover()).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(Start());
  close(fd);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Read(Leftover()), bytes);
  EXPECT_TRUE(program.state.table.IsEmpty(3));
}

TEST_F(RecoveryTest, SeveralRecordingsAreStoredOldestFirst) {
  Write(Leftover(kStarted + 60, "later1"), CutOffRecording(0, 20));
  Write(Leftover(kStarted, "early1"), CutOffRecording(0, 10));
  // Not a recording's name: left alone.
  Write(".parlotine-recording-x-abcdef.wav", "other");
  ASSERT_TRUE(Start());
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(program.state.table.dates[3], DateStamp(kStarted));
  EXPECT_EQ(program.state.table.dates[4], DateStamp(kStarted + 60));
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 10));
  EXPECT_TRUE(IsWholeWave(Read("memo4.wav"), 20));
  EXPECT_EQ(Read(".parlotine-recording-x-abcdef.wav"), "other");
  ExpectIndexIsTheTable();
}

// A crash during an erase made while a recording was under way leaves both: the erase is
// finished first, so the recording takes the first slot that is empty after it.
TEST_F(RecoveryTest, AnInterruptedEraseIsFinishedBeforeTheRecordingIsStored) {
  Memos(3);
  ProgramState after;
  after.data_dir = data;
  ReadIndex(after.data_dir, after.table);
  after.table.descriptions[2] = after.table.descriptions[3];
  after.table.dates[2] = after.table.dates[3];
  after.table.descriptions[3] = kEmptySlotText;
  after.table.dates[3].clear();
  EraseJournal journal;
  journal.erased = "memo2.wav";
  journal.set_aside = ".erased-memo2.wav";
  journal.moves = {{"memo3.wav", "memo2.wav"}};
  journal.index_before = Read("DPHONE.DAT");
  journal.index_after = IndexBytes(after.table);
  WriteEraseJournal(data, journal);
  std::filesystem::rename(data + "/memo2.wav", data + "/.erased-memo2.wav");  // then the crash
  Write(Leftover(), CutOffRecording(0, 10));
  ASSERT_TRUE(Start());
  EXPECT_EQ(program.state.table.descriptions[2], "memo 3");
  EXPECT_EQ(Read("memo2.wav"), "sound 3");
  EXPECT_EQ(Told(), std::vector<std::string>{kStoredAs3});
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 10));
  EXPECT_FALSE(Has(".erase-journal"));
  EXPECT_FALSE(Has(".erased-memo2.wav"));
  ExpectIndexIsTheTable();
}

// A malformed journal (a NUL in a name, as fuzzing found, a separator, or one that would move
// the index away) is never carried out: it is kept aside as ".erase-journal damaged <date>" and
// named in one box, and the start goes on: the left-over recording is stored, the erased memo
// under its hidden name is put away, and erase works again. A journal as the erase writes it is
// carried out as before.
TEST_F(RecoveryTest, ADamagedEraseJournalIsKeptAsideAndTheLeftoversAreStoredAllTheSame) {
  using Moves = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* name;
    Moves moves;
    bool damaged;
  } rows[] = {
      {"a NUL in a move's name", {{std::string("memo3.wav\0", 10), "memo2.wav"}}, true},
      {"a separator in a move's name", {{"memo3.wav", "../memo2.wav"}}, true},
      {"move DPHONE.DAT memo9.wav", {{"DPHONE.DAT", "memo9.wav"}}, true},
      {"a good journal", {{"memo3.wav", "memo2.wav"}}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Memos(3);
    const std::string index = Read("DPHONE.DAT");
    ProgramState after;
    after.data_dir = data;
    ReadIndex(after.data_dir, after.table);
    after.table.descriptions[2] = after.table.descriptions[3];
    after.table.dates[2] = after.table.dates[3];
    after.table.descriptions[3] = kEmptySlotText;
    after.table.dates[3].clear();
    EraseJournal journal;
    journal.erased = "memo2.wav";
    journal.set_aside = ".erased-memo2.wav";
    journal.moves = row.moves;
    journal.index_before = index;
    journal.index_after = IndexBytes(after.table);
    const std::string bytes = EraseJournalBytes(journal);
    Write(".erase-journal", bytes);
    std::filesystem::rename(data + "/memo2.wav", data + "/.erased-memo2.wav");  // then the crash
    Write(Leftover(), CutOffRecording(0, 10));
    boxes.shown.clear();
    program.state = ProgramState{};
    ASSERT_TRUE(Start());

    EXPECT_FALSE(Has(".erase-journal"));
    EXPECT_FALSE(Has(Leftover())) << "the left-over recording was not stored";
    EXPECT_FALSE(Has(".erased-memo2.wav")) << "the erased memo stays hidden";
    EXPECT_EQ(Read("memo1.wav"), "sound 1");
    EXPECT_FALSE(Has("memo9.wav"));
    ExpectIndexIsTheTable();
    if (!row.damaged) {
      EXPECT_EQ(Told(), std::vector<std::string>{kStoredAs3});
      EXPECT_EQ(Read("memo2.wav"), "sound 3");
      EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 10));
      continue;
    }
    std::string kept;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      if (entry.path().filename().string().starts_with(".erase-journal damaged ")) {
        kept = entry.path().string();
      }
    }
    ASSERT_FALSE(kept.empty()) << "no \".erase-journal damaged <date>\"";
    EXPECT_EQ(ScratchDir::ReadFrom(kept), bytes);
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          "information: The erase journal " + data +
                              "/.erase-journal was damaged, so the erase it was written for was "
                              "not finished; the journal is kept as \"" +
                              kept + "\".",
                          "information: The recording that was under way when Parlotine last "
                          "ended has been stored as memo 4, \"Recovered recording\"."}));
    // Nothing it names was moved; the index stands, with the recording added.
    EXPECT_EQ(program.state.table.descriptions[2], "memo 2");
    EXPECT_EQ(Read("memo3.wav"), "sound 3");
    EXPECT_TRUE(IsWholeWave(Read("memo4.wav"), 10));
    EXPECT_EQ(Read("Erased memos/Erased memo.wav"), "sound 2") << "the erased memo is lost";
    // Erase works again.
    boxes.shown.clear();
    program.state.current_slot = 1;
    EXPECT_TRUE(Guarded(boxes, [&] { Erase(program); }));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(program.state.table.descriptions[1], "memo 2");
    ExpectIndexIsTheTable();
  }
}

// An erase that finds a damaged journal (one written while the program ran) keeps it aside,
// says so, and erases.
TEST_F(RecoveryTest, AnEraseKeepsADamagedJournalAsideAndErases) {
  ASSERT_TRUE(Start());
  Write(".erase-journal", "PARLOTINE ERASE 1\nerased DPHONE.DAT\n");
  program.state.current_slot = 1;
  EXPECT_TRUE(Guarded(boxes, [&] { Erase(program); }));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "information");
  EXPECT_TRUE(boxes.shown[0].text.starts_with("The erase journal " + data + "/.erase-journal"))
      << boxes.shown[0].text;
  EXPECT_FALSE(Has(".erase-journal"));
  EXPECT_EQ(program.state.table.descriptions[1], "memo 2");
  EXPECT_EQ(Read("memo1.wav"), "sound 2");
}

// A memo the index lost (its write failed on a full disk) is listed again at the next start, in
// the first empty slot; a memo-named file that is no wave is left as it is.
TEST_F(RecoveryTest, AMemoFileTheIndexLostIsListedAgain) {
  Write("memo4.wav", "not a wave");
  Write("memo5.wav", CutOffRecording(700, 700));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Told(), std::vector<std::string>{
                        "information: The memo file \"memo5.wav\" was not in the index; it is "
                        "listed again as memo 3, \"Recovered recording\"."});
  EXPECT_EQ(program.state.table.descriptions[3], "Recovered recording");
  EXPECT_FALSE(program.state.table.dates[3].empty());
  EXPECT_TRUE(program.state.table.IsEmpty(4));
  EXPECT_EQ(Read("memo3.wav"), CutOffRecording(700, 700));
  EXPECT_FALSE(Has("memo5.wav"));
  EXPECT_EQ(Read("memo4.wav"), "not a wave");
  ExpectIndexIsTheTable();
}

// A slot the user emptied by naming it with the empty-slot text keeps its date: the memo's file
// is listed again with it, also where it moves down to an earlier free slot.
TEST_F(RecoveryTest, ASlotEmptiedByItsNameKeepsItsDate) {
  Memos(4);
  ProgramState state;
  state.data_dir = data;
  ASSERT_TRUE(ReadIndex(data, state.table));
  state.table.descriptions[2] = kEmptySlotText;  // memo 2 named "Empty recording slot"
  state.table.descriptions[4] = kEmptySlotText;
  state.table.descriptions[3] = kEmptySlotText;
  state.table.dates[3].clear();
  SaveIndex(state);
  Write("memo2.wav", CutOffRecording(200, 200));
  Write("memo4.wav", CutOffRecording(400, 400));
  std::filesystem::remove(data + "/memo3.wav");
  ASSERT_TRUE(Start());
  const SlotTable& table = program.state.table;
  EXPECT_EQ(table.descriptions[2], "Recovered recording");
  EXPECT_EQ(table.dates[2], "date 2");
  EXPECT_EQ(table.descriptions[3], "Recovered recording");
  EXPECT_EQ(table.dates[3], "date 4");
  EXPECT_TRUE(table.IsEmpty(4));
  EXPECT_EQ(table.dates[4], "");
  EXPECT_EQ(Read("memo3.wav"), CutOffRecording(400, 400));
  ExpectIndexIsTheTable();
}

// A link, a named pipe or a folder under a left-over recording's name is nothing a crash of ours
// left: it is left as it is (a link's target is never written), named in one box, and holds up
// neither the real left-over sorted after it nor the template.
TEST_F(RecoveryTest, LeftoverNamesThatAreNoFilesOfOursAreLeftAloneAndNamedOnce) {
  const std::string victim = home / "victim.wav";
  const std::string victim_bytes = CutOffRecording(0, 200);
  ScratchDir::WriteTo(victim, victim_bytes);
  const std::string link_name = Leftover(1000000000, "aaaaaa");
  const std::string pipe_name = Leftover(1000000001, "bbbbbb");
  const std::string folder_name = Leftover(1000000002, "cccccc");
  ASSERT_EQ(symlink(victim.c_str(), (data + "/" + link_name).c_str()), 0);
  ASSERT_EQ(mkfifo((data + "/" + pipe_name).c_str(), 0644), 0);
  std::filesystem::create_directory(data + "/" + folder_name);
  ASSERT_EQ(symlink((home / "none").c_str(), (data + "/.erase-journal").c_str()), 0);
  Write(Leftover(), CutOffRecording(0, 10));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Told(), (std::vector<std::string>{
                        kStoredAs3,
                        "information: These entries in the data directory have the names of "
                        "Parlotine's own files but are not files Parlotine made, so they are left "
                        "as they are: \".erase-journal\" (a symbolic link), \"" +
                            link_name + "\" (a symbolic link), \"" + pipe_name +
                            "\" (a named pipe), \"" + folder_name + "\" (a folder)."}));
  EXPECT_EQ(ScratchDir::ReadFrom(victim), victim_bytes);
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(data + "/" + link_name)));
  EXPECT_TRUE(std::filesystem::is_fifo(data + "/" + pipe_name));
  EXPECT_TRUE(std::filesystem::is_directory(data + "/" + folder_name));
  EXPECT_TRUE(IsWholeWave(Read("memo3.wav"), 10));
  EXPECT_TRUE(program.state.table.IsEmpty(4));
  EXPECT_EQ(Read("blnk.wav").size(), 58u);
}

// What a kill in the middle of a write leaves is cleared away at the next start, by our own
// names only; an erased memo left under its hidden name is put away as erase would have.
TEST_F(RecoveryTest, ResidueOfAnInterruptedWriteIsClearedAway) {
  const std::string config = ParentDirectory(SettingsFilePath());
  std::filesystem::create_directories(config);
  const auto old = [](const std::string& path) {
    const timespec times[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  for (const char* name : {".DPHONE.DAT.abc123", ".blnk.wav.Zz9Zz9", ".parlotine-save-q1w2e3"})
    Write(name, "residue");
  for (const char* name : {".DPHONE.DAT.abc12", ".DPHONE.DAT.abc1234", "DPHONE.DAT.abc123"})
    Write(name, "someone's");
  ScratchDir::WriteTo(config + "/.PARLOTINE.INI.old123", "residue");
  old(config + "/.PARLOTINE.INI.old123");
  // Another Parlotine, on another data directory, may be writing this one now.
  ScratchDir::WriteTo(config + "/.PARLOTINE.INI.new123", "in use");
  Write(".erased-memo2.wav", "erased sound");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(boxes.shown.empty());
  for (const char* name :
       {".DPHONE.DAT.abc123", ".blnk.wav.Zz9Zz9", ".parlotine-save-q1w2e3", ".erased-memo2.wav"})
    EXPECT_FALSE(Has(name)) << name;
  for (const char* name : {".DPHONE.DAT.abc12", ".DPHONE.DAT.abc1234", "DPHONE.DAT.abc123"})
    EXPECT_EQ(Read(name), "someone's") << name;
  EXPECT_FALSE(std::filesystem::exists(config + "/.PARLOTINE.INI.old123"));
  EXPECT_TRUE(std::filesystem::exists(config + "/.PARLOTINE.INI.new123"));
  EXPECT_EQ(Read("Erased memos/Erased memo.wav"), "erased sound");
  EXPECT_EQ(Read("memo2.wav"), "sound 2");
}

}  // namespace
}  // namespace parlotine
