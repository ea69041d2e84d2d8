// The running figures of the date panel and the input level, state by state, and a memo's length
// from its wave header.
#include "app/Progress.h"

#include <gtest/gtest.h>

#include "TransportTesting.h"
#include "app/Transport.h"
#include "store/Translate.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;

TEST(DurationTest, WholeSecondsCutNotRounded) {
  const struct {
    std::chrono::milliseconds length;
    const char* shown;
  } rows[] = {{0ms, "0:00"},        {999ms, "0:00"},          {7'000ms, "0:07"}, {59'999ms, "0:59"},
              {723'000ms, "12:03"}, {3'723'000ms, "1:02:03"}, {-5ms, "0:00"}};
  for (const auto& row : rows)
    EXPECT_EQ(Duration(row.length), row.shown) << row.length.count();
  EXPECT_EQ(RecordingFigure("09:12 - 14 Dec 2026", 7'400ms), "09:12 - 14 Dec 2026 \u00b7 0:07");
  EXPECT_EQ(PlayingFigure(3'100ms, 7'900ms, false), "0:03 / 0:07");
  EXPECT_EQ(PlayingFigure(3'100ms, 7'900ms, true), "0:03 / 0:07 \u00b7 paused");
  EXPECT_EQ(LengthTip(7'000ms), "Length 0:07");
}

// A language that puts the length first and says "paused" its own way.
std::string LengthFirst(const char* /*context*/, const char* text) {
  const std::string english = text;
  if (english == "%1 \u00b7 %2") return "%2 \u2013 %1";
  if (english == "%1 / %2") return "%1 of %2";
  if (english == "%1 \u00b7 paused") return "%1 (halted)";
  if (english == "Length %1") return "%1 long";
  return english;
}

TEST(DurationTest, TheFiguresAreTranslatedAndTheStampAndNumbersKept) {
  SetTranslator(&LengthFirst);
  EXPECT_EQ(RecordingFigure("09:12 - 14 Dec 2026", 7'400ms), "0:07 \u2013 09:12 - 14 Dec 2026");
  EXPECT_EQ(PlayingFigure(3'100ms, 7'900ms, false), "0:03 of 0:07");
  EXPECT_EQ(PlayingFigure(3'100ms, 7'900ms, true), "0:03 of 0:07 (halted)");
  EXPECT_EQ(LengthTip(7'000ms), "0:07 long");
  EXPECT_EQ(Duration(3'723'000ms), "1:02:03") << "the figures themselves are no words";
  SetTranslator(nullptr);
}

class ProgressTest : public TransportTest {
 protected:
  // Slots 1..count hold memos whose files are wave files of seconds * 22050 samples each.
  void FillWaves(int count, int seconds) {
    Fill(count);
    const auto header = WaveHeaderBytes(kRecordingFormat, 22050u * seconds);
    for (int n = 1; n <= count; ++n) {
      dir.Write("memo" + std::to_string(n) + ".wav",
                std::string(header.begin(), header.end()) +
                    std::string(std::size_t{22050} * seconds, 'x'));
    }
  }
};

TEST_F(ProgressTest, DatePanelAndLevelInEachState) {
  FillWaves(2, 7);
  Show(1);
  // Idle: the slot's date, its length in the tooltip, nothing ticking.
  EXPECT_EQ(view.date, "date 1");
  EXPECT_EQ(view.date_tip, "Length 0:07");
  EXPECT_FALSE(view.ticking);
  EXPECT_FALSE(view.level);

  // Playing: position and length, ticking.
  Run(Play);
  EXPECT_EQ(view.date, "0:00 / 0:07");
  EXPECT_TRUE(view.ticking);
  device.position = 3'200ms;
  ShowProgress(program);
  EXPECT_EQ(view.date, "0:03 / 0:07");
  EXPECT_FALSE(view.level) << "no level bar while playing";

  // Paused: still, says so, no tick; resumed: ticking again.
  Run(Pause);
  EXPECT_EQ(view.date, "0:03 / 0:07 \u00b7 paused");
  EXPECT_FALSE(view.ticking);
  Run(Pause);
  EXPECT_EQ(view.date, "0:03 / 0:07");
  EXPECT_TRUE(view.ticking);

  // The end of the memo: the date again, the tick stops.
  device.onNotify = nullptr;
  OnDeviceNotice(program, NotifyResult::Successful);
  EXPECT_EQ(view.date, "date 1");
  EXPECT_FALSE(view.ticking);

  // Recording: the stamp and the length so far, the level bar moving with the input.
  device.position = 0ms;
  Run(Record);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:00");
  EXPECT_TRUE(view.ticking);
  EXPECT_EQ(view.level, 0.0);
  device.position = 7'300ms;
  device.level = 0.5;
  ShowProgress(program);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:07");
  EXPECT_EQ(view.level, 0.5);

  // Stepping to another slot keeps the recording in sight: its figure and the level bar go on.
  Run(NextSlot);
  EXPECT_EQ(program.state.current_slot, 2);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:07");
  device.position = 8'300ms;
  device.level = 0.25;
  ShowProgress(program);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:08");
  EXPECT_EQ(view.level, 0.25);
  EXPECT_TRUE(view.ticking);

  // Stop: the memo is shown with its date; nothing ticks.
  Run(Stop);
  EXPECT_EQ(view.date, Stamp());
  EXPECT_FALSE(view.ticking);
  EXPECT_FALSE(view.level);
}

// A sound server that keeps the recording or the playback waiting: the figure says so in place of
// the length, the level bar stands at nothing, and both go on when it answers again.
TEST_F(ProgressTest, AStalledServerIsShownAsWaitingUntilItAnswers) {
  FillWaves(1, 7);
  device.position = 2'100ms;
  Run(Record);
  device.level = 0.5;
  ShowProgress(program);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:02");
  EXPECT_FALSE(program.state.waiting_for_server);

  device.waiting = true;
  ShowProgress(program);
  EXPECT_TRUE(program.state.waiting_for_server);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 waiting for the sound server");
  EXPECT_EQ(view.level, 0.0) << "the level bar goes on while no sound comes";
  EXPECT_TRUE(view.ticking) << "the window must see the server answer again";
  EXPECT_TRUE(program.state.transport.IsRecording()) << "a stall ends nothing";

  device.waiting = false;
  device.position = 9'300ms;
  ShowProgress(program);
  EXPECT_FALSE(program.state.waiting_for_server);
  EXPECT_EQ(view.date, Stamp() + " \u00b7 0:09");
  EXPECT_EQ(view.level, 0.5);
  Run(Stop);

  // A playback the same way; its end clears what was said.
  Show(1);
  Run(Play);
  device.position = 3'200ms;
  device.waiting = true;
  ShowProgress(program);
  EXPECT_EQ(view.date, "0:03 / 0:07 \u00b7 waiting for the sound server");
  device.onNotify = nullptr;
  OnDeviceNotice(program, NotifyResult::Successful);
  EXPECT_FALSE(program.state.waiting_for_server);
  EXPECT_EQ(view.date, "date 1");
}

TEST_F(ProgressTest, StopDuringPlayGivesTheDateBack) {
  FillWaves(1, 2);
  Show(1);
  Run(Play);
  device.position = 1'500ms;
  ShowProgress(program);
  EXPECT_EQ(view.date, "0:01 / 0:02");
  Run(Stop);
  EXPECT_EQ(view.date, "date 1");
  EXPECT_FALSE(view.ticking);
}

TEST_F(ProgressTest, LengthTipOnlyForAPlayableMemo) {
  Fill(2);  // memo files that are no wave files
  FillWaves(1, 3);
  Show(1);
  EXPECT_EQ(view.date_tip, "Length 0:03");
  Show(2);
  EXPECT_EQ(view.date_tip, "");
  Show(3);  // empty
  EXPECT_EQ(view.date_tip, "");
  EXPECT_EQ(MemoLength(dir / "memo1.wav"), 3'000ms);
  EXPECT_EQ(MemoLength(dir / "missing.wav"), std::nullopt);
}

TEST_F(ProgressTest, CancelledPromptLeavesTheKeptMemoShown) {
  Fill(2);
  Show(1);
  Run(Record);
  // While the prompt waits, the window already shows the memo kept in slot 3.
  std::string shown_while_asking;
  prompt.whileAsking = [&] { shown_while_asking = view.label + " " + view.description; };
  prompt.answer = {false, "typed"};
  Run(Stop);
  EXPECT_EQ(shown_while_asking, "3 Untitled memo ");
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(view.description, "Untitled memo ");
  EXPECT_EQ(view.date, Stamp());
}

TEST_F(ProgressTest, CloseBoxDuringARecordingShowsTheKeptMemo) {
  Fill(2);
  Show(1);
  Run(Record);
  StoreRecordingOnClose(program);
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(view.description, "Untitled memo ");
  EXPECT_EQ(view.date, Stamp());
  EXPECT_EQ(prompt.asked, 0);
}

}  // namespace
}  // namespace parlotine
