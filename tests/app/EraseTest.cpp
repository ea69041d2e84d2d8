/*
 * Checks the erase against real files in a scratch folder, with the window, sound device and
 * message boxes replaced by fakes. An erase has to keep four things in step: the memo files, the
 * slot table, the index DPHONE.DAT and what the window and device show. The tests cover the normal
 * move of later memos into the gap, then obstacles and failures, where the files, table and index
 * must be as they were before. The last ones finish an erase that was interrupted, from its
 * journal, and follow the erased memo to the trash or to the folder that replaces it. Most of them
 * fill the slots, show one and erase it, because the erase takes the current slot.
 */
#include "app/Erase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Trash.h"
#include "store/EraseJournal.h"
#include "store/EraseTransaction.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using testing::FakeMainView;
using testing::FakeMediaDevice;
using testing::FakeMessageBoxes;
using testing::ScratchDir;

// Works on the state directly rather than through transport commands, so a test can set up tables
// and files that do not agree.
class EraseTest : public ::testing::Test {
 protected:
  EraseTest() {
    program.state.data_dir = dir.Path();
    program.state.table = SlotTable::AllEmpty();
    dir.Write("blnk.wav", "template");
  }
  // The write limit is set by a free function and would outlast the test. Lifting it here covers a
  // test that stops early at a failed assertion.
  ~EraseTest() override { SetWriteLimitForTesting(SIZE_MAX); }

  // Text, date and sound of a memo carry the same number, so after the moves each of them tells
  // which slot it came from. The index is saved last, from the finished table.
  void Fill(int count) {
    for (int n = 1; n <= count; ++n) {
      program.state.table.descriptions[n] = "memo " + std::to_string(n);
      program.state.table.dates[n] = "date " + std::to_string(n);
      dir.Write(File(n), "sound " + std::to_string(n));
    }
    SaveIndex(program.state);
  }
  // Both steps are needed: the erase goes by current_slot, while ShowSlot brings the view and
  // device to the slot.
  void Show(int slot) {
    program.state.current_slot = slot;
    ShowSlot(program, slot);
  }
  // Guarded turns an exception into a message box and the result false, so false means the erase
  // failed and was reported. The qualified name is needed because this method hides the function
  // of the same name.
  bool Erase() {
    return Guarded(boxes, [&] { parlotine::Erase(program); });
  }
  static std::string File(int n) { return "memo" + std::to_string(n) + ".wav"; }
  // Memo files 1..99 present in the data directory, by slot number and content.
  std::map<int, std::string> MemoFiles() const {
    std::map<int, std::string> files;
    for (int n = 1; n <= kSlotCount; ++n) {
      if (dir.Has(File(n))) files[n] = dir.Read(File(n));
    }
    return files;
  }
  // Compares the bytes on disk with those the table would give now, so a missed write shows as
  // well as a wrong one.
  void ExpectIndexMatchesTable() const {
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
  }

  ScratchDir dir;
  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  SystemClock clock;
  // Declared last because it is built from the members above, and members are constructed in the
  // order of their declaration.
  Program program{{}, view, boxes, device, clock, ProfileFile(dir / "PARLOTINE.INI")};
};

