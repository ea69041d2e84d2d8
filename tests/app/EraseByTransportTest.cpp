// Erase in each transport state: it takes what the window shows, so a recording refuses it and a
// play under way ends with it; and what the window shows while a recording runs.
#include <gtest/gtest.h>

#include "TransportTesting.h"
#include "app/Erase.h"
#include "app/Transport.h"
#include "store/IndexFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;
using Mode = TransportState::Mode;

class EraseByTransportTest : public TransportTest {};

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
    program.state.transport = TransportState::Idle();
    program.state.running_figure = false;
    device.recording = false;
    device.paused = false;
    Fill(3);
    SaveIndex(program.state);
    Show(2);
    ASSERT_TRUE(Run(Activate));  // the idle row
    for (auto* command : row.before)
      ASSERT_TRUE(Run(command));
    if (row.stepped != 0) Show(row.stepped);
    const int shown = program.state.current_slot;
    const bool was_recording = program.state.transport.IsRecording();
    EXPECT_EQ(view.transport.erase, !was_recording) << "the button and Delete follow the row";
    EXPECT_EQ(EraseAllowed(program.state), !was_recording);

    ASSERT_TRUE(Run(Erase));
    EXPECT_EQ(view.transport, row.row_after);
    if (row.erased) {
      EXPECT_EQ(program.state.transport, TransportState::Idle());
      EXPECT_FALSE(view.ticking) << "no figure runs on";
      EXPECT_FALSE(device.paused);
      // The memo shown went; the later one moved down into its slot.
      EXPECT_EQ(program.state.table.descriptions[shown], shown == 3 ? kEmptySlotText : "memo 3");
      EXPECT_TRUE(program.state.table.IsEmpty(3));
      EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(program.state.table));
    } else {
      EXPECT_TRUE(program.state.transport.IsRecording());
      EXPECT_TRUE(device.recording) << "the recording goes on";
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
    for (int n = 1; n <= kSlotCount; ++n)
      program.state.table.descriptions[n] = kEmptySlotText;
  }
}

TEST_F(EraseByTransportTest, ARecordingStaysInSightWhileStepping) {
  Fill(3);
  Show(2);
  ASSERT_TRUE(Run(Record));
  EXPECT_EQ(view.label, "4") << "the slot it is to be stored in";
  EXPECT_EQ(view.description, "Untitled recording");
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
  device.position = 2'100ms;
  device.level = 0.5;
  ASSERT_TRUE(Run(PreviousSlot));
  expect_recording_shown(1, "0:02");
  EXPECT_FALSE(view.prev) << "next and prev follow the current slot";
  EXPECT_EQ(view.level, 0.5);
  device.position = 5'000ms;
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
  ASSERT_TRUE(Run(PreviousSlot));
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(view.description, "renamed");
  EXPECT_EQ(view.date, "date 3");
}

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
  EXPECT_EQ(program.state.table.descriptions[4], "a memo");
  EXPECT_EQ(view.label, "4");
}

}  // namespace
}  // namespace parlotine
