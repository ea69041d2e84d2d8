// The main window's behaviour: what its buttons, panels, activation and close box do.
#include "ui/MainWindow.h"

#include <gtest/gtest.h>
#include <ostream>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "MainWindowTesting.h"
#include "app/Navigation.h"
#include "store/IndexFile.h"

namespace parlotine::testing {
namespace {

// Drives a whole window over a quiet device, prepared message boxes and a scratch directory, then
// compares what the controls show, what ProgramState holds and what is on disk. Start-up runs
// inside Make, so index files and the install directory have to be in place before it, while
// changes to the table or data_dir made afterwards stay in memory until something writes them.
// Answers for message boxes are queued before the click that asks. Dialogs block their caller, so
// timers started beforehand cancel them.
TEST_F(MainWindowTest, FirstStartShowsSlotOneEmptyAndCreatesTheIndex) {
  auto window = Make();
  EXPECT_EQ(device.opens, 1);
  EXPECT_EQ(device.firstOpenedName, "");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("Empty recording slot"));
  EXPECT_EQ(Text(*window, "date_panel"), QString());
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("1"));
  EXPECT_FALSE(Enabled(*window, "next_button"));
  EXPECT_FALSE(Enabled(*window, "prev_button"));
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() + "/blnk.wav"));
}

// One table and the slot to show in it: filled goes into the index file before start-up, and prev
// and next are the expected enabled states of the two buttons.
struct StepCase {
  const char* name;
  std::set<int> filled;
  std::set<int> emptied;  // set to the empty-slot text after loading
  int slot;
  bool prev, next;
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class NextPrevTest : public MainWindowTest, public ::testing::WithParamInterface<StepCase> {};

// The gaps are made in the loaded table and not in the file, so ShowSlot meets exactly the table
// the case describes.
TEST_P(NextPrevTest, UpdateDisplaySetsNextAndPrev) {
  const StepCase& c = GetParam();
  WriteIndex(c.filled);
  auto window = Make();
  ProgramState& state = window->program().state;
  for (int n : c.emptied)
    state.table.descriptions[n] = kEmptySlotText;
  // ShowSlot is given its slot as an argument; current_slot is set to the same number so that the
  // state and the display agree.
  state.current_slot = c.slot;
  ShowSlot(window->program(), c.slot);
  EXPECT_EQ(Text(*window, "slot_label"), QString::number(c.slot));
  EXPECT_EQ(Text(*window, "description_panel"),
            QString::fromStdString(state.table.descriptions[c.slot]));
  EXPECT_EQ(Enabled(*window, "prev_button"), c.prev);
  EXPECT_EQ(Enabled(*window, "next_button"), c.next);
}

// Slots count from 1, so the loop includes kSlotCount and leaves out 0.
std::set<int> AllSlots() {
  std::set<int> all;
  for (int n = 1; n <= kSlotCount; ++n)
    all.insert(n);
  return all;
}

// A button is expected enabled only when the slot directly beside the current one holds a memo. In
// BeforeAGap, slot 2 has next disabled because 3 is empty, although 4 is filled; in OnTheGap, the
// empty slot 3 has both enabled because 2 and 4 are filled. Slot 1 has no prev and slot 99 no
// next, even in a full table. The case names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tables, NextPrevTest,
    ::testing::Values(StepCase{"AllEmpty", {}, {}, 1, false, false},
                      StepCase{"FirstOfThree", {1, 2, 3}, {}, 1, false, true},
                      StepCase{"LastOfThree", {1, 2, 3}, {}, 3, true, false},
                      StepCase{"BeforeAGap", {1, 2, 3, 4}, {3}, 2, true, false},
                      StepCase{"OnTheGap", {1, 2, 3, 4}, {3}, 3, true, true},
                      StepCase{"Seven", {1, 2, 3, 4, 5, 6, 7, 8}, {}, 7, true, true},
                      StepCase{"AllFullAtTheEnd", AllSlots(), {}, 99, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps 1, 2, 3 and back to 2, checking the display and current_slot. The click at slot 3 relies
// on Qt ignoring click() on a disabled button.
TEST_F(MainWindowTest, NextAndPrevButtonsStepThroughTheSlots) {
  WriteIndex({1, 2, 3});
  auto window = Make();
  auto* next = Find<QToolButton>(*window, "next_button");
  auto* prev = Find<QToolButton>(*window, "prev_button");
  ASSERT_TRUE(next && prev);
  next->click();
  next->click();
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("3"));
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("memo 3"));
  EXPECT_EQ(Text(*window, "date_panel"), QStringLiteral("09:05 - 3 Mar 2004"));
  next->click();  // disabled: slot 4 is empty
  EXPECT_EQ(window->program().state.current_slot, 3);
  prev->click();
  EXPECT_EQ(window->program().state.current_slot, 2);
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("2"));
}