TEST_F(EraseTest, CompactsFilesTableAndIndex) {
  struct Row {
    const char* name;
    int memos;
    int erase;
    std::map<int, std::string> files;  // afterwards
    int shown;
    std::string deviceFile;
  } rows[] = {
      {"five memos, erase 3",
       5,
       3,
       {{1, "sound 1"}, {2, "sound 2"}, {3, "sound 4"}, {4, "sound 5"}},
       3,
       "memo3.wav"},
      {"five memos, erase 5",
       5,
       5,
       {{1, "sound 1"}, {2, "sound 2"}, {3, "sound 3"}, {4, "sound 4"}},
       4,
       "memo4.wav"},
      {"one memo, erase 1", 1, 1, {}, 1, "blnk.wav"},
      {"two memos, erase 1", 2, 1, {{1, "sound 2"}}, 1, "memo1.wav"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows leave different numbers of memos behind, so the table and files are cleared before the
    // next fill.
    for (int n = 1; n <= kSlotCount; ++n) {
      program.state.table.descriptions[n] = kEmptySlotText;
      program.state.table.dates[n].clear();
      std::filesystem::remove(dir / File(n));
    }
    Fill(row.memos);
    Show(row.erase);
    ASSERT_TRUE(Erase());
    EXPECT_EQ(MemoFiles(), row.files);
    const int left = row.memos - 1;
    for (int n = 1; n <= kSlotCount; ++n) {
      // Slots below the erased one keep their memo; from there on each takes its upper
      // neighbour's. Erasing 3 of 5 gives slot 2 from 2, slot 3 from 4 and slot 4 from 5.
      const int from = n < row.erase ? n : n + 1;
      if (n <= left) {
        EXPECT_EQ(program.state.table.descriptions[n], "memo " + std::to_string(from));
        EXPECT_EQ(program.state.table.dates[n], "date " + std::to_string(from));
      } else {
        EXPECT_TRUE(program.state.table.IsEmpty(n)) << n;
        EXPECT_EQ(program.state.table.dates[n], "") << n;
      }
    }
    EXPECT_EQ(program.state.current_slot, row.shown);
    EXPECT_EQ(view.label, std::to_string(row.shown));
    // The device must have the file of the slot now shown, or the template when no memo is left.
    EXPECT_EQ(device.openFile, dir / row.deviceFile);
    ExpectIndexMatchesTable();
    // The set-aside file and the journal exist only while an erase is under way; one left behind
    // would look like an erase still to be finished.
    EXPECT_FALSE(
        std::filesystem::exists(dir / (".erased-memo" + std::to_string(row.erase) + ".wav")));
    EXPECT_FALSE(dir.Has(".erase-journal"));
  }
}

// The last slot of a full table has no neighbour above to move down, and no empty slot follows it
// to stay on, so the window steps back to 98.
TEST_F(EraseTest, FullTableEraseLastStepsBack) {
  Fill(99);
  Show(99);
  ASSERT_TRUE(Erase());
  EXPECT_EQ(program.state.current_slot, 98);
  EXPECT_TRUE(program.state.table.IsEmpty(99));
  EXPECT_EQ(MemoFiles().size(), 98u);
  EXPECT_EQ(dir.Read(File(98)), "sound 98");
  EXPECT_EQ(device.openFile, dir / File(98));
}

// The table says slot 1 is empty, yet a file has its name. Erasing must clear the name without
// losing the sound, so the file is renamed and not deleted.
TEST_F(EraseTest, NoMemoKeepsAStrayFileAside) {
  SaveIndex(program.state);
  dir.Write(File(1), "stray");
  Show(1);
  ASSERT_TRUE(Erase());
  EXPECT_TRUE(MemoFiles().empty());
  // No memo was shown, so the file is none the user meant to erase (with an index that could
  // not be read, it would be a real memo).
  EXPECT_EQ(dir.Read("memo1 set aside.wav"), "stray");
  EXPECT_EQ(device.openFile, dir / "blnk.wav");
  EXPECT_EQ(view.description, kEmptySlotText);
  EXPECT_FALSE(view.next);
  EXPECT_FALSE(view.prev);
}

// Slot 5 is the empty slot after four memos. Nothing is there to erase, so the four files stay and
// only the shown slot changes.
TEST_F(EraseTest, EmptyCurrentSlotStepsBack) {
  Fill(4);
  Show(5);  // as after a failed save
  ASSERT_TRUE(Erase());
  EXPECT_EQ(MemoFiles().size(), 4u);
  EXPECT_EQ(program.state.current_slot, 4);
  EXPECT_EQ(device.openFile, dir / File(4));
}

TEST_F(EraseTest, FilledSlotWithoutMemoFileMovesDownToo) {
  Fill(4);
  std::filesystem::remove(dir / File(3));  // slot 3 was named but never recorded
  Show(2);
  ASSERT_TRUE(Erase());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(program.state.table.descriptions[2], "memo 3");
  EXPECT_EQ(program.state.table.descriptions[3], "memo 4");
  // The text of memo 3 moves to slot 2 without a file, and memo4.wav becomes memo3.wav. File 2 is
  // therefore missing, just as file 3 was before: the gap moves with its memo.
  EXPECT_EQ(MemoFiles(), (std::map<int, std::string>{{1, "sound 1"}, {3, "sound 4"}}));
  ExpectIndexMatchesTable();
}

TEST_F(EraseTest, AFileInTheWayRefusesBeforeAnythingChanges) {
  Fill(5);
  // Slot 4 is empty in the table, so the folder is no memo, but memo5.wav would have to move down
  // to that very name.
  program.state.table.descriptions[4] = kEmptySlotText;  // a gap, with a directory under its name
  std::filesystem::remove(dir / File(4));
  std::filesystem::create_directory(dir / File(4));
  SaveIndex(program.state);
  const ProgramState before = program.state;
  const std::string index = dir.Read("DPHONE.DAT");
  Show(1);
  EXPECT_FALSE(Erase());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "\"" + (dir / File(4)) + "\": " + ErrnoWords(EEXIST) + ".");
  EXPECT_EQ(program.state.table.descriptions, before.table.descriptions);
  EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
  // Memo 1 still being there shows that the moves are checked before the first is made. Otherwise
  // the erase would stop halfway.
  EXPECT_EQ(dir.Read(File(1)), "sound 1");
  EXPECT_EQ(dir.Read(File(5)), "sound 5");
  EXPECT_EQ(device.openFile, dir / File(1));
}

