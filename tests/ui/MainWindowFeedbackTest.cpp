// What the main window shows while it records and plays, its tooltips, its keys, and the memo a
// drag of the description panel offers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "MainWindowTesting.h"
#include "app/Navigation.h"
#include "store/WaveFile.h"

namespace parlotine::testing {
namespace {

using namespace std::chrono_literals;

// Works on a window over real wave files and a fake device. A test sets the device's position and
// level by hand and waits for the window's timer to pick them up, so the figures expected do not
// depend on how long the test really runs.
class MainWindowFeedbackTest : public MainWindowTest {
 protected:
  // Memos in the given slots, each a wave file of seconds * 22050 samples.
  void WriteMemos(const std::set<int>& filled, int seconds) {
    WriteIndex(filled);
    // One byte per sample, each 0x80, the middle of the unsigned 8-bit range and so silence. Seven
    // seconds give 154350 samples in the header and as many bytes after it; the two have to agree
    // for the length to read 0:07.
    const auto header = WaveHeaderBytes(kRecordingFormat, 22050u * seconds);
    for (int n : filled) {
      ScratchDir::WriteTo(DataDir() + "/memo" + std::to_string(n) + ".wav",
                          std::string(header.begin(), header.end()) +
                              std::string(std::size_t{22050} * seconds, '\x80'));
    }
  }
  static QString Tip(MainWindow& window, const char* name) { return ShownTip(window, name); }
  // Finds the timer by its object name and asks only whether it is running, which does not depend
  // on when it last fired.
  static bool Ticking(MainWindow& window) {
    return Find<QTimer>(window, "progress_timer")->isActive();
  }
  // Lets the tick run once or twice.
  static void Tick() { QTest::qWait(300); }
};

// Takes one window through idle, playing, paused, idle again, recording and stored. The order
// matters, as each step starts from the state the last one left behind.
TEST_F(MainWindowFeedbackTest, PanelsInEachState) {
  WriteMemos({1}, 7);
  auto window = Make();
  // Idle: the date, the length in its tooltip, no tick, no level bar.
  EXPECT_EQ(Text(*window, "date_panel"), QStringLiteral("09:05 - 3 Mar 2004"));
  EXPECT_EQ(Tip(*window, "date_panel"), QStringLiteral("Length 0:07"));
  EXPECT_FALSE(Ticking(*window));
  EXPECT_FALSE(Find(*window, "level_bar")->isVisible());

  // Playing: position and length, moving.
  window->Play();
  EXPECT_EQ(Text(*window, "date_panel"), QStringLiteral("0:00 / 0:07"));
  // The label does not follow by itself; the next tick reads the position. 3400 ms is shown in
  // whole seconds, rounded down, as 0:03.
  device.position = 3'400ms;
  Tick();
  EXPECT_EQ(Text(*window, "date_panel"), QStringLiteral("0:03 / 0:07"));
  EXPECT_TRUE(Ticking(*window));

  // Paused: still, and says so.
  device.paused = true;
  window->Pause();
  EXPECT_EQ(Text(*window, "date_panel"), QString::fromUtf8("0:03 / 0:07 \u00b7 paused"));
  EXPECT_FALSE(Ticking(*window));
  // Cleared by hand, so that the pause does not carry over into the recording further down.
  device.paused = false;
  window->Stop();
  EXPECT_EQ(Text(*window, "date_panel"), QStringLiteral("09:05 - 3 Mar 2004"));
  EXPECT_FALSE(Ticking(*window));

  // Recording: the stamp and the length so far, the level bar along the description's edge.
  window->program().state.quick_memo = true;  // stored without the prompt
  // The device still stands at 3400 ms from the playback, and the recording is expected to begin
  // at 0:00.
  device.position = 0ms;
  window->Record();
  // The clock is the system's, so the expected stamp is worked out from it instead of being
  // written into the test.
  const QString stamp = QString::fromStdString(DateStamp(clock.Now()));
  EXPECT_EQ(Text(*window, "date_panel"), stamp + QString::fromUtf8(" \u00b7 0:00"));
  EXPECT_EQ(Tip(*window, "date_panel"), QString());
  // 7200 ms must read 0:07 after the tick, and a level of 0.5 must fill half the panel's inner
  // width, give or take a pixel for rounding.
  device.position = 7'200ms;
  device.level = 0.5;
  Tick();
  EXPECT_EQ(Text(*window, "date_panel"), stamp + QString::fromUtf8(" \u00b7 0:07"));
  QWidget* bar = Find(*window, "level_bar");
  QWidget* panel = Find(*window, "description_panel");
  // isVisibleTo asks whether the bar would be seen if the window were, so the answer does not hang
  // on the window itself being on screen.
  EXPECT_TRUE(bar->isVisibleTo(window.get()));
  EXPECT_NEAR(bar->width(), panel->contentsRect().width() / 2.0, 1);
  EXPECT_LE(bar->height(), 3);
  EXPECT_EQ(bar->geometry().bottom(), panel->contentsRect().bottom());
  // The whole figure fits the panel, as the other labels do.
  auto* date = Find<QLabel>(*window, "date_panel");
  EXPECT_LE(date->sizeHint().width(), date->width());

  window->Stop();
  EXPECT_FALSE(Ticking(*window));
  EXPECT_FALSE(bar->isVisibleTo(window.get()));
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("untitled quickMemo"));
  // After the stop the panel shows the stamp alone, without the running length.
  EXPECT_EQ(Text(*window, "date_panel"), stamp);
}

// Hidden in the tray or minimized, the window does not tick while it records; back in sight it
// shows the figures at once and ticks again.
TEST_F(MainWindowFeedbackTest, NoTickWhileTheWindowCannotBeSeen) {
  // Two ways out of sight, each with its way back. The minimized pair changes just the one flag
  // and keeps the rest of the window state.
  const struct {
    const char* how;
    std::function<void(QWidget&)> put_away;
    std::function<void(QWidget&)> bring_back;
  } ways[] = {
      {"hidden", [](QWidget& w) { w.hide(); }, [](QWidget& w) { w.show(); }},
      {"minimized", [](QWidget& w) { w.setWindowState(w.windowState() | Qt::WindowMinimized); },
       [](QWidget& w) { w.setWindowState(w.windowState() & ~Qt::WindowMinimized); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    auto window = Make();
    window->show();
    window->program().state.quick_memo = true;
    // The device belongs to the fixture and still stands at 5200 ms after the first row, so it is
    // set back before the next recording.
    device.position = 0ms;
    device.level = 0.0;
    window->Record();
    const QString stamp = QString::fromStdString(DateStamp(clock.Now()));
    EXPECT_TRUE(Ticking(*window));
    way.put_away(*window);
    EXPECT_FALSE(Ticking(*window));
    // The position moves on while the window is away. After the wait the label must still read
    // 0:00, which shows that no tick has updated it.
    device.position = 5'200ms;
    Tick();
    EXPECT_EQ(Text(*window, "date_panel"), stamp + QString::fromUtf8(" \u00b7 0:00"));
    way.bring_back(*window);
    EXPECT_TRUE(Ticking(*window));
    // Nothing is waited for between bringing the window back and this check, so the refresh has to
    // come with the reappearance and not with the first tick. 5200 ms reads 0:05.
    EXPECT_EQ(Text(*window, "date_panel"), stamp + QString::fromUtf8(" \u00b7 0:05"));
    window->Stop();
    EXPECT_FALSE(Ticking(*window));
  }
}

TEST_F(MainWindowFeedbackTest, EveryButtonAndTheSlotNumberHaveTips) {
  auto window = Make();
  // Searches all levels below the window, so a button added later without a tip fails here even if
  // it is missing from the table below.
  for (QToolButton* button : window->findChildren<QToolButton*>())
    EXPECT_FALSE(ShownTip(button).isEmpty()) << button->objectName().toStdString();
  const struct {
    const char* control;
    const char* holds;
  } rows[] = {
      {"play_button", "(Space)"},
      {"pause_button", "(Space)"},
      {"record_button", "(R)"},
      {"stop_button", "(S)"},
      {"erase_button", "(Del)"},
      {"next_button", "(Right or PgDown)"},
      {"prev_button", "(Left or PgUp)"},
      {"find_button", "(Ctrl+F)"},
      {"slot_label", "Right"},
      {"description_panel", "Double-click to change the description"},
  };
  // Only a part of each tip is compared, mostly the keys in brackets, so the rest of the wording
  // can change without touching the table.
  for (const auto& row : rows)
    EXPECT_TRUE(Tip(*window, row.control).contains(QString::fromUtf8(row.holds)))
        << row.control << ": " << Tip(*window, row.control).toStdString();
}

// A screen reader that starts after the window is given each button's spoken name and its tip as
// its description, as one there from the start is.
TEST_F(MainWindowFeedbackTest, AScreenReaderStartedLaterHearsTheNamesAndTips) {
  // Made before accessibility is switched on, which is the order under test.
  auto window = Make();
  // What the desktop's accessibility bridge does when a screen reader turns up.
  QAccessible::setActive(true);
  // The switch applies to the whole process. The guard turns it off again even when an ASSERT
  // leaves the test early.
  const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
  const struct {
    const char* control;
    const char* name;  // none: the control's own
    const char* described;
  } rows[] = {
      {"play_button", "Play", "Play the memo shown (Space)"},
      {"next_button", "Next slot", "Step to the next slot (Right or PgDown)"},
      {"prev_button", "Previous slot", "(Left or PgUp)"},
      {"find_button", "Find", "(Ctrl+F)"},
      {"slot_label", nullptr, "Show all memos (Ctrl+L)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.control);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find(*window, row.control));
    ASSERT_NE(face, nullptr);
    // A null name skips this check; the slot label is tested for its description alone.
    if (row.name) {
      EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(row.name));
    }
    EXPECT_TRUE(face->text(QAccessible::Description).contains(QString::fromUtf8(row.described)))
        << face->text(QAccessible::Description).toStdString();
  }
}

TEST_F(MainWindowFeedbackTest, ALongDescriptionEndsInAnEllipsisAtAWord) {
  WriteIndex({1});
  auto window = Make();
  ProgramState& state = window->program().state;
  // Long enough to need cutting, with markup at its end to show that the tooltip escapes it.
  const std::string whole =
      "Call the bank about the standing order for the flat, and ask for the new card <b>today</b>";
  // Changed in memory only; the panel takes up the new text when ShowSlot runs.
  state.table.descriptions[1] = whole;
  ShowSlot(window->program(), 1);
  auto* panel = Find<QLabel>(*window, "description_panel");
  const QString shown = panel->text();
  ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  // The ellipsis is one character, so dropping one leaves exactly the part of the description that
  // was kept.
  const QString kept = shown.chopped(1);
  EXPECT_TRUE(QString::fromStdString(whole).startsWith(kept));
  // The index is that of the first character dropped. If "Call the bank" were kept, its size would
  // be 13 and character 13 is the blank after it; a cut inside a word would find a letter there.
  EXPECT_EQ(QString::fromStdString(whole).at(kept.size()), QLatin1Char(' ')) << "cut at a word";
  EXPECT_LE(panel->sizeHint().width(), panel->width());
  // The whole text in the tooltip, shown as text, not markup.
  EXPECT_TRUE(panel->toolTip().contains(QStringLiteral("&lt;b&gt;today&lt;/b&gt;")));
  // A short one is shown whole, and its tooltip only says how to change it.
  state.table.descriptions[1] = "Dentist";
  ShowSlot(window->program(), 1);
  EXPECT_EQ(panel->text(), QStringLiteral("Dentist"));
  EXPECT_FALSE(panel->toolTip().contains(QStringLiteral("Dentist")));
}

// Each row puts a fresh window into a state, sends one key and asks ran whether the effect took
// place; the answer must equal runs. In a row where runs is false, ran describes the effect that
// must not happen.
TEST_F(MainWindowFeedbackTest, KeysRunTheirCommandOnlyWhileTheirButtonIsEnabled) {
  enum class Before { kIdle, kRecording, kPlaying, kAtSlot2, kAtLastMemo };
  // before is reached through the window's own commands, while ran looks at the device's counters
  // and the program's state afterwards.
  const struct Row {
    const char* name;
    QKeyCombination key;
    Before before;
    bool runs;
    std::function<bool(const QuietDevice::Seen&, MainWindow&)> ran;
  } rows[] = {
      {"Space plays", Qt::Key_Space, Before::kIdle, true,
       [](const QuietDevice::Seen&, MainWindow& f) {
         return f.program().state.transport.IsPlaying();
       }},
      {"Space pauses a playback", Qt::Key_Space, Before::kPlaying, true,
       [](const QuietDevice::Seen& d, MainWindow&) { return d.pauses == 1; }},
      {"Space does nothing while recording", Qt::Key_Space, Before::kRecording, false,
       [](const QuietDevice::Seen& d, MainWindow& f) {
         return f.program().state.transport.IsPlaying() || d.pauses > 0;
       }},
      {"R records", Qt::Key_R, Before::kIdle, true,
       [](const QuietDevice::Seen&, MainWindow& f) {
         return f.program().state.transport.IsRecording();
       }},
      {"R does nothing while playing", Qt::Key_R, Before::kPlaying, false,
       [](const QuietDevice::Seen&, MainWindow& f) {
         return f.program().state.transport.IsRecording();
       }},
      {"S stops a recording", Qt::Key_S, Before::kRecording, true,
       [](const QuietDevice::Seen&, MainWindow& f) {
         return !f.program().state.transport.IsRecording();
       }},
      {"S does nothing when idle", Qt::Key_S, Before::kIdle, false,
       [](const QuietDevice::Seen& d, MainWindow&) { return d.stops > 0; }},
      {"Right steps on", Qt::Key_Right, Before::kIdle, true,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot == 2; }},
      {"Page Down steps on", Qt::Key_PageDown, Before::kIdle, true,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot == 2; }},
      {"Right does nothing at the last memo", Qt::Key_Right, Before::kAtLastMemo, false,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot != 3; }},
      {"Left steps back", Qt::Key_Left, Before::kAtSlot2, true,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot == 1; }},
      {"Page Up steps back", Qt::Key_PageUp, Before::kAtSlot2, true,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot == 1; }},
      {"Left does nothing at slot 1", Qt::Key_Left, Before::kIdle, false,
       [](const QuietDevice::Seen&, MainWindow& f) { return f.program().state.current_slot != 1; }},
      {"Delete erases", Qt::Key_Delete, Before::kIdle, true,
       [](const QuietDevice::Seen&, MainWindow& f) {
         // Erasing slot 1 moves the later memos up, so the description of memo 2 is then found in
         // slot 1.
         return f.program().state.table.descriptions[1] == "memo 2";
       }},
      {"Delete does nothing while recording", Qt::Key_Delete, Before::kRecording, false,
       [](const QuietDevice::Seen&, MainWindow& f) {
         // True for either of two wrong outcomes: memo 1 is gone, or the erase button is still
         // enabled. As the row expects false, both are ruled out.
         return f.program().state.table.descriptions[1] != "memo 1" ||
                Find<QToolButton>(f, "erase_button")->isEnabled();
       }},
      {"Delete erases the memo playing and leaves the window idle", Qt::Key_Delete,
       Before::kPlaying, true,
       [](const QuietDevice::Seen&, MainWindow& f) {
         // All the conditions must hold together: the memo is erased, the transport is idle, and
         // the buttons are back to what idle allows.
         return f.program().state.table.descriptions[1] == "memo 2" &&
                f.program().state.transport == TransportState::Idle() &&
                Find<QToolButton>(f, "play_button")->isEnabled() &&
                !Find<QToolButton>(f, "pause_button")->isEnabled();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Earlier rows erase memos and record new ones, so the three files and their index are written
    // anew for each row.
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directory(DataDir());
    WriteMemos({1, 2, 3}, 1);
    // Clears the counters and the position left by the row before.
    device = {};
    auto window = Make();
    window->Activate();
    window->program().state.quick_memo = true;  // stop stores without the prompt
    switch (row.before) {
      case Before::kRecording:
        window->Record();
        break;
      case Before::kPlaying:
        window->Play();
        break;
      case Before::kAtSlot2:
        window->NextSlot();
        break;
      // The window starts at slot 1, so two steps reach slot 3, the last of the three memos.
      case Before::kAtLastMemo:
        window->NextSlot();
        window->NextSlot();
        break;
      case Before::kIdle:
        break;
    }
    // Reset after the state is set up, so that stops counts only what the key brings about. The
    // row for S when idle depends on it.
    device.stops = 0;
    QTest::keyClick(window.get(), row.key.key(), row.key.keyboardModifiers());
    EXPECT_EQ(row.ran(device, *window), row.runs);
    EXPECT_TRUE(boxes.shown.empty());
    // Ends whatever the key or the set-up left running, after the results have been read.
    window->Stop();
  }
}

