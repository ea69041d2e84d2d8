#include "app/Transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TransportTesting.h"
#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "store/IndexFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;

TEST_F(TransportTest, ButtonRowsFollowEachCommand) {
  Fill(1);
  Run(Activate);
  // The fifth value is the exit button, which is on here and off while a play is paused.
  EXPECT_EQ(view.transport, (TransportRow{true, false, false, true, true}));
  Run(Record);
  EXPECT_EQ(view.transport, TransportRow::Recording());
  Run(Stop);
  EXPECT_EQ(view.transport, TransportRow::Idle());
  Show(1);
  Run(Play);
  EXPECT_EQ(view.transport, TransportRow::Playing());
  Run(Pause);
  EXPECT_EQ(view.transport, (TransportRow{false, true, true, false, false}));
  Run(Pause);  // resume: still the pause row
  EXPECT_EQ(view.transport, (TransportRow{false, true, true, false, false}));
  // Only Successful means the sound reached its end. The other notices must not reset the buttons;
  // Failure counts only when the device also reports an error, and here it has none.
  for (NotifyResult other :
       {NotifyResult::Aborted, NotifyResult::Superseded, NotifyResult::Failure}) {
    OnDeviceNotice(program, other);
    EXPECT_EQ(view.transport, (TransportRow{false, true, true, false, false}));
  }
  OnDeviceNotice(program, NotifyResult::Successful);
  EXPECT_EQ(view.transport, TransportRow::Idle());
  EXPECT_TRUE(boxes.shown.empty());
}

// Started in the background, the program may record by hotkey or play before its window first
// takes the focus: that activation leaves what is under way, and its buttons, as they are.
TEST_F(TransportTest, TheFirstActivationNeverDisturbsWhatIsUnderWay) {
  struct Row {
    const char* name;
    std::vector<void (*)(Program&)> before;
    TransportRow row;
  } rows[] = {
      {"a recording", {Record}, TransportRow::Recording()},
      {"a play", {Play}, TransportRow::Playing()},
      {"a paused play", {Play, Pause}, TransportRow::Paused()},
  };
  Fill(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(1);
    // All buttons on is a row that no command sets, so a row left over from the step before cannot
    // pass for the expected one.
    view.transport = TransportRow{true, true, true, true, true};  // as the window is made
    for (auto* command : row.before)
      Run(command);
    Run(Activate);
    // Exit is not compared, since pausing leaves it as the row before had it.
    EXPECT_EQ(view.transport.play, row.row.play);
    EXPECT_EQ(view.transport.pause, row.row.pause);
    EXPECT_EQ(view.transport.stop, row.row.stop);
    EXPECT_EQ(view.transport.record, row.row.record);
    Run(Stop);
  }
  EXPECT_FALSE(program.state.table.IsEmpty(2)) << "the recording was stored";
  EXPECT_EQ(dir.Read("memo2.wav"), "recorded sound");
  // With nothing under way the same call does set the buttons.
  Run(Activate);
  EXPECT_EQ(view.transport, (TransportRow{true, false, false, true, true}));
}

TEST_F(TransportTest, RecordingGoesIntoTheFirstEmptySlotAndIsStored) {
  Fill(4);
  program.state.table.descriptions[3] = kEmptySlotText;  // a gap between memos wins
  Show(2);
  Run(Record);
  EXPECT_TRUE(program.state.transport.IsRecording());
  EXPECT_EQ(view.description, "Untitled recording");
  // The stamp, followed by the running length.
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:00");
  EXPECT_EQ(device.openFile, dir / "blnk.wav");
  EXPECT_TRUE(device.recording);
  Run(Stop);
  EXPECT_FALSE(program.state.transport.IsRecording());
  EXPECT_EQ(program.state.current_slot, 3);
  EXPECT_EQ(program.state.table.descriptions[3], "a memo");
  EXPECT_EQ(program.state.table.dates[3], Stamp());
  EXPECT_EQ(dir.Read("memo3.wav"), "recorded sound");
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(view.description, "a memo");
  EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
  EXPECT_EQ(device.log.back(), "Rewind");
}