TEST_F(EraseTest, FailedIndexWritePutsEveryFileBack) {
  Fill(5);
  const std::map<int, std::string> files = MemoFiles();
  const ProgramState before = program.state;
  const std::string index = dir.Read("DPHONE.DAT");
  Show(2);
  // The index only: the journal and the moves go through, and then must all be put back.
  SetWriteLimitForTesting(0, "DPHONE.DAT");
  EXPECT_FALSE(Erase());
  // Lifted at once, so that only the erase itself runs under the limit.
  SetWriteLimitForTesting(SIZE_MAX);
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The file under its own name, not the temporary's that the write went to.
  EXPECT_EQ(boxes.shown[0].text, "Disk full.\n" + dir / "DPHONE.DAT");
  // The moves had already been made when the index failed, so equal files mean that each was
  // undone and the memo set aside was returned to its slot.
  EXPECT_EQ(MemoFiles(), files);
  EXPECT_EQ(program.state.table.descriptions, before.table.descriptions);
  EXPECT_EQ(program.state.table.dates, before.table.dates);
  EXPECT_EQ(program.state.current_slot, 2);
  EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
  EXPECT_EQ(device.openFile, dir / File(2));
  EXPECT_FALSE(std::filesystem::exists(dir / ".erased-memo2.wav"));
  EXPECT_FALSE(dir.Has(".erase-journal"));
}

TEST_F(EraseTest, RecordingRefusesTheEraseAndGoesOn) {
  Fill(3);
  Show(1);
  // The recording is set up by hand, in the state and in the device, with slot 4 as its target
  // because three memos are stored.
  program.state.transport = TransportState::Recording(4);
  device.SetFileName(dir / "blnk.wav");
  device.Open();
  device.StartRecording();
  // Clearing the log here makes any device call by the erase visible, even one that would leave
  // the recording flag set.
  device.log.clear();
  const std::map<int, std::string> files = MemoFiles();
  const SlotTable table = program.state.table;
  EXPECT_FALSE(EraseAllowed(program.state));
  // A refusal because of a recording is no failure: the result is true and no box is shown.
  ASSERT_TRUE(Erase());
  EXPECT_TRUE(device.log.empty());
  EXPECT_TRUE(device.recording);
  EXPECT_EQ(MemoFiles(), files);
  EXPECT_EQ(program.state.table.descriptions, table.descriptions);
  EXPECT_EQ(program.state.table.dates, table.dates);
  EXPECT_EQ(program.state.FirstFreeSlot(), 4);
  EXPECT_TRUE(boxes.shown.empty());
}

// Erasing slot 2 brings memo 3 into view, whose file is missing, so opening it fails. By then the
// erase is complete, and the error must not roll it back: the table and index keep the new order.
TEST_F(EraseTest, MissingMemoOfTheShownSlotStillFinishesTheErase) {
  Fill(3);
  std::filesystem::remove(dir / File(3));
  Show(2);
  device.failOpen = true;
  EXPECT_FALSE(Erase());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "error");
  EXPECT_EQ(program.state.table.descriptions[2], "memo 3");
  ExpectIndexMatchesTable();
  EXPECT_EQ(view.description, "memo 3");
}