TEST_F(MainWindowTest, EraseMovesTheLaterMemosDown) {
  WriteIndex({1, 2});
  // The two files need different contents, so that reading memo1.wav afterwards tells which
  // recording it holds.
  dir.Write("data/memo1.wav", "first");
  dir.Write("data/memo2.wav", "second");
  auto window = Make();
  Find<QToolButton>(*window, "erase_button")->click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("1"));
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("memo 2"));
  EXPECT_EQ(dir.Read("data/memo1.wav"), "second");
  // Slot 1 is the first line of the index: six characters of text and the two of the line end make
  // the 8 compared. Finding memo 2 there shows that the erase also wrote the file.
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 8), "memo 2\r\n");
}

// Text is decoded for display only. The lone byte e9 is not valid UTF-8 and still has to appear as
// é, while the pair c3 a9 must appear as one é and not as two characters. The table must keep the
// original byte, or a later save would alter the user's file.
TEST_F(MainWindowTest, PanelsShowStoredBytesWithoutChangingThem) {
  WriteIndex({1});
  auto window = Make();
  ProgramState& state = window->program().state;
  state.table.descriptions[1] = "caf\xe9";             // written elsewhere, not UTF-8
  state.table.dates[1] = "09:05 - 3 f\xc3\xa9v 2004";  // UTF-8
  ShowSlot(window->program(), 1);
  EXPECT_EQ(Text(*window, "description_panel"), QString::fromUtf8("caf\u00e9"));
  EXPECT_EQ(Text(*window, "date_panel"), QString::fromUtf8("09:05 - 3 f\u00e9v 2004"));
  EXPECT_EQ(state.table.descriptions[1], "caf\xe9");
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("1"));
}

TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing) {
  auto window = Make();
  window->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  // Makes the table differ from the file, so that an unwanted write would change the bytes
  // compared below.
  window->program().state.table.descriptions[1] = "not written yet";
  boxes.answers = {false};
  Find<QToolButton>(*window, "exit_button")->click();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"confirm", "Exit now?"}}));
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, ExitAnsweredYesWritesTheIndexAndCloses) {
  auto window = Make();
  window->show();
  window->program().state.table.descriptions[1] = "written on exit";
  boxes.answers = {true};
  Find<QToolButton>(*window, "exit_button")->click();
  // The text has 15 characters and the line end 2, hence 17.
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 17), "written on exit\r\n");
  EXPECT_FALSE(window->isVisible());
}

// A failed write on exit (a full disk, a folder gone) is told, and the program ends all the
// same: every memo file is kept, and the next start lists them again.
TEST_F(MainWindowTest, AFailedWriteOnExitIsToldAndTheWindowCloses) {
  auto window = Make();
  window->show();
  // Changed after start-up, which therefore succeeds; only the write on exit meets the folder that
  // does not exist.
  window->program().state.data_dir = dir / "gone";
  boxes.answers = {true};
  Find<QToolButton>(*window, "exit_button")->click();
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{
                {"confirm", "Exit now?"},
                {"error",
                 "The index of the memos could not be written: Invalid filename. Every memo file "
                 "is kept; Parlotine lists them again when it next starts."}}));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, AFailedStartUpIsShownAndTheWindowIsStillMade) {
  // Replaces the INI file written by SetUp, and must come before Make, which reads it. The folder
  // is never created.
  SetInstallDir(dir / "nowhere");
  auto window = Make();
  // The / binds tighter than the +, so the full path is built first and then appended to the
  // message.
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{
                             {"error", "Invalid filename.\n" + dir / "nowhere/DPHONE.DAT"}}));
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("1"));
  EXPECT_EQ(window->program().state.current_slot, 1);
}

// The device is opened before the index is touched: when opening throws, no index file has been
// created and no box shown. The exception is left to the caller of Make.
TEST_F(MainWindowTest, ADeviceThatCannotOpenEscapesBeforeStartUp) {
  EXPECT_THROW(Make(/*failOpen=*/true), DeviceError);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(IndexFile()));
}

TEST_F(MainWindowTest, OnlyTheFirstActivationSetsTheIdleRow) {
  auto window = Make();
  // Nothing under way, buttons as no row has them (a recording under way is left alone: the
  // commands' tests check that).
  window->SetTransport(TransportRow{false, true, true, false, false});
  // sendEvent delivers at once and does not take ownership, so one event on the stack can be sent
  // twice.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_TRUE(Enabled(*window, "play_button"));
  EXPECT_FALSE(Enabled(*window, "pause_button"));
  EXPECT_FALSE(Enabled(*window, "stop_button"));
  EXPECT_TRUE(Enabled(*window, "record_button"));
  EXPECT_FALSE(Enabled(*window, "exit_button"));  // left as it was

  // A second activation must leave this row alone; otherwise returning to the window during
  // playback would enable play and disable pause.
  window->SetTransport(TransportRow::Playing());
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_FALSE(Enabled(*window, "play_button"));
  EXPECT_TRUE(Enabled(*window, "pause_button"));
}