TEST_F(TransportTest, PromptOutcomesDecideTheName) {
  // Text typed before a cancel is dropped, and blanks around a confirmed name are kept. Each
  // unwanted byte becomes one blank: CR and LF give the two in "one  two", byte 26 the one before
  // "!".
  struct Row {
    bool ok;
    std::string typed;
    std::string stored;
  } rows[] = {
      {true, "  call the bank ", "  call the bank "},
      {true, "", "Untitled memo "},
      {false, "typed then cancelled", "Untitled memo "},
      {false, "", "Untitled memo "},
      // Line breaks and byte 26 would shift every later line of the index file.
      {true, "one\r\ntwo\x1a!", "one  two !"},
  };
  int slot = 0;
  for (const Row& row : rows) {
    prompt.answer = {row.ok, row.typed};
    Run(Record);
    Run(Stop);
    // Each recording takes the next empty slot, so row and slot number advance together from 1 to
    // 5.
    ++slot;
    EXPECT_EQ(program.state.table.descriptions[slot], row.stored) << row.typed;
  }
  EXPECT_EQ(prompt.asked, 5);
}

TEST_F(TransportTest, StaleMemoFileOfTheSlotIsReplacedAndKeptAside) {
  Fill(2);
  dir.Write("memo3.wav", "stale");
  // The plain "set aside" name is taken as well, so the stale file has to go to the next free one,
  // "(2)".
  dir.Write("memo3 set aside.wav", "kept before");
  Run(Record);
  Run(Stop);
  EXPECT_EQ(dir.Read("memo3.wav"), "recorded sound");
  // With an index that could not be read such a file is a real memo: it is never deleted.
  EXPECT_EQ(dir.Read("memo3 set aside (2).wav"), "stale");
  EXPECT_EQ(dir.Read("memo3 set aside.wav"), "kept before");
  EXPECT_TRUE(boxes.shown.empty());
}

// A crash while the prompt waits must not leave the memo's file without a slot.
TEST_F(TransportTest, MemoIsInTheIndexBeforeThePromptWaits) {
  Fill(2);
  Run(Record);
  ProgramState onDisk;
  bool saved = false;
  // Runs inside Stop while the prompt is up. It reads the files rather than program.state, since
  // only what is on disk would outlive a crash. If the prompt never came, saved would stay false
  // and the test would fail.
  prompt.whileAsking = [&] {
    ParseIndex(dir.Read("DPHONE.DAT"), onDisk.table);
    saved = dir.Read("memo3.wav") == "recorded sound";
  };
  Run(Stop);
  EXPECT_TRUE(saved);
  EXPECT_EQ(onDisk.table.descriptions[3], "Untitled memo ");
  EXPECT_EQ(onDisk.table.dates[3], Stamp());
  EXPECT_EQ(onDisk.table.descriptions[2], "memo 2");
  EXPECT_TRUE(onDisk.table.IsEmpty(4));
  // Then the name typed replaces it.
  EXPECT_EQ(program.state.table.descriptions[3], "a memo");
  EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
}

// The device ends a recording by itself (the sound server went away, the disk filled): what came
// before is stored, at once when the device's notice comes, or at the stop pressed before it.
TEST_F(TransportTest, RecordingTheDeviceCutShortIsStoredAndItsTextShown) {
  int slot = 0;
  for (const bool byNotice : {false, true}) {
    for (const bool quick : {false, true}) {
      SCOPED_TRACE(std::string(quick ? "hotkey" : "buttons") +
                   (byNotice ? ", stored at the notice" : ", stored at stop"));
      boxes.shown.clear();
      program.state.quick_memo = quick;
      Run(Record);
      device.error = 5;  // what came before it is kept
      ProgramState whileWarned;
      boxes.whileShown = [&](const Shown&) {
        ParseIndex(dir.Read("DPHONE.DAT"), whileWarned.table);
      };
      if (byNotice) {
        EXPECT_TRUE(Guarded(
            boxes, [&] { OnDeviceNotice(program, NotifyResult::Failure, device.Failure()); }));
        EXPECT_FALSE(program.state.transport.IsRecording()) << "the window shows it stopped";
        Run(Stop);  // pressed later: nothing more to store
      } else {
        Run(Stop);
      }
      boxes.whileShown = nullptr;
      ++slot;
      EXPECT_EQ(boxes.shown,
                (std::vector<Shown>{{"warning", "The sound server stopped answering."}}));
      EXPECT_EQ(whileWarned.table.descriptions[slot],
                quick ? "untitled quickMemo" : "Untitled memo ");
      EXPECT_EQ(program.state.table.descriptions[slot], quick ? "untitled quickMemo" : "a memo");
      EXPECT_EQ(dir.Read("memo" + std::to_string(slot) + ".wav"), "recorded sound");
      EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
      EXPECT_EQ(view.transport, TransportRow::Idle());
    }
  }
  EXPECT_EQ(prompt.asked, 2);
  EXPECT_TRUE(program.state.table.IsEmpty(5));
}

