// Erase in each transport state: it takes what the window shows, so a recording refuses it and a
// play under way ends with it; what the window shows while a recording runs; and the undo of an
// erase, offered until the slot table changes or the time is up.
#include <gtest/gtest.h>

#include "TransportTesting.h"
#include "app/Erase.h"
#include "app/Transport.h"
#include "app/Trash.h"
#include "store/ErasedMemos.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;
using Mode = TransportState::Mode;

class EraseByTransportTest : public TransportTest {};

// Each row starts from three memos with slot 2 shown, reaches its state by real commands, may step
// to another slot, and then erases. The erase must take the slot shown at that moment, not the one
// being played: in the row that plays memo 2 with memo 3 shown, it is memo 3 that goes.
TEST_F(EraseByTransportTest, EachState) {
  struct Row {
    const char* name;
    std::vector<void (*)(Program&)> before;  // run on slot 2 of three memos
    int stepped;                             // slot shown when erase is pressed; 0: stay
    bool erased;
    TransportRow row_after;
  };
  const Row rows[] = {
      {"idle", {}, 0, true, TransportRow::Idle()},
      {"playing", {Play}, 0, true, TransportRow::Idle()},
      {"paused", {Play, Pause}, 0, true, TransportRow::Idle()},
      {"playing memo 2, memo 3 shown", {Play}, 3, true, TransportRow::Idle()},
      {"recording", {Record}, 0, false, TransportRow::Recording()},
      {"recording, stepped to memo 1", {Record}, 1, false, TransportRow::Recording()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One fixture serves all the rows, so the transport and the device flags are put back by hand
    // before the idle row is shown again.
    program.state.transport = TransportState::Idle();
    program.state.running_figure = false;
    device.recording = false;
    device.paused = false;
    Fill(3);
    // The index on disk has to match the table before the erase, as it is compared with the table
    // again afterwards.
    SaveIndex(program.state);
    Show(2);
    ASSERT_TRUE(Run(Activate));  // the idle row
    for (auto* command : row.before)
      ASSERT_TRUE(Run(command));
    if (row.stepped != 0) Show(row.stepped);
    // Both values are taken before the erase, which can change the current slot and ends a
    // playback.
    const int shown = program.state.current_slot;
    const bool was_recording = program.state.transport.IsRecording();
    EXPECT_EQ(view.transport.erase, !was_recording) << "the button and Delete follow the row";
    EXPECT_EQ(EraseAllowed(program.state), !was_recording);

    // The command succeeds even when a recording refuses it: a refusal here is silent, with no
    // error and no box, as the check of boxes.shown below confirms for both outcomes.
    ASSERT_TRUE(Run(Erase));
    EXPECT_EQ(view.transport, row.row_after);
    if (row.erased) {
      EXPECT_EQ(program.state.transport, TransportState::Idle());
      EXPECT_FALSE(view.ticking) << "no figure runs on";
      EXPECT_FALSE(device.paused);
      // The memo shown went; the later one moved down into its slot.
      EXPECT_EQ(program.state.table.descriptions[shown], shown == 3 ? kEmptySlotText : "memo 3");
      // Three memos less one fill slots 1 and 2, so slot 3 is empty whichever memo was erased.
      EXPECT_TRUE(program.state.table.IsEmpty(3));
      EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
    } else {
      EXPECT_TRUE(program.state.transport.IsRecording());
      EXPECT_TRUE(device.recording) << "the recording goes on";
      // A refused erase must leave both halves of each memo alone, its text in the table and its
      // sound on disk.
      for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(program.state.table.descriptions[n], "memo " + std::to_string(n));
        EXPECT_EQ(dir.Read("memo" + std::to_string(n) + ".wav"), "sound " + std::to_string(n));
      }
      EXPECT_EQ(view.description, "Untitled recording");
      EXPECT_EQ(view.label, "4");
      ASSERT_TRUE(Run(Stop));
      EXPECT_TRUE(view.transport.erase) << "erase comes back with the recording's end";
      EXPECT_EQ(program.state.table.descriptions[4], "a memo");
    }
    EXPECT_TRUE(boxes.shown.empty());
    // Empties all the slots, among them slot 4, where the recording rows have just stored a memo.
    for (int n = 1; n <= kSlotCount; ++n)
      program.state.table.descriptions[n] = kEmptySlotText;
  }
}

