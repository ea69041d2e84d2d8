// The hotkey's presses: what each toggles, what the tray icon and QuickMemo show afterwards, and
// presses that come while an earlier one is still being handled.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TrayFakes.h"
#include "app/Hotkey.h"
#include "store/Failure.h"

namespace parlotine::testing {
namespace {

class HotkeyTest : public ::testing::Test {
 protected:
  HotkeyTest() {
    state.hotkey = FunctionKey::kF5;
    window.tray = &tray;
    tray.Start();
    window.Minimize();
  }

  Hotkey MakeHotkey() {
    return Hotkey({state, [this] { RecordCommand(); }, [this] { StopCommand(); }});
  }
  // What the commands do to the transport, told to the tray as the program tells its views.
  void SetRecording(bool on) {
    if (on == state.transport.IsRecording()) return;
    state.transport = on ? TransportState::Recording(1) : TransportState::Idle();
    tray.Happened(
        {on ? ProgramEvent::Kind::kRecordingStarted : ProgramEvent::Kind::kRecordingEnded, 1});
  }
  void RecordCommand() {
    commands.push_back(state.quick_memo ? "record(quick)" : "record");
    if (recordThrows) throw Failure("record failed");
    SetRecording(recordStarts);
  }
  // onStop runs once, at the next stop, where the description prompt's nested loop would.
  void StopCommand() {
    commands.push_back(state.quick_memo ? "stop(quick)" : "stop");
    SetRecording(false);
    if (stopThrows) throw Failure("stop failed");
    if (onStop) std::exchange(onStop, nullptr)();
  }

  // The picture the tray shows now.
  std::string Shown() const { return LookName(icon.look); }

  ProgramState state;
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

TEST_F(HotkeyTest, NoHotkeyNoPressButTheToggleStillWorks) {
  state.hotkey = FunctionKey::kNone;
  Hotkey hotkey = MakeHotkey();
  hotkey.Press();
  EXPECT_TRUE(commands.empty());
  // The command line's toggle needs no hotkey.
  hotkey.Toggle();
  EXPECT_EQ(commands, std::vector<std::string>{"record(quick)"});
}

TEST_F(HotkeyTest, EachPressTogglesOnce) {
  Hotkey hotkey = MakeHotkey();
  for (int i = 0; i < 4; ++i)
    hotkey.Press();
  EXPECT_EQ(commands, (std::vector<std::string>{"record(quick)", "stop(quick)", "record(quick)",
                                                "stop(quick)"}));
}

// A stop by the key of a recording made with the record button shows the prompt; presses in its
// nested loop do not start a recording inside that stop, and count once after it.
TEST_F(HotkeyTest, PressesWhileAPressIsHandledCountOnceAfterIt) {
  const std::vector<std::pair<const char*, int>> rows = {
      {"no press meanwhile", 0}, {"one press meanwhile", 1}, {"three presses meanwhile", 3}};
  for (const auto& [name, presses] : rows) {
    SCOPED_TRACE(name);
    commands.clear();
    SetRecording(true);
    state.quick_memo = false;
    Hotkey hotkey = MakeHotkey();
    onStop = [&, presses = presses] {
      for (int i = 0; i < presses; ++i)
        hotkey.Press();
      EXPECT_EQ(commands.size(), 1u) << "a toggle ran inside the stop";
    };
    hotkey.Press();
    std::vector<std::string> expected{"stop"};
    if (presses > 0) expected.push_back("record(quick)");
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(state.transport.IsRecording(), presses > 0);
  }
}

// A press in the prompt of a stop made with the stop button is no press being handled: it starts
// a recording there, as the key always could.
TEST_F(HotkeyTest, APressInsideAStopMadeWithTheButtonStartsARecording) {
  SetRecording(true);
  Hotkey hotkey = MakeHotkey();
  onStop = [&] { hotkey.Press(); };
  StopCommand();  // the stop button
  EXPECT_EQ(commands, (std::vector<std::string>{"stop", "record(quick)"}));
  EXPECT_TRUE(state.transport.IsRecording());
}

TEST_F(HotkeyTest, PressesWaitingBehindAFailedStopAreDropped) {
  SetRecording(true);
  Hotkey hotkey = MakeHotkey();
  onStop = [&] {
    hotkey.Press();
    throw Failure("stop failed");
  };
  EXPECT_THROW(hotkey.Press(), Failure);
  EXPECT_EQ(commands, std::vector<std::string>{"stop"});
  commands.clear();
  hotkey.Press();
  EXPECT_EQ(commands, std::vector<std::string>{"record(quick)"}) << "the next press works";
}

TEST_F(HotkeyTest, StartsAQuickMemoThenStopsIt) {
  Hotkey hotkey = MakeHotkey();
  hotkey.Press();
  EXPECT_TRUE(state.quick_memo);
  EXPECT_EQ(Shown(), "recording") << "the tray shows the recording look at once";

  hotkey.Press();
  EXPECT_EQ(commands, (std::vector<std::string>{"record(quick)", "stop(quick)"}));
  EXPECT_FALSE(state.quick_memo);
  EXPECT_EQ(Shown(), "normal");
}

TEST_F(HotkeyTest, StopsARecordingStartedWithTheButtonWithoutMakingItQuick) {
  SetRecording(true);
  Hotkey hotkey = MakeHotkey();
  hotkey.Press();
  EXPECT_EQ(commands, std::vector<std::string>{"stop"});
  EXPECT_FALSE(state.quick_memo);
}

TEST_F(HotkeyTest, ADeclinedStartLeavesTheNormalLook) {
  recordStarts = false;
  Hotkey hotkey = MakeHotkey();
  hotkey.Press();
  EXPECT_TRUE(state.quick_memo);
  EXPECT_FALSE(state.transport.IsRecording());
  EXPECT_EQ(Shown(), "normal");
}

TEST_F(HotkeyTest, ARecordingStartedInsideTheStopKeepsTheRecordingLook) {
  // The stop's description prompt runs a nested loop, where a press starts a new recording.
  SetRecording(true);
  onStop = [this] { SetRecording(true); };
  Hotkey hotkey = MakeHotkey();
  hotkey.Press();
  EXPECT_EQ(Shown(), "recording");
}

TEST_F(HotkeyTest, FailuresReachTheCallerWithTheLookOfWhatIsUnderWay) {
  {
    SCOPED_TRACE("record");
    recordThrows = true;
    Hotkey hotkey = MakeHotkey();
    EXPECT_THROW(hotkey.Press(), Failure);
    EXPECT_TRUE(state.quick_memo);
    EXPECT_EQ(Shown(), "normal");
  }
  {
    SCOPED_TRACE("stop");
    SetRecording(true);
    tray.ShowRecording(true);
    stopThrows = true;
    Hotkey hotkey = MakeHotkey();
    EXPECT_THROW(hotkey.Press(), Failure);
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
