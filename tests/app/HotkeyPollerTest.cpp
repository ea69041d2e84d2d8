// The hotkey poller against a scripted key state: what each tick toggles, and what the tray icon
// and QuickMemo show afterwards.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "TrayFakes.h"
#include "app/HotkeyPoller.h"
#include "store/Failure.h"

namespace parlotine::testing {
namespace {

// Drives a HotkeyPoller tick by tick and checks which command each tick runs. A tick takes one
// answer from ScriptedKeys; on a press the poller calls the record or the stop lambda, depending
// on state.recording. The lambdas note the call in commands and change state.recording, after
// which the tray look has to match it. Poller, tray and lambdas share the fixture's ProgramState,
// so the tests read the outcome there and from the fake icon.
constexpr std::uint16_t kDown = 1;
constexpr std::uint16_t kPressed = 2;

// Answers each query from a script of bits: kDown for down now, kPressed for pressed since.
class ScriptedKeys : public KeySource {
 public:
  // Notes the key even when the script has run out; from then on the key reads as neither down nor
  // pressed, so extra ticks toggle nothing.
  KeyState Query(FunctionKey key) override {
    queried.push_back(key);
    if (answers.empty()) return {};
    const std::uint16_t bits = answers.front();
    answers.pop_front();
    return {(bits & kDown) != 0, (bits & kPressed) != 0};
  }
  bool Available() const override { return true; }
  std::string WhyUnavailable() const override { return {}; }

  std::deque<std::uint16_t> answers;  // one per query; 0 when none is left
  std::vector<FunctionKey> queried;
};

class HotkeyPollerTest : public ::testing::Test {
 protected:
  HotkeyPollerTest() {
    state.hotkey = FunctionKey::kF5;
    window.tray = &tray;
    tray.Start();
    window.Minimize();
  }

  // The lambdas hold the fixture's this and read its flags when they run, so a test may set
  // recordThrows or onStop before or after making the poller.
  HotkeyPoller MakePoller() {
    return HotkeyPoller({state, keys, tray,
                         [this] {
                           // Noted before anything else, so the text shows whether QuickMemo was
                           // already on when the command was called. A throw comes before
                           // state.recording is set and leaves it as it was.
                           commands.push_back(state.quick_memo ? "record(quick)" : "record");
                           if (recordThrows) throw Failure("record failed");
                           state.recording = recordStarts;
                         },
                         [this] {
                           commands.push_back(state.quick_memo ? "stop(quick)" : "stop");
                           // Cleared before the throw, so even a failed stop leaves no recording
                           // under way, and before onStop, so that onStop can set it again.
                           state.recording = false;
                           if (stopThrows) throw Failure("stop failed");
                           if (onStop) onStop();
                         }});
  }

  // The picture the tray shows now.
  std::string Shown() const { return LookName(icon.look); }

