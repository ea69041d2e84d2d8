// The transport's one state and the events the core tells its views, as a table: each command in
// each state, the state it leaves and what the views are told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TransportTesting.h"
#include "app/Erase.h"
#include "app/Navigation.h"
#include "app/Search.h"
#include "app/Transport.h"
#include "support/EventLog.h"

namespace parlotine {
namespace {

// The fixture registers an event log with the program after the set-up is done, so a test can
// compare the whole list of events told, in order, with what its own commands should cause. The
// large table test brings the program into a starting state with real commands, clears the log,
// runs one command and checks state, events and buttons. The smaller tests take up refusals,
// search results, watching and the shown memo.
class TransportStateTest : public TransportTest {
 protected:
  TransportStateTest() {
    Fill(3);
    // The window opens the device with no file before anything runs.
    device.SetFileName("");
    device.Open();
    // With this flag set a stop would store the recording under a fixed name without asking, and
    // the "memo 4 renamed" the table expects after the prompt would not come.
    program.state.quick_memo = false;
    // Watched last, so nothing the set-up above may tell gets into the log; the search test
    // compares the log without clearing it first.
    program.events.Watch(log);
  }

  EventLog log;
};

// What is under way when a row's command runs. The table test reaches each state but idle through
// the commands themselves, so the device is in step with the program's state.
enum class Before { kIdle, kRecording, kPlaying, kPaused };

const char* Name(Before before) {
  switch (before) {
    case Before::kIdle:
      return "idle";
    case Before::kRecording:
      return "recording";
    case Before::kPlaying:
      return "playing";
    case Before::kPaused:
      return "paused";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "?";
}

TEST_F(TransportStateTest, EachCommandInEachStateLeavesItsStateAndTellsItsEvents) {
  using S = TransportState;
  const auto notice = [](Program& p) { OnDeviceNotice(p, NotifyResult::Successful); };
  // The play depends on the pick: while a recording runs the pick is refused, so the row for it
  // expects the search event and nothing after it.
  const auto pick_slot_3 = [](Program& p) {
    Search(p, "memo 3");
    if (PickSearchResult(p, 0)) Play(p);
  };
  // The list in told is compared whole, so an event too many fails the row as much as a missing
  // one, and an empty list means the views must hear nothing.
  const struct Row {
    Before before;
    const char* command;
    std::function<void(Program&)> run;
    TransportState after;
    std::vector<std::string> told;
  } rows[] = {
      // Slots 1 to 3 hold memos; slot 2 is shown, slot 4 is the first free one.
      {Before::kIdle, "record", Record, S::Recording(4), {"recording started in slot 4"}},
      {Before::kIdle, "stop", Stop, S::Idle(), {}},
      {Before::kIdle, "play", Play, S::Playing(2), {"memo 2 playing"}},
      {Before::kIdle, "erase", Erase, S::Idle(), {"memo 2 erased", "slot 2 shown"}},
      {Before::kIdle, "next", NextSlot, S::Idle(), {"slot 3 shown"}},
      {Before::kIdle, "prev", PreviousSlot, S::Idle(), {"slot 1 shown"}},
      {Before::kIdle,
       "pick a search result",
       pick_slot_3,
       S::Playing(3),
       {"search results shown", "slot 3 shown", "memo 3 playing"}},
      {Before::kIdle, "a play's end", notice, S::Idle(), {}},

      // A second recording would close the device under the first; a play too.
      {Before::kRecording, "record", Record, S::Recording(4), {}},
      {Before::kRecording,
       "stop",
       Stop,
       S::Idle(),
       {"recording ended in slot 4", "memo 4 stored", "slot 4 shown", "memo 4 renamed",
        "slot 4 shown"}},
      {Before::kRecording, "play", Play, S::Recording(4), {}},
      {Before::kRecording, "pause", Pause, S::Recording(4), {}},
      {Before::kRecording,
       "pick a search result",
       pick_slot_3,
       S::Recording(4),
       {"search results shown"}},
      // The window shows the recording, not a memo: erase is refused and the recording goes on.
      {Before::kRecording, "erase", Erase, S::Recording(4), {}},
      {Before::kRecording, "next", NextSlot, S::Recording(4), {"slot 3 shown"}},
      {Before::kRecording, "a play's end", notice, S::Recording(4), {}},

      {Before::kPlaying,
       "record",
       Record,
       S::Recording(4),
       {"memo 2 no longer playing", "recording started in slot 4"}},
      {Before::kPlaying, "stop", Stop, S::Idle(), {"memo 2 no longer playing"}},
      {Before::kPlaying,
       "play",
       Play,
       S::Playing(2),
       {"memo 2 no longer playing", "memo 2 playing"}},
      {Before::kPlaying, "pause", Pause, S::Paused(2), {"memo 2 paused"}},
      // The erase closes the device: the play has ended.
      {Before::kPlaying,
       "erase",
       Erase,
       S::Idle(),
       {"memo 2 no longer playing", "memo 2 erased", "slot 2 shown"}},
      {Before::kPlaying, "next", NextSlot, S::Playing(2), {"slot 3 shown"}},
      {Before::kPlaying, "a play's end", notice, S::Idle(), {"memo 2 no longer playing"}},

      {Before::kPaused, "pause", Pause, S::Playing(2), {"memo 2 resumed"}},
      {Before::kPaused, "stop", Stop, S::Idle(), {"memo 2 no longer playing"}},
      {Before::kPaused,
       "play",
       Play,
       S::Playing(2),
       {"memo 2 no longer playing", "memo 2 playing"}},
      {Before::kPaused,
       "record",
       Record,
       S::Recording(4),
       {"memo 2 no longer playing", "recording started in slot 4"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(Name(row.before)) + " + " + row.command);
    Fill(3);
    // Earlier rows may have stored a memo in slot 4. Emptying the slots from 4 up makes 4 the
    // first free one again, as the expected Recording(4) needs.
    for (int n = 4; n <= kSlotCount; ++n)
      program.state.table.descriptions[n] = kEmptySlotText;
    program.state.transport = TransportState::Idle();
    // Rows that step or pick move the current slot, while the expected texts count from slot 2:
    // play gives memo 2, next gives slot 3.
    Show(2);
    switch (row.before) {
      case Before::kIdle:
        break;
      case Before::kRecording:
        Run(Record);
        break;
      case Before::kPlaying:
        Run(Play);
        break;
      case Before::kPaused:
        Run(Play);
        Run(Pause);
        break;
    }
    // Drops the events of the preparation; otherwise a row starting from a play would find "memo 2
    // playing" at the head of its list.
    log.told.clear();
    boxes.shown.clear();
    Guarded(boxes, [&] { row.run(program); });
    EXPECT_EQ(program.state.transport, row.after);
    EXPECT_EQ(log.told, row.told);
    // The buttons show the state reached (pausing and going on show the same row).
    const TransportRow shown = view.transport;
    // Resuming is the one case where the state does not give the row: Playing(2) is reached, yet
    // the buttons stay as they were in the pause. The std::string makes this a comparison of text,
    // not of pointers.
    const TransportRow wanted = row.before == Before::kPaused && row.command == std::string("pause")
                                    ? TransportRow::Paused()
                                    : RowFor(program.state.transport);
    // Exit is left out because the pause row leaves that button as it was, so its value depends on
    // the rows shown before.
    EXPECT_EQ((std::vector<bool>{shown.play, shown.pause, shown.stop, shown.record}),
              (std::vector<bool>{wanted.play, wanted.pause, wanted.stop, wanted.record}));
    // Leave nothing running for the next row.
    Guarded(boxes, [&] { StoreRecordingOnClose(program); });
    // The call above ends a recording without asking for a name; this one ends a play or a pause
    // the row left.
    Guarded(boxes, [&] { Stop(program); });
  }
}

TEST_F(TransportStateTest, PlayAndPickingAreRefusedWhileRecordingAndSaySo) {
  Show(2);
  Run(Record);
  boxes.shown.clear();
  Run(Play);
  Search(program, "memo");
  EXPECT_FALSE(PickSearchResult(program, 0));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{"information", "Stop the recording before playing a memo"},
                                {"information", "Stop the recording before playing a memo"}}));
  EXPECT_TRUE(program.state.transport.IsRecording());
  // Result 0 is memo 1, so a pick that went through would have moved the current slot from 2 to 1.
  EXPECT_EQ(program.state.current_slot, 2);
  EXPECT_EQ(device.openFile, dir / "blnk.wav") << "the recording's device was left alone";
}

TEST_F(TransportStateTest, SearchResultsAreProgramStateWithTheirSlotNumbers) {
  // This text no longer contains "memo", so the search finds slots 1 and 3. Result 1 is then slot
  // 3, which tells a result's index apart from its slot number.
  program.state.table.descriptions[2] = "Call the bank";
  Search(program, "memo");
  ASSERT_EQ(program.state.search_results.size(), 2u);
  EXPECT_EQ(program.state.search_results[0], (SearchResult{1, "date 1", "memo 1"}));
  EXPECT_EQ(program.state.search_results[1], (SearchResult{3, "date 3", "memo 3"}));
  EXPECT_EQ(log.told, std::vector<std::string>{"search results shown"});
  ASSERT_TRUE(PickSearchResult(program, 1));
  EXPECT_EQ(program.state.current_slot, 3);
  EXPECT_FALSE(PickSearchResult(program, 2)) << "no such result";
  EXPECT_EQ(program.state.current_slot, 3);
}

TEST_F(TransportStateTest, EventsReachEachViewInOrderAndNotOnceItStoppedWatching) {
  EventLog other;
  program.events.Watch(other);
  program.events.Watch(other);  // watching twice is watching once
  Show(1);
  program.events.Unwatch(log);
  Show(2);
  EXPECT_EQ(log.told, std::vector<std::string>{"slot 1 shown"});
  // Had the second Watch counted, each text would stand here twice.
  EXPECT_EQ(other.told, (std::vector<std::string>{"slot 1 shown", "slot 2 shown"}));
}

TEST_F(TransportStateTest, TheShownMemoIsNoneWhileTheWindowShowsARecordingOrAnEmptySlot) {
  Show(2);
  EXPECT_EQ(program.state.ShownMemo(), 2);
  Run(Record);
  EXPECT_EQ(program.state.ShownMemo(), 0) << "the panel shows the recording";
  // The current slot moves from 2 to 3, which holds a memo, yet the answer stays 0: a running
  // recording outweighs the slot.
  Run(NextSlot);
  EXPECT_EQ(program.state.ShownMemo(), 0) << "stepping, the panel still shows the recording";
  // The recording went into slot 4, the first empty one, and the stop shows that slot, wherever
  // the stepping had led.
  Run(Stop);
  EXPECT_EQ(program.state.ShownMemo(), 4) << "the memo stored, shown";
  Run(NextSlot);
  EXPECT_EQ(program.state.ShownMemo(), 0) << "slot 5 is empty";
}

}  // namespace
}  // namespace parlotine