TEST_F(TransportTest, PlaybackTheDeviceEndedReturnsToIdleAndShowsItsText) {
  Fill(1);
  Run(Play);
  // A notice of failure that the device no longer explains changes nothing here. (One that
  // belongs to a recording is the recording's end: see
  // RecordingTheDeviceCutShortIsStoredAndItsTextShown.)
  Guarded(boxes, [&] { OnDeviceNotice(program, NotifyResult::Failure); });
  EXPECT_EQ(view.transport, TransportRow::Playing());
  EXPECT_TRUE(boxes.shown.empty());

  device.error = 5;
  Guarded(boxes, [&] { OnDeviceNotice(program, NotifyResult::Failure, device.Failure()); });
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"error", "The sound server stopped answering."}}));
  EXPECT_EQ(view.transport, TransportRow::Idle());
}

TEST_F(TransportTest, RecordRefusedAtSlot99OrWithNoEmptySlot) {
  for (bool full : {false, true}) {
    Fill(full ? 99 : 3);
    Show(full ? 3 : 99);
    boxes.shown.clear();
    TransportRow before = view.transport;
    program.state.quick_memo = true;
    Run(Record);
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"information", "Only 99 entries allowed"}}));
    EXPECT_FALSE(program.state.transport.IsRecording());
    EXPECT_FALSE(program.state.quick_memo);  // it belonged to the recording that did not start
    EXPECT_EQ(view.transport, before);
    EXPECT_TRUE(device.log.empty());
  }
}