// While a recording runs, the current slot and the slot in the window part ways. Stepping moves
// current_slot and the next and prev buttons, but the label, description and date stay with the
// recording until it is stopped.
TEST_F(EraseByTransportTest, ARecordingStaysInSightWhileStepping) {
  Fill(3);
  Show(2);
  ASSERT_TRUE(Run(Record));
  EXPECT_EQ(view.label, "4") << "the slot it is to be stored in";
  EXPECT_EQ(view.description, "Untitled recording");
  // Takes the slot that stepping should have reached and the elapsed time expected beside the
  // date; the rest must be the same after every step.
  const auto expect_recording_shown = [&](int current, const char* figure) {
    EXPECT_EQ(program.state.current_slot, current);
    EXPECT_EQ(view.label, "4");
    EXPECT_EQ(view.description, "Untitled recording");
    EXPECT_EQ(view.date, Stamp() + " \u00b7 " + figure);
    EXPECT_EQ(view.date_tip, "");
    EXPECT_TRUE(view.level.has_value());
    EXPECT_TRUE(view.ticking);
    EXPECT_EQ(program.state.ShownMemo(), 0) << "a drag hands over no memo meanwhile";
  };
  // The position is set before the command, so the view refreshed by the step shows it: 2'100 ms
  // reads as "0:02", without the fraction.
  device.position = 2'100ms;
  device.level = 0.5;
  ASSERT_TRUE(Run(PreviousSlot));
  expect_recording_shown(1, "0:02");
  EXPECT_FALSE(view.prev) << "next and prev follow the current slot";
  EXPECT_EQ(view.level, 0.5);
  device.position = 5'000ms;
  // Two steps lead from slot 1 to slot 3, the last memo. Next is then off although the label says
  // 4, because slot 4 is not stored yet.
  ASSERT_TRUE(Run(NextSlot));
  ASSERT_TRUE(Run(NextSlot));
  expect_recording_shown(3, "0:05");
  EXPECT_FALSE(view.next);
  // A description edited meanwhile does not bring the slot's texts back either.
  ChangeDescription(program, 3, "renamed");
  DescriptionEdited(program);
  expect_recording_shown(3, "0:05");

  // The end of the recording gives the texts back: the new memo, shown.
  ASSERT_TRUE(Run(Stop));
  EXPECT_EQ(view.label, "4");
  EXPECT_EQ(view.description, "a memo");
  EXPECT_EQ(view.date, Stamp());
  EXPECT_FALSE(view.level.has_value());
  EXPECT_FALSE(view.ticking);
  // Back on slot 3, the description typed during the recording appears, with the slot's own date
  // unchanged.
  ASSERT_TRUE(Run(PreviousSlot));
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(view.description, "renamed");
  EXPECT_EQ(view.date, "date 3");
}

// The slot a recording goes to is not fixed when it starts. With two memos it is slot 3; once slot
// 3 gets a description, slot 4 is the first free one, and both the label and the stop must follow.
TEST_F(EraseByTransportTest, TheRecordingsSlotFollowsAMemoTakingItsSlot) {
  Fill(2);
  Show(1);
  ASSERT_TRUE(Run(Record));
  EXPECT_EQ(view.label, "3");
  // Slot 3 is named while the recording runs (the edit dialog on an empty slot): the stop will
  // store it in slot 4, and the window says so.
  ShowSlot(program, 3);
  ChangeDescription(program, 3, "typed");
  DescriptionEdited(program);
  EXPECT_EQ(view.label, "4");
  ASSERT_TRUE(Run(Stop));
  // Storing into slot 3 would have overwritten the memo named there in the meantime.
  EXPECT_EQ(program.state.table.descriptions[4], "a memo");
  EXPECT_EQ(view.label, "4");
}

// A trash of a folder of the test's: it takes files and gives them back.
class FolderTrash : public Trash {
 public:
  // The first part of the result is where the file now lies, which TakeBack needs later; the
  // second is the reason for a failure, empty here because the file was taken.
  Result MoveToTrash(const std::string& path) override {
    const std::string to = bin.Path() + "/" + BaseName(path);
    MoveFile(path, to);
    return {to, {}};
  }
  // An empty answer means the file is back at its path; anything else is the reason it is not. A
  // refusal leaves the file in the bin, so the same undo can be tried again.
  std::string TakeBack(const std::string& trashed, const std::string& path) override {
    ++taken_back;
    if (refuse) return "refused";
    MoveFile(trashed, path);
    return {};
  }
  ScratchDir bin;
  bool refuse = false;
  int taken_back = 0;
};