// An erase journal found during the run (the index could not be written when start-up finished
// that erase): the next erase finishes it first, then erases the memo the window shows, wherever
// the earlier erase moved it.
TEST_F(EraseTest, AnEarlierEraseIsFinishedThenTheShownMemoIsErased) {
  // In the first row, finishing the erase of memo 2 leaves memos 1, 3 and 4, and the shown memo 3
  // is now in slot 2. Erasing it leaves memos 1 and 4. Going by the old slot number 3 would have
  // erased memo 4.
  struct Row {
    const char* name;
    int earlier;  // the slot the interrupted erase took out of four memos
    int shown;
    std::map<int, std::string> files;  // afterwards
    std::string description;           // shown afterwards
  } rows[] = {
      {"earlier erase below the shown memo", 2, 3, {{1, "sound 1"}, {2, "sound 4"}}, "memo 4"},
      {"earlier erase above the shown memo", 4, 1, {{1, "sound 2"}, {2, "sound 3"}}, "memo 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (int n = 1; n <= kSlotCount; ++n) {
      program.state.table.descriptions[n] = kEmptySlotText;
      program.state.table.dates[n].clear();
      std::filesystem::remove(dir / File(n));
    }
    Fill(4);
    // What the table should be once the earlier erase is finished. The program's own table is left
    // as it was, which is the situation after an interruption.
    const SlotTable after = Compacted(program.state.table, row.earlier);
    EraseJournal journal;
    journal.erased = File(row.earlier);
    // Ascending order matters, since each move frees the name the next one needs. For slot 2 of
    // four it is memo3.wav to memo2.wav, then memo4.wav to memo3.wav; for slot 4 there is none.
    for (int i = row.earlier; i < 4; ++i)
      journal.moves.emplace_back(File(i + 1), File(i));
    journal.index_before = dir.Read("DPHONE.DAT");
    journal.index_after = IndexBytes(after);
    WriteEraseJournal(dir.Path(), journal);
    // Carries out the journal's file work but leaves the old index on disk, so only the index and
    // the table remain to be brought up to date.
    std::filesystem::remove(dir / File(row.earlier));
    for (const auto& [from, to] : journal.moves)
      std::filesystem::rename(dir / from, dir / to);

    Show(row.shown);
    ASSERT_TRUE(Erase());
    EXPECT_EQ(MemoFiles(), row.files);
    ExpectIndexMatchesTable();
    EXPECT_EQ(program.state.table.descriptions[3], kEmptySlotText);
    EXPECT_EQ(view.description, row.description);
    EXPECT_FALSE(dir.Has(".erase-journal"));
  }
}

// The memo shown was the one the interrupted erase took: nothing more is erased.
TEST_F(EraseTest, AnEarlierEraseOfTheShownMemoErasesNothingMore) {
  Fill(3);
  const SlotTable after = Compacted(program.state.table, 3);
  EraseJournal journal;
  // Memo 3 was the last one, so the journal lists no moves.
  journal.erased = File(3);
  journal.index_before = dir.Read("DPHONE.DAT");
  journal.index_after = IndexBytes(after);
  WriteEraseJournal(dir.Path(), journal);
  std::filesystem::remove(dir / File(3));

  Show(3);
  // Taking whatever now stands in or next to slot 3 would cost the user a second memo for one
  // click.
  ASSERT_TRUE(Erase());
  EXPECT_EQ(MemoFiles(), (std::map<int, std::string>{{1, "sound 1"}, {2, "sound 2"}}));
  EXPECT_EQ(program.state.table.descriptions, after.descriptions);
  ExpectIndexMatchesTable();
  EXPECT_FALSE(dir.Has(".erase-journal"));
}

// Erase is one click, and not final: the erased memo goes to the trash under a name that says
// what it was, or, where no trash takes it, into the folder "Erased memos"; never deleted.
class FakeTrash : public Trash {
 public:
  // Notes the name and content before removing the file, as the tests have no other way to see
  // what arrived. The path returned is made up; nothing is stored there.
  Result MoveToTrash(const std::string& path) override {
    if (!takes) return {{}, "no trash here"};
    trashed.push_back(BaseName(path));
    contents.push_back(ScratchDir::ReadFrom(path));
    std::filesystem::remove(path);
    return {"/trash/files/" + BaseName(path), {}};
  }
  std::string TakeBack(const std::string& /*trashed*/, const std::string& /*path*/) override {
    return "not taken back here";
  }
  bool takes = true;
  std::vector<std::string> trashed;
  std::vector<std::string> contents;
};