TEST_F(TransportTest, TableFilledDuringRecordingKeepsTheRecordingAsAFile) {
  Fill(98);
  Run(Record);
  // Slot 99 was the only one free when the recording began. Stop has to look again and must not
  // overwrite what was entered meanwhile.
  program.state.table.descriptions[99] = "typed into the last empty slot";
  Run(Stop);
  EXPECT_EQ(program.state.table.descriptions[99], "typed into the last empty slot");
  EXPECT_EQ(dir.Read("memo98.wav"), "sound 98");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "warning");
  const std::string kept = device.fileName;
  EXPECT_NE(boxes.shown[0].text.find(kept), std::string::npos);
  // The kept file must not be named like a slot's memo, or a later recording for that slot could
  // be mixed up with it.
  EXPECT_EQ(kept.find(dir / "memo"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_EQ(prompt.asked, 0);
}

TEST_F(TransportTest, StopDuringThePromptNeverTakesTheSlotBeingNamed) {
  Fill(2);
  Run(Record);  // the outer recording, stamped now
  const std::string outerStamp = Stamp();
  clock.now += 3600;
  prompt.whileAsking = [&] {
    // The hotkey starts and stops another recording, a second long, while the prompt is up.
    program.state.quick_memo = true;
    Run(Record);
    device.position = 1s;
    device.savedContent = "inner sound";
    Run(Stop);
    program.state.quick_memo = false;
  };
  Run(Stop);
  EXPECT_EQ(program.state.table.descriptions[3], "a memo");
  EXPECT_EQ(program.state.table.dates[3], outerStamp);
  EXPECT_EQ(dir.Read("memo3.wav"), "recorded sound");
  EXPECT_EQ(program.state.table.descriptions[4], "untitled quickMemo");
  EXPECT_EQ(program.state.table.dates[4], Stamp());
  EXPECT_EQ(dir.Read("memo4.wav"), "inner sound");
  EXPECT_EQ(program.state.current_slot, 3);
  EXPECT_FALSE(program.state.reserved[3]);
  EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
}

// Record and Stop from the tray while the prompt waits: the inner recording is a quick memo, as
// the hotkey's would be, for a second prompt cannot wait inside the first.
TEST_F(TransportTest, RecordWhileThePromptWaitsMakesAQuickMemo) {
  prompt.whileAsking = [&] {
    Run(Record);
    device.position = 1s;
    device.savedContent = "inner sound";
    Run(Stop);
  };
  Run(Record);
  Run(Stop);
  EXPECT_EQ(prompt.asked, 1);
  EXPECT_EQ(program.state.table.descriptions[1], "a memo");
  EXPECT_EQ(program.state.table.descriptions[2], "untitled quickMemo");
  EXPECT_EQ(dir.Read("memo2.wav"), "inner sound");
  EXPECT_FALSE(program.state.quick_memo);
  // Once the prompt is gone, Record makes an ordinary memo again.
  prompt.answer = {true, "asked again"};
  Run(Record);
  Run(Stop);
  EXPECT_EQ(prompt.asked, 2);
  EXPECT_EQ(program.state.table.descriptions[3], "asked again");
}

// The program ends (Quit from the tray, the session's end) while the prompt waits: the name typed
// so far is stored, and an inner recording under way is kept too.
TEST_F(TransportTest, EndingWhileThePromptWaitsStoresWhatIsTyped) {
  struct Row {
    std::string typed;
    bool inner_recording;
    std::string stored;
  } rows[] = {
      {"Call the b", false, "Call the b"},
      {"", false, "Untitled memo "},
      {"half typed", true, "half typed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    program.state.table = SlotTable::AllEmpty();
    prompt.ended = false;
    prompt.answer = {false, row.typed};
    prompt.whileAsking = [&] {
      if (row.inner_recording) {
        Run(Record);
        device.position = 1s;
      }
      Guarded(boxes, [&] { StoreRecordingOnClose(program); });
    };
    Run(Record);
    Run(Stop);
    EXPECT_TRUE(prompt.ended);
    EXPECT_EQ(program.state.table.descriptions[1], row.stored);
    EXPECT_EQ(program.state.table.IsEmpty(2), !row.inner_recording);
    SlotTable written = SlotTable::AllEmpty();
    ParseIndex(dir.Read("DPHONE.DAT"), written);
    EXPECT_EQ(written.descriptions[1], row.stored);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TransportTest, QuickMemoNamesOneRecordingOnly) {
  program.state.quick_memo = true;  // the hotkey started it
  Run(Record);
  device.position = 1s;
  Run(Stop);  // stopped with the button
  EXPECT_EQ(program.state.table.descriptions[1], "untitled quickMemo");
  EXPECT_EQ(prompt.asked, 0);
  Run(Record);  // the next one made with the buttons asks for its name
  Run(Stop);
  EXPECT_EQ(program.state.table.descriptions[2], "a memo");
  EXPECT_EQ(prompt.asked, 1);
}

// The index write after the prompt fails (the index became a folder meanwhile): the name typed
// stays in memory, the box says so, and the next write that succeeds takes it, be it the next
// change or the close box.
TEST_F(TransportTest, ANameTheIndexCouldNotTakeIsKeptForTheNextWrite) {
  for (const bool atClose : {false, true}) {
    SCOPED_TRACE(atClose ? "written at the close box" : "written with the next change");
    boxes.shown.clear();
    const int slot = atClose ? 3 : 1;
    prompt.answer = {true, atClose ? "second name" : "Call the bank"};
    prompt.whileAsking = [&] {
      std::filesystem::remove(dir / "DPHONE.DAT");
      std::filesystem::create_directory(dir / "DPHONE.DAT");
    };
    Run(Record);
    Run(Stop);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, "error");
    EXPECT_EQ(boxes.shown[0].text,
              "The name \"" + prompt.answer.text +
                  "\" could not be written to the index: File access denied. Parlotine keeps it "
                  "and writes it with the next change of the index, or when it closes.");
    EXPECT_EQ(program.state.table.descriptions[slot], prompt.answer.text);
    EXPECT_TRUE(program.state.index_behind);

    std::filesystem::remove(dir / "DPHONE.DAT");
    if (atClose) {
      Guarded(boxes, [&] { StoreRecordingOnClose(program); });
    } else {
      // The next recording's write takes both names.
      prompt.answer = {true, "next memo"};
      Run(Record);
      Run(Stop);
    }
    SlotTable written = SlotTable::AllEmpty();
    ParseIndex(dir.Read("DPHONE.DAT"), written);
    EXPECT_EQ(written.descriptions[slot], atClose ? "second name" : "Call the bank");
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
    EXPECT_FALSE(program.state.index_behind);
    EXPECT_EQ(boxes.shown.size(), 1u) << "the write that succeeded said something";
  }
  EXPECT_EQ(program.state.table.descriptions[2], "next memo");
}

// A toggle off right after the toggle on (a key that bounced, a toggle sent twice) stores
// nothing and says nothing; from about 0.2 s of sound on, the quick memo is stored. A recording
// made with the buttons is stored however short.
TEST_F(TransportTest, AQuickMemoTooShortIsDroppedWithoutAWord) {
  const struct {
    std::chrono::milliseconds length;
    bool quick;
    bool stored;
  } rows[] = {
      {0ms, true, false},  {150ms, true, false}, {199ms, true, false},
      {200ms, true, true}, {3s, true, true},     {0ms, false, true},
  };
  int slot = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.quick ? "toggle, " : "buttons, ") +
                 std::to_string(row.length.count()) + " ms");
    const std::string index = dir.Read("DPHONE.DAT");
    program.state.quick_memo = row.quick;
    Run(Record);
    device.position = row.length;
    Run(Stop);
    program.state.quick_memo = false;
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(view.transport, TransportRow::Idle());
    EXPECT_FALSE(program.state.quick_recording);
    if (!row.stored) {
      EXPECT_TRUE(program.state.table.IsEmpty(slot + 1));
      EXPECT_FALSE(std::filesystem::exists(dir / ("memo" + std::to_string(slot + 1) + ".wav")));
      EXPECT_EQ(dir.Read("DPHONE.DAT"), index) << "the index was written";
      // The device holds the template again, as after any stop.
      EXPECT_EQ(device.openFile, dir / "blnk.wav");
      EXPECT_EQ(device.log.back(), "Open " + (dir / "blnk.wav"));
      continue;
    }
    ++slot;
    EXPECT_EQ(program.state.table.descriptions[slot], row.quick ? "untitled quickMemo" : "a memo");
    EXPECT_EQ(dir.Read("memo" + std::to_string(slot) + ".wav"), "recorded sound");
  }
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(prompt.asked, 1);
}