// Gives the program a trash that can return what it took. The program gets only a pointer to it,
// the fixture owns it, and a test may set the pointer to null to have no trash at all.
class UndoTest : public TransportTest {
 protected:
  UndoTest() { program.trash = &trash; }
  // Four memos, slot 2 erased.
  void EraseSlot2() {
    Fill(4);
    SaveIndex(program.state);
    Show(2);
    // The helper returns void because ASSERT_TRUE leaves a function by a plain return. Afterwards
    // slots 1 to 3 hold memos 1, 3 and 4.
    ASSERT_TRUE(Run(Erase));
    ASSERT_EQ(program.state.table.descriptions[2], "memo 3");
  }
  // Compares the table, the sound files and the index, since an undo that restored only one of
  // them would leave them disagreeing. Slot 5 must be empty, so that nothing was put back twice.
  void ExpectAsBeforeTheErase() {
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(program.state.table.descriptions[n], "memo " + std::to_string(n));
      EXPECT_EQ(program.state.table.dates[n], "date " + std::to_string(n));
      EXPECT_EQ(dir.Read("memo" + std::to_string(n) + ".wav"), "sound " + std::to_string(n));
    }
    EXPECT_TRUE(program.state.table.IsEmpty(5));
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
  }
  FolderTrash trash;
};

TEST_F(UndoTest, PutsTheMemoBackWithItsDescriptionAndDateAndLaterMemosMoveUp) {
  EraseSlot2();
  EXPECT_TRUE(UndoAllowed(program));
  // Slot 4 is empty after the erase. Showing it first proves that the undo itself brings the
  // window back to slot 2.
  Show(4);
  ASSERT_TRUE(Run(UndoErase));
  ExpectAsBeforeTheErase();
  EXPECT_EQ(program.state.current_slot, 2) << "the memo back is shown";
  EXPECT_EQ(view.description, "memo 2");
  EXPECT_EQ(view.date, "date 2");
  EXPECT_EQ(device.openFile, dir / "memo2.wav");
  EXPECT_TRUE(std::filesystem::is_empty(trash.bin.Path())) << "nothing of it stays in the trash";
  EXPECT_FALSE(dir.Has(SetAsideErasedName(2)));
  EXPECT_FALSE(UndoAllowed(program)) << "undone once";
  // With nothing left to undo, the command does nothing and shows no box, unlike an erase whose
  // time has run out.
  ASSERT_TRUE(Run(UndoErase));
  ExpectAsBeforeTheErase();
  EXPECT_TRUE(boxes.shown.empty());
}