TEST_F(EraseTest, TheErasedMemoGoesToTheTrashOrIsKept) {
  // The first erase is taken by the trash, the second refused, so both ways are seen in one run.
  FakeTrash trash;
  program.trash = &trash;
  Fill(3);
  Show(2);
  ASSERT_TRUE(Erase());
  EXPECT_EQ(trash.trashed, std::vector<std::string>{"memo 2 - date 2.wav"});
  EXPECT_EQ(trash.contents, std::vector<std::string>{"sound 2"});
  EXPECT_FALSE(dir.Has(".erased-memo2.wav"));

  trash.takes = false;
  // Slots 1 and 2 now hold memos 1 and 3. Erasing slot 1 leaves only the sound of memo 3, moved
  // down to memo1.wav.
  Show(1);
  ASSERT_TRUE(Erase());
  EXPECT_EQ(dir.Read("Erased memos/memo 1 - date 1.wav"), "sound 1");
  EXPECT_EQ(MemoFiles(), (std::map<int, std::string>{{1, "sound 3"}}));
  // The user, who looks for it in the trash, is told where it is instead, and why.
  ASSERT_EQ(boxes.shown.size(), 1U);
  EXPECT_EQ(boxes.shown[0].kind, "warning");
  EXPECT_EQ(boxes.shown[0].text,
            "The trash did not take the erased memo (no trash here); it is "
            "kept as \"" +
                dir / "Erased memos/memo 1 - date 1.wav" + "\".");
}

// Erase moves plain files only, and writes its own files only under names that hold nothing
// else: it says what is in the way and changes nothing.
TEST_F(EraseTest, NothingButAFileIsEverMovedOrWrittenThrough) {
  const std::string victim = dir / "victim";
  // The memo files that are files, by slot number and content.
  const auto files = [&] {
    std::map<int, std::string> found;
    for (int n = 1; n <= kSlotCount; ++n) {
      if (std::filesystem::is_regular_file(dir / File(n))) found[n] = dir.Read(File(n));
    }
    return found;
  };
  // The entries stand in each place an erase touches: the memo itself, the empty slot's name, a
  // later memo, the journal and the set-aside file. The box must name the path and its kind.
  const struct Row {
    const char* name;
    const char* entry;  // put under this name of the data directory
    int erase;          // the slot erased, of five memos
    const char* kind;
    void (*make)(const std::string& path, const std::string& victim);
  } rows[] = {
      {"a folder in place of the erased memo", "memo3.wav", 3, "a folder",
       [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
      {"a folder where the empty slot's stray file would be", "memo6.wav", 6, "a folder",
       [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
      {"a named pipe in place of a later memo", "memo4.wav", 3, "a named pipe",
       [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0644); }},
      {"a link that leads nowhere in place of the erased memo", "memo3.wav", 3, "a symbolic link",
       [](const std::string& p, const std::string& v) {
         // The link points to a name that does not exist, so a check that follows links would
         // report nothing there at all.
         symlink((v + "-none").c_str(), p.c_str());
       }},
      {"a link under the journal's name", ".erase-journal", 3, "a symbolic link",
       [](const std::string& p, const std::string& v) { symlink(v.c_str(), p.c_str()); }},
      {"a link under the set-aside name", ".erased-memo3.wav", 3, "a symbolic link",
       [](const std::string& p, const std::string& v) { symlink(v.c_str(), p.c_str()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The whole folder is made anew, because the entries are of several kinds and lie under names
    // that clearing the memo files would not cover.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
    dir.Write("blnk.wav", "template");
    dir.Write("victim", "keep");
    for (int n = 1; n <= kSlotCount; ++n) {
      program.state.table.descriptions[n] = kEmptySlotText;
      program.state.table.dates[n].clear();
    }
    Fill(5);
    const std::string path = dir / row.entry;
    // Fill has just written a real file under some of these names, and making the folder, pipe or
    // link needs the name free. Where there is none, remove does nothing.
    std::filesystem::remove(path);
    row.make(path, victim);
    const SlotTable before = program.state.table;
    const std::string index = dir.Read("DPHONE.DAT");
    // The snapshots are taken with the obstacle already in place, so they show only what the erase
    // changes.
    const std::map<int, std::string> memos = files();
    boxes.shown.clear();
    Show(row.erase);
    EXPECT_FALSE(Erase());
    EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{
                               {"error", "\"" + path + "\" is " + row.kind +
                                             ", not a file, so nothing was erased."}}));
    EXPECT_EQ(files(), memos);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
    // Two of the links lead to this file. Writing the journal or setting the memo aside through
    // them would have replaced its content.
    EXPECT_EQ(dir.Read("victim"), "keep");
    // symlink_status looks at the entry itself; following the link that leads nowhere would say it
    // does not exist.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    for (int n = 1; n <= kSlotCount; ++n)
      EXPECT_EQ(program.state.table.descriptions[n], before.descriptions[n]) << n;
    // The refusal comes before the folder for erased memos is made, so not even an empty one is
    // left.
    EXPECT_FALSE(dir.Has("Erased memos"));
  }
}

}  // namespace
}  // namespace parlotine