TEST_F(MainWindowFeedbackTest, F2AndCtrlFOpenTheirDialogsAndAHeldKeyRecordsOnce) {
  WriteMemos({1}, 1);
  auto window = Make();
  window->Activate();
  // The key is sent from inside the call, because the dialog it opens is modal; the call gives
  // back the name that is compared.
  EXPECT_EQ(AnswerNextModal([&] { QTest::keyClick(window.get(), Qt::Key_F2); }),
            "edit_description_dialog");
  EXPECT_EQ(AnswerNextModal([&] { QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier); }),
            "search_dialog");
  // A repeat of a held R does not record: only the first press counts.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), true);
  // Sent as a hand-made event whose last argument marks it as an auto-repeat, which keyClick has
  // no way to say.
  QApplication::sendEvent(window.get(), &repeat);
  EXPECT_FALSE(window->program().state.transport.IsRecording());
}

TEST_F(MainWindowFeedbackTest, ADragOffersACopyOfTheShownMemoNamedAfterIt) {
  WriteMemos({1}, 1);
  auto window = Make();
  const std::unique_ptr<QMimeData> data = window->HandOverData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
  ASSERT_EQ(data->urls().size(), 1);
  const QString path = data->urls().front().toLocalFile();
  // The file is named after the slot and its date, with the colon of 09:05 turned into a dot.
  EXPECT_TRUE(path.endsWith(QStringLiteral("/parlotine/handed-over/memo 1 09.05 - 3 Mar 2004.wav")))
      << path.toStdString();
  QFile copy(path), memo(QString::fromStdString(DataDir() + "/memo1.wav"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
  // The copy has to match the memo byte for byte, header included.
  EXPECT_EQ(copy.readAll(), memo.readAll());

  // An empty slot, or the panel showing a recording, offers nothing.
  window->NextSlot();
  window->PreviousSlot();
  // Set directly, as only slot 1 holds a memo here and slot 2 is empty.
  window->program().state.current_slot = 2;
  EXPECT_EQ(window->HandOverData(), nullptr);
  window->program().state.current_slot = 1;
  window->Record();
  // Slot 1 does hold a memo, yet nothing is offered while the panel shows the recording in
  // progress.
  EXPECT_EQ(window->HandOverData(), nullptr);
}

}  // namespace
}  // namespace parlotine::testing