// Calls the handler the window gave the device, as the device would. An aborted notice leaves the
// playing row in place; a successful one brings back the idle row, with exit enabled.
TEST_F(MainWindowTest, TheDeviceNoticeReachesTheWindow) {
  auto window = Make();
  window->SetTransport(TransportRow::Playing());
  ASSERT_TRUE(device.onNotify);
  device.onNotify(NotifyResult::Aborted, std::nullopt);
  EXPECT_FALSE(Enabled(*window, "play_button"));
  device.onNotify(NotifyResult::Successful, std::nullopt);
  EXPECT_TRUE(Enabled(*window, "play_button"));
  EXPECT_FALSE(Enabled(*window, "stop_button"));
  EXPECT_TRUE(Enabled(*window, "exit_button"));
}

// Closes the next modal dialog once it is up, as its cancel button would; fails the test when
// none came up within the watchdog's time.
void CancelTheNextDialog(const std::function<void()>& open) {
  bool cancelled = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // A modal widget that is not a QDialog is left alone here and falls to the watchdog.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // Stopped before the reject, so that a further dialog opened as a result is not cancelled
      // too.
      poll.stop();
      cancelled = true;
      dialog->reject();
    }
  });
  poll.start(5);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Closes any modal widget, so a test that went wrong ends after ten seconds and does not hang;
  // cancelled stays false and the check at the end fails.
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  watchdog.start(10000);
  // Blocks while the dialog is up. Both timers fire from the dialog's own event loop, so they must
  // be running before this call.
  open();
  EXPECT_TRUE(cancelled) << "no dialog came up";
}

TEST_F(MainWindowTest, DoubleClickOnTheDescriptionRewritesTheIndex) {
  WriteIndex({1, 2});
  auto window = Make();
  window->show();
  // With the file gone, finding it again after the double click proves a write, even though the
  // dialog was cancelled.
  std::filesystem::remove(IndexFile());
  CancelTheNextDialog(
      [&] { QTest::mouseDClick(Find(*window, "description_panel"), Qt::LeftButton); });
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("memo 1"));
}

// Start-up shows the main window only: each dialog is made when it is first shown, and kept.
TEST_F(MainWindowTest, EachDialogIsMadeAtItsFirstShowing) {
  WriteIndex({1, 2});
  auto window = Make();
  window->show();
  EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
  const std::vector<std::pair<const char*, std::function<void()>>> openers = {
      {"edit_description_dialog", [&] { window->EditDescription(); }},
      {"search_dialog", [&] { window->Search(); }},
      {"setup_dialog", [&] { window->ChooseHotkey(); }},
      {"memo_prompt", [&] { window->Ask(); }},
  };
  // The second round shows every dialog again, to catch one that is made anew each time.
  for (int round = 1; round <= 2; ++round) {
    for (const auto& [name, open] : openers) {
      SCOPED_TRACE(std::string(name) + ", showing " + std::to_string(round));
      CancelTheNextDialog(open);
      // Counted after the dialog was cancelled: 1 means it was kept and not deleted, and in round
      // two that no second one joined it.
      EXPECT_EQ(window->findChildren<QDialog*>(QString::fromLatin1(name)).size(), 1);
    }
  }
  // Counts dialogs of every name, so an extra one under another name would show up here.
  EXPECT_EQ(window->findChildren<QDialog*>().size(), 4);
}

// With slots 1 and 2 filled the recording goes to slot 3. Closing the window must store it under
// the default description, trailing space included, both in the table and in the index file.
TEST_F(MainWindowTest, TheCloseBoxKeepsARecordingUnderWay) {
  WriteIndex({1, 2});
  auto window = Make();
  window->show();
  window->Record();
  // Without a recording under way the close would take the other path, so the test stops here.
  ASSERT_TRUE(window->program().state.transport.IsRecording());
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->program().state.table.descriptions[3], "Untitled memo ");
  EXPECT_NE(dir.Read("data/DPHONE.DAT").find("Untitled memo \r\n"), std::string::npos);
}

// Unlike the exit button answered yes, the close box does not save a changed table when nothing is
// being recorded. The altered description makes any write visible in the comparison.
TEST_F(MainWindowTest, TheCloseBoxWithoutARecordingWritesNothing) {
  auto window = Make();
  window->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  window->program().state.table.descriptions[1] = "not written";
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
}

}  // namespace
}  // namespace parlotine::testing