TEST_F(TransportTest, DateIsTheStampOfTheRecordingsStart) {
  Fill(3);
  Run(Record);
  const std::string stamp = Stamp();
  clock.now += 86400;
  // The view now shows the date of slot 1, and the clock is a day on. The right stamp can come
  // from neither, so it must have been kept since Record.
  Show(1);  // stepping shows another date meanwhile
  Run(Stop);
  EXPECT_EQ(program.state.table.dates[4], stamp);
}

TEST_F(TransportTest, RecordThatCannotStartIsReportedAndNeverStored) {
  for (bool openFails : {true, false}) {
    device.failOpen = openFails;
    device.failStart = !openFails;
    boxes.shown.clear();
    Run(Record);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, "error");
    EXPECT_EQ(boxes.shown[0].text,
              openFails ? "The sound file could not be opened." : "Recording could not start.");
    EXPECT_EQ(view.transport, TransportRow::Idle());
    EXPECT_FALSE(program.state.transport.IsRecording());
    EXPECT_EQ(view.description, kEmptySlotText);
    device.failOpen = device.failStart = false;
    device.log.clear();
    Run(Stop);
    EXPECT_TRUE(program.state.table.IsEmpty(1));
    EXPECT_FALSE(dir.Has("memo1.wav"));
  }
}

TEST_F(TransportTest, FailedSaveWarnsAndLeavesTheIndexAlone) {
  Fill(1);
  // Puts an index on disk first, so that there are bytes to compare with after the failed save.
  SaveIndex(program.state);
  const std::string index = dir.Read("DPHONE.DAT");
  device.failSave = true;
  Run(Record);
  Run(Stop);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"warning", "The recording could not be saved."}}));
  EXPECT_TRUE(program.state.table.IsEmpty(2));
  EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
  // The device is rewound even though the save failed.
  EXPECT_EQ(device.log.back(), "Rewind");
  EXPECT_EQ(prompt.asked, 0);
}