  ProgramState state;
  ScriptedKeys keys;
  // Members are built in the order they are declared: icon and window need the log, and tray needs
  // both of them.
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  Tray tray{window, icon};
  std::vector<std::string> commands;
  bool recordStarts = true;
  bool recordThrows = false;
  bool stopThrows = false;
  std::function<void()> onStop;
};

struct Ticks {
  const char* name;
  std::vector<std::uint16_t> answers;  // one per tick
  int toggles;
};

TEST_F(HotkeyPollerTest, OnePressTogglesOnce) {
  // The rows fit one rule: a tick toggles if the key was pressed since the last query, or is down
  // and was not down at the tick before. In the row pressed again while held, tick 1 toggles, tick
  // 2 sees the key merely still down, and tick 3 toggles for its new press, which makes 2.
  const std::vector<Ticks> rows = {
      {"nothing pressed", {0, 0, 0}, 0},
      {"a tap between two ticks", {kPressed, 0, 0}, 1},
      {"a key held over four ticks", {kDown | kPressed, kDown, kDown, kDown, 0}, 1},
      {"a key already down when first found", {kDown, kDown, 0}, 1},
      {"a key pressed again while held", {kDown | kPressed, kDown, kDown | kPressed, 0}, 2},
      {"a key released and pressed again between ticks", {kDown, 0, kDown, 0}, 2},
      {"two taps ticks apart", {kPressed, 0, kPressed}, 2},
  };
  for (const Ticks& row : rows) {
    SCOPED_TRACE(row.name);
    commands.clear();
    state.recording = false;
    // A new poller for each row, so that a key seen down in one row cannot hide a press in the
    // next.
    HotkeyPoller poller = MakePoller();
    keys.answers.assign(row.answers.begin(), row.answers.end());
    for (std::size_t i = 0; i < row.answers.size(); ++i)
      poller.Tick();
    EXPECT_EQ(static_cast<int>(commands.size()), row.toggles);
  }
}

TEST_F(HotkeyPollerTest, NoHotkeyNeverQueriesTheKeys) {
  state.hotkey = FunctionKey::kNone;
  // These presses would toggle if they were asked for; the script must stay unread.
  keys.answers = {kPressed, kPressed};
  HotkeyPoller poller = MakePoller();
  poller.Tick();
  poller.Tick();
  EXPECT_TRUE(keys.queried.empty());
  EXPECT_TRUE(commands.empty());
}

TEST_F(HotkeyPollerTest, StartsAQuickMemoThenStopsIt) {
  HotkeyPoller poller = MakePoller();
  keys.answers = {kPressed};
  poller.Tick();
  EXPECT_EQ(keys.queried, std::vector<FunctionKey>{FunctionKey::kF5});
  EXPECT_TRUE(state.quick_memo);
  EXPECT_EQ(Shown(), "recording") << "the tray shows the recording look at once";

  keys.answers = {kPressed};
  poller.Tick();
  EXPECT_EQ(commands, (std::vector<std::string>{"record(quick)", "stop(quick)"}));
  EXPECT_FALSE(state.quick_memo);
  EXPECT_EQ(Shown(), "normal");
}

TEST_F(HotkeyPollerTest, StopsARecordingStartedWithTheButtonWithoutMakingItQuick) {
  state.recording = true;
  HotkeyPoller poller = MakePoller();
  keys.answers = {kPressed};
  poller.Tick();
  // No "(quick)" here: the flag was off during the stop, not just after it.
  EXPECT_EQ(commands, std::vector<std::string>{"stop"});
  EXPECT_FALSE(state.quick_memo);
}

TEST_F(HotkeyPollerTest, ADeclinedStartLeavesTheNormalLook) {
  // The record command returns normally but leaves state.recording false, so the look must come
  // from the state and not from the call having succeeded.
  recordStarts = false;
  HotkeyPoller poller = MakePoller();
  keys.answers = {kPressed};
  poller.Tick();
  EXPECT_TRUE(state.quick_memo);
  EXPECT_FALSE(state.recording);
  EXPECT_EQ(Shown(), "normal");
}

TEST_F(HotkeyPollerTest, ARecordingStartedInsideTheStopKeepsTheRecordingLook) {
  // The stop's description prompt runs a nested loop, where a press starts a new recording.
  state.recording = true;
  onStop = [this] { state.recording = true; };
  HotkeyPoller poller = MakePoller();
  keys.answers = {kPressed};
  poller.Tick();
  EXPECT_EQ(Shown(), "recording");
}

TEST_F(HotkeyPollerTest, FailuresReachTheCallerWithTheLookOfWhatIsUnderWay) {
  {
    SCOPED_TRACE("record");
    recordThrows = true;
    HotkeyPoller poller = MakePoller();
    keys.answers = {kPressed};
    EXPECT_THROW(poller.Tick(), Failure);
    EXPECT_TRUE(state.quick_memo);
    EXPECT_EQ(Shown(), "normal");
  }
  {
    SCOPED_TRACE("stop");
    state.recording = true;
    // Puts the icon in the recording look first, so that the normal look below proves the failed
    // stop changed it. QuickMemo is still on from the failed record above.
    tray.ShowRecording(true);
    stopThrows = true;
    HotkeyPoller poller = MakePoller();
    keys.answers = {kPressed};
    EXPECT_THROW(poller.Tick(), Failure);
    EXPECT_TRUE(state.quick_memo) << "QuickMemo is turned off only after the stop returns";
    EXPECT_EQ(Shown(), "normal");
  }
}

TEST(RecordingLook, FollowsWhetherARecordingIsUnderWay) {
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  Tray tray(window, icon);
  tray.Start();
  tray.ShowRecording(true);
  EXPECT_EQ(icon.look, TrayLook::kRecording);
  tray.ShowRecording(false);
  EXPECT_EQ(icon.look, TrayLook::kNormal);
}

}  // namespace
}  // namespace parlotine::testing