// Each row erases slot 2, lets something happen, and then tries the undo. The time limit is
// inclusive: kUndoSeconds after the erase is still allowed, one second more is not, and a clock
// earlier than the erase is refused too. The adopted memo is written straight into the table, so
// the refusal has to come from the table's contents and not from a command having run. A second
// erase is allowed because it brings its own undo.
TEST_F(UndoTest, RefusedOnceTheTableChangedOrTheTimeIsUp) {
  const struct {
    const char* name;
    std::function<void()> meanwhile;
    bool allowed;
  } rows[] = {
      {"nothing", [] {}, true},
      {"a playback", [this] { ASSERT_TRUE(Run(Play)); }, true},
      {"just within the time", [this] { clock.now += kUndoSeconds; }, true},
      {"the time is up", [this] { clock.now += kUndoSeconds + 1; }, false},
      {"a clock set back", [this] { clock.now -= 1; }, false},
      {"a rename",
       [this] {
         ChangeDescription(program, 1, "renamed");
         DescriptionEdited(program);
       },
       false},
      {"a recording running", [this] { ASSERT_TRUE(Run(Record)); }, false},
      {"a recording stored",
       [this] {
         ASSERT_TRUE(Run(Record));
         ASSERT_TRUE(Run(Stop));
       },
       false},
      {"another erase", [this] { ASSERT_TRUE(Run(Erase)); }, true},
      {"a memo adopted", [this] { program.state.table.descriptions[4] = "adopted"; }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows move the clock, so each one starts again from the same moment.
    clock.now = testing::kMarch2004;
    program.state.transport = TransportState::Idle();
    device.recording = false;
    // The check below that the memo stays in the trash must not be met by a file left from an
    // earlier row.
    std::filesystem::remove_all(trash.bin.Path());
    std::filesystem::create_directories(trash.bin.Path());
    for (int n = 1; n <= kSlotCount; ++n)
      program.state.table.descriptions[n] = kEmptySlotText;
    EraseSlot2();
    row.meanwhile();
    // Copied after the event and before the undo, so any difference found later is the undo's
    // doing.
    const SlotTable before = program.state.table;
    EXPECT_EQ(UndoAllowed(program), row.allowed);
    boxes.shown.clear();
    ASSERT_TRUE(Run(UndoErase));
    if (row.allowed) {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_NE(program.state.table.descriptions, before.descriptions) << "undone";
    } else {
      EXPECT_EQ(program.state.table.descriptions, before.descriptions) << "nothing moved";
      // A running recording refuses the undo without a word; in the other refused rows the user is
      // told.
      if (!program.state.transport.IsRecording()) {
        ASSERT_EQ(boxes.shown.size(), 1U);
        EXPECT_EQ(boxes.shown[0].text, "The erase can no longer be undone.");
      }
      EXPECT_FALSE(std::filesystem::is_empty(trash.bin.Path())) << "the memo stays in the trash";
    }
    if (program.state.transport.IsRecording()) {
      ASSERT_TRUE(Run(Stop));
    }
  }
}

// Without a trash the memo is kept in a folder, named after its description and date. The undo
// must take it from there and give it back its slot's file name, memo2.wav; the emptied folder
// stays.
TEST_F(UndoTest, FromErasedMemosWhereNoTrashTookIt) {
  program.trash = nullptr;
  EraseSlot2();
  EXPECT_TRUE(dir.Has("Erased memos/memo 2 - date 2.wav"));
  ASSERT_TRUE(Run(UndoErase));
  ExpectAsBeforeTheErase();
  EXPECT_TRUE(std::filesystem::is_empty(dir / "Erased memos"));
}

TEST_F(UndoTest, AFailedUndoLeavesTheEraseAsItWasAndStillOffered) {
  EraseSlot2();
  const SlotTable erased = program.state.table;
  // The trash refuses: nothing moves, and the box says why.
  trash.refuse = true;
  EXPECT_FALSE(Run(UndoErase));
  EXPECT_EQ(program.state.table.descriptions, erased.descriptions);
  // In the erased state memo2.wav holds what was memo 3, so this content shows that no file was
  // moved up.
  EXPECT_EQ(dir.Read("memo2.wav"), "sound 3");
  EXPECT_NE(boxes.shown.back().text.find("refused"), std::string::npos);
  // A file in the way of the last memo's move: refused, the memo goes back to the trash, and the
  // undo is still offered.
  trash.refuse = false;
  // After the erase only memo1.wav to memo3.wav exist. The undo has to move memo3.wav up to
  // memo4.wav, and this file blocks that.
  dir.Write("memo4.wav", "in the way");
  EXPECT_FALSE(Run(UndoErase));
  // Said in words, with the file's name: never a bare error number.
  EXPECT_NE(boxes.shown.back().text.find("memo4.wav\": File exists"), std::string::npos)
      << boxes.shown.back().text;
  EXPECT_EQ(boxes.shown.back().text.find("I/O error"), std::string::npos);
  EXPECT_EQ(program.state.table.descriptions, erased.descriptions);
  EXPECT_EQ(dir.Read("memo2.wav"), "sound 3");
  EXPECT_FALSE(dir.Has(SetAsideErasedName(2)));
  EXPECT_FALSE(std::filesystem::is_empty(trash.bin.Path()));
  EXPECT_TRUE(UndoAllowed(program));
  // Once the obstacle is gone the same undo works, so the two failures used nothing up.
  std::filesystem::remove(dir / "memo4.wav");
  ASSERT_TRUE(Run(UndoErase));
  ExpectAsBeforeTheErase();
}

}  // namespace
}  // namespace parlotine