TEST_F(TransportTest, PlayRefusals) {
  Run(Play);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"information", "There is no memo to replay"}}));
  EXPECT_TRUE(device.log.empty());

  program.state.table.descriptions[1] = "no file";
  boxes.shown.clear();
  TransportRow whileUp;
  boxes.whileShown = [&](const Shown&) { whileUp = view.transport; };
  Run(Play);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"information", "Unable to locate audio file"}}));
  // The playing row is already set when the missing file is noticed, so this path has to put the
  // idle row back itself once the box is closed.
  EXPECT_EQ(whileUp, TransportRow::Playing());
  EXPECT_EQ(view.transport, TransportRow::Idle());
}

TEST_F(TransportTest, PlayOpensTheFileOfTheCurrentSlotNeverTheWindowsText) {
  Fill(12);
  Show(3);
  program.state.current_slot = 12;
  view.label = "3";  // whatever the window shows, the program's slot plays
  Run(Play);
  EXPECT_EQ(device.openFile, dir / "memo12.wav");
  EXPECT_EQ(view.description, "memo 3");
  EXPECT_NE(std::find(device.log.begin(), device.log.end(), "Notify true"), device.log.end());
}

TEST_F(TransportTest, PlaybackThatCannotStartIsReported) {
  Fill(1);
  for (bool openFails : {true, false}) {
    device.failOpen = openFails;
    device.failPlay = !openFails;
    boxes.shown.clear();
    Run(Play);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, "error");
    EXPECT_EQ(view.transport, TransportRow::Idle());
  }
}

TEST_F(TransportTest, StopAndPauseWithNoFileOpen) {
  device.failOpen = true;
  Run(Record);
  boxes.shown.clear();
  program.state.transport = TransportState::Recording(1);
  Run(Stop);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"error", "No MCI device open."}}));
  EXPECT_EQ(view.transport, TransportRow::Idle());
  EXPECT_FALSE(program.state.transport.IsRecording());
  boxes.shown.clear();
  Run(Pause);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{"error", "No MCI device open."}}));
  // The pause row leaves exit as it was: enabled, after the idle row.
  EXPECT_EQ(view.transport, (TransportRow{false, true, true, false, true}));
}

TEST_F(TransportTest, StopDuringPlaybackTouchesNoMemo) {
  Fill(2);
  SaveIndex(program.state);
  const std::string index = dir.Read("DPHONE.DAT");
  Run(Play);
  Run(Stop);
  EXPECT_EQ(view.transport, TransportRow::Idle());
  EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
  EXPECT_TRUE(program.state.table.IsEmpty(3));
  EXPECT_EQ(device.log.back(), "Rewind");
}

TEST_F(TransportTest, CloseBoxDuringRecordingStoresIt) {
  Fill(1);
  Run(Record);
  // Closing cannot wait for a name, so the memo keeps its default one and the prompt is not used.
  Run(StoreRecordingOnClose);
  EXPECT_EQ(program.state.table.descriptions[2], "Untitled memo ");
  EXPECT_EQ(prompt.asked, 0);
  EXPECT_EQ(dir.Read("memo2.wav"), "recorded sound");
  EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
  device.log.clear();
  Run(StoreRecordingOnClose);  // nothing under way: nothing happens
  EXPECT_TRUE(device.log.empty());
}

TEST_F(TransportTest, RecordingLookExactlyWhileRecording) {
  // The look as a view of the program's events would show it.
  struct Looks : ProgramObserver {
    void Happened(const ProgramEvent& event) override {
      if (event.kind == ProgramEvent::Kind::kRecordingStarted) look = true;
      if (event.kind == ProgramEvent::Kind::kRecordingEnded) look = false;
    }
    bool look = false;
  } looks;
  Program p{{}, view, boxes, device, clock, ProfileFile(dir / "PARLOTINE.INI")};
  p.state = program.state;
  p.prompt = &prompt;
  p.events.Watch(looks);
  Record(p);
  EXPECT_TRUE(looks.look);
  Stop(p);
  EXPECT_FALSE(looks.look);
  device.failStart = true;
  EXPECT_THROW(Record(p), DeviceError);
  EXPECT_FALSE(looks.look);
}

}  // namespace
}  // namespace parlotine
