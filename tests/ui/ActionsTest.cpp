// The main window's actions: its keys by state (the hotkey's key left out), its Tab order and
// focus frame, its context menu, and the memo Ctrl+C puts on the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <map>

#include "MainWindowTesting.h"
#include "support/WaveBytes.h"
#include "ui/Actions.h"
#include "ui/MemoListWindow.h"

namespace parlotine::testing {
namespace {

// Drives a main window with synthetic keys, menu events and direct calls, then compares its state,
// actions, dialogs, clipboard and recorded message boxes with what is expected. Index, memo files
// and settings are written first and the window is built from them afterwards, so a test that
// needs a certain hotkey or set of memos must call SetHotkey and Memos before MakeQuiet. Key
// presses that may open a dialog go through AnswerNextModal, which gives the dialog's name, or an
// empty string when none opened. Message boxes do not come that way: the fixture's boxes record
// them.
class ActionsTest : public MainWindowTest {
 protected:
  void Memos(const std::set<int>& filled) {
    // The index alone fills the slots; tests that play, copy or list memos also need the files
    // below, named by slot number, such as memo2.wav for slot 2.
    WriteIndex(filled);
    for (const int n : filled)
      ScratchDir::WriteTo(DataDir() + "/memo" + std::to_string(n) + ".wav", MemoWave(22050));
  }
  void SetHotkey(const std::string& hotkey) const {
    // This writes the complete settings text, so the install folder has to be given along with the
    // hotkey, or the window would not be pointed at the test's memos.
    dir.Write("PARLOTINE.INI",
              "[DIRECTORY]\r\nINSTALL=" + DataDir() + "\r\n[SETUP]\r\nHOTKEY=" + hotkey + "\r\n");
  }
  // The window over a key source that watches nothing: the hotkey is only a setting here.
  WindowUnderTest MakeQuiet() { return Make(false, std::make_unique<NoKeys>()); }

  class NoKeys : public KeySource {
   public:
    void Watch(FunctionKey /*key*/) override {}
    // No reason given means the source counts as able to watch keys, though Watch ignores the key
    // it is handed.
    std::optional<std::string> WhyUnavailable() const override { return std::nullopt; }
  };
};

TEST_F(ActionsTest, KeysByStateWithTheHotkeysKeyLeftOut) {
  // The state a row puts the window in before its key: idle at slot 1, recording, or idle at the
  // last of the three memos.
  enum class Before { kIdle, kRecording, kAtSlot3 };
  const struct Row {
    const char* name;
    const char* hotkey;
    Before before;
    QKeyCombination key;
    std::string modal;  // the dialog or box the key opens; empty: none
    // A further check after the key, run while the window is still in the state the key left; null
    // where the dialog's name says enough.
    std::function<bool(MainWindow&, const FakeMessageBoxes&)> then;
  } rows[] = {
      {"F2 edits the description", "disabled", Before::kIdle, Qt::Key_F2, "edit_description_dialog",
       nullptr},
      {"F2 edits with another hotkey", "F5", Before::kIdle, Qt::Key_F2, "edit_description_dialog",
       nullptr},
      {"F2 is the hotkey: it opens nothing", "F2", Before::kIdle, Qt::Key_F2, "", nullptr},
      {"Ctrl+, opens setup", "disabled", Before::kIdle,
       QKeyCombination(Qt::ControlModifier, Qt::Key_Comma), "setup_dialog", nullptr},
      {"Ctrl+F opens search", "disabled", Before::kIdle,
       QKeyCombination(Qt::ControlModifier, Qt::Key_F), "search_dialog", nullptr},
      {"Ctrl+Q asks Exit now?", "disabled", Before::kIdle,
       QKeyCombination(Qt::ControlModifier, Qt::Key_Q), "",
       [](MainWindow&, const FakeMessageBoxes& boxes) {
         // Comparing the whole list also fails on a second box or one of another kind. The script
         // holds no answer, so Confirm gives false and the window stays.
         return boxes.shown ==
                std::vector<FakeMessageBoxes::Shown>{{"confirm", "Exit now?"}};  // answered No
       }},
      {"Ctrl+Q does nothing while recording, as exit", "disabled", Before::kRecording,
       QKeyCombination(Qt::ControlModifier, Qt::Key_Q), "",
       [](MainWindow& window, const FakeMessageBoxes& boxes) {
         return boxes.shown.empty() && window.program().state.transport.IsRecording();
       }},
      {"End goes to the last memo", "disabled", Before::kIdle, Qt::Key_End, "",
       [](MainWindow& window, const FakeMessageBoxes&) {
         return window.program().state.current_slot == 3;
       }},
      {"Home goes to slot 1", "disabled", Before::kAtSlot3, Qt::Key_Home, "",
       [](MainWindow& window, const FakeMessageBoxes&) {
         return window.program().state.current_slot == 1;
       }},
      {"Home at slot 1 does nothing", "disabled", Before::kIdle, Qt::Key_Home, "",
       [](MainWindow& window, const FakeMessageBoxes&) {
         return window.program().state.current_slot == 1;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from the same three memos, whatever a recording in an earlier row left in
    // the folder.
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directory(DataDir());
    SetHotkey(row.hotkey);
    Memos({1, 2, 3});
    // The boxes outlive the row's window. Uncleared, the "Exit now?" of one Ctrl+Q row would still
    // be listed when the recording row expects no box at all.
    boxes.shown.clear();
    auto window = MakeQuiet();
    window->Activate();
    window->program().state.quick_memo = true;  // stop stores without the prompt
    if (row.before == Before::kRecording) window->Record();
    // Slots 1 to 3 are filled, so the last slot is 3 and Home has somewhere to go back from.
    if (row.before == Before::kAtSlot3) window->LastSlot();
    const std::string modal = AnswerNextModal(
        [&] { QTest::keyClick(window.get(), row.key.key(), row.key.keyboardModifiers()); });
    EXPECT_EQ(modal, row.modal);
    if (row.then) {
      // This has to come before the Stop below, which would end the recording that the Ctrl+Q row
      // expects to find still running.
      EXPECT_TRUE(row.then(*window, boxes));
    }
    window->Stop();
  }
}

TEST_F(ActionsTest, SetupGivesTheKeyBackWhenTheHotkeyMoves) {
  WriteIndex({1});
  auto window = MakeQuiet();
  window->Activate();
  // The same action object is looked at throughout, so its shortcuts have to change in the living
  // window as setup is accepted.
  QAction* edit = window->actions().Of(Command::kEditDescription);
  EXPECT_EQ(edit->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
  // Setup, opened by its key, starts in the hotkey box: typing there chooses the key. Later
  // openings give the focus back to where it was, so there the text is typed into the box.
  auto choose = [&](const char* key, bool first) {
    // Filled in while the dialog is up and checked after it has closed, when its widgets can no
    // longer be asked.
    bool in_box = false;
    AnswerNextModal([&] { QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier); },
                    [&](QWidget& setup) {
                      auto* combo = setup.findChild<QComboBox*>(QStringLiteral("hotkey_combo"));
                      // The dialog's focus, whether or not it is the active window yet.
                      QWidget* focus = setup.focusWidget();
                      // The focus may be reported as the combo box or as the line edit inside it;
                      // either means that typing lands in the box.
                      in_box = focus != nullptr && (focus == combo || focus == combo->lineEdit());
                      // By the second opening the box shows F2; emptied first, it takes F7 alone
                      // rather than joined to the old text. On the first opening the text stays,
                      // so typing has to choose the key unaided.
                      if (!first) combo->setEditText(QString());
                      // The first time the keys go to whatever has the focus, as a user's would.
                      // If nothing has it they go to the line edit, and the check of in_box then
                      // fails.
                      QTest::keyClicks(first && focus ? focus : combo->lineEdit(),
                                       QString::fromLatin1(key));
                      // OK both takes the chosen key and ends the dialog, so that AnswerNextModal
                      // can return.
                      setup.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
                    });
    if (first) {
      EXPECT_TRUE(in_box);
    }
  };
  choose("F2", true);
  EXPECT_EQ(window->program().state.hotkey, FunctionKey::kF2);
  // The hotkey's key is taken off the action altogether; editing the description stays possible by
  // other ways than the key.
  EXPECT_TRUE(edit->shortcuts().isEmpty());
  EXPECT_EQ(AnswerNextModal([&] { QTest::keyClick(window.get(), Qt::Key_F2); }), "");
  choose("F7", false);
  // Moving the hotkey from F2 to F7 frees F2, and the action takes it up again without a new
  // window.
  EXPECT_EQ(edit->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
  EXPECT_EQ(AnswerNextModal([&] { QTest::keyClick(window.get(), Qt::Key_F2); }),
            "edit_description_dialog");
}

TEST_F(ActionsTest, TheMemoListLeavesTheHotkeysKeyAlone) {
  SetHotkey("F2");
  Memos({1, 2});
  auto window = MakeQuiet();
  window->ShowMemoList();
  MemoListWindow& list = *window->memo_list();
  QTest::keyClick(&list.view(), Qt::Key_F2);
  // An item view puts its inline editor inside the viewport, so a line edit found there would mean
  // that F2 had started a rename.
  EXPECT_EQ(list.view().viewport()->findChild<QLineEdit*>(), nullptr) << "renaming";
  QMenu* menu = list.MakeContextMenu();
  for (QAction* action : menu->actions())
    EXPECT_FALSE(action->text().contains(QStringLiteral("F2"))) << action->text().toStdString();
  // The list makes this menu for its caller, who must delete it, unlike the main window's
  // ContextMenu, which stays with the window.
  delete menu;
}

TEST_F(ActionsTest, TabGoesThroughTheEnabledButtonsInTheirOrderWithAFocusFrame) {
  Memos({1, 2});
  auto window = MakeQuiet();
  window->show();
  window->activateWindow();
  // Without an active window QApplication::focusWidget() is null, and the key clicks below would
  // have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Activate();
  auto* play = Find<QToolButton>(*window, "play_button");
  // The first button has the focus when the window comes up.
  ASSERT_EQ(QApplication::focusWidget(), play);
  // Idle at slot 1: pause, stop and prev are off, and Tab passes them by, round to the first.
  const QStringList forward = {"record_button", "exit_button", "erase_button", "next_button",
                               "setup_button",  "find_button", "play_button"};
  QStringList seen;
  QImage unfocused;
  for (int i = 0; i < forward.size(); ++i) {
    // The focus is read afresh for each Tab, since the key has to go to the button that the one
    // before it reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen << QApplication::focusWidget()->objectName();
    // After the first Tab the focus has just left the play button, so this is its picture without
    // a frame. Seven Tabs bring the focus round again for the comparison below.
    if (i == 0) unfocused = play->grab().toImage();
  }
  EXPECT_EQ(seen, forward);
  EXPECT_NE(play->grab().toImage(), unfocused) << "no focus frame";
  QStringList back;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    back << QApplication::focusWidget()->objectName();
  }
  // Going back from the play button gives the end of the forward order reversed: find, setup,
  // next.
  EXPECT_EQ(back, (QStringList{"find_button", "setup_button", "next_button"}));
  // Return presses the focused button; Space stays play or pause wherever the focus is.
  Find<QToolButton>(*window, "next_button")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The focus was on the next button, so Return stepped from slot 1 to slot 2.
  EXPECT_EQ(window->program().state.current_slot, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // The focus is still on the next button, which a plain tool button would press on Space. Playing
  // slot 2 shows that the window took the key instead.
  EXPECT_EQ(window->program().state.transport, TransportState::Playing(2));
  window->Stop();
}

// In each dialog a button that Tab reaches shows a focus frame, as the main window's buttons do.
TEST_F(ActionsTest, TabInEachDialogShowsAFocusFrame) {
  WriteIndex({1});
  auto window = MakeQuiet();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Activate();
  const struct {
    QKeyCombination key;
    const char* dialog;
    const char* button;
  } cases[] = {
      {Qt::Key_F2, "edit_description_dialog", "cancel_button"},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_F), "search_dialog", "close_button"},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Comma), "setup_dialog", "cancel_button"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    // Both results are kept outside the callback, because the dialog and its button may be gone
    // once AnswerNextModal returns.
    bool reached = false;
    bool framed = false;
    const std::string opened = AnswerNextModal(
        [&] { QTest::keyClick(window.get(), c.key.key(), c.key.keyboardModifiers()); },
        [&](QWidget& dialog) {
          // Keys reach a dialog, and a frame shows, only once the desktop has made it active.
          EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
          auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(c.button));
          // Taken before any Tab, while the button is still without the focus, to compare with the
          // picture after it gets there.
          const QImage unfocused = button->grab().toImage();
          // The limit of eight Tabs ends the loop when the button cannot be reached, so the test
          // fails instead of hanging.
          for (int i = 0; i < 8 && !button->hasFocus(); ++i) {
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Tab);
          }
          reached = button->hasFocus();
          framed = button->grab().toImage() != unfocused;
          // Closing ends the modal dialog; until then the key click that opened it does not
          // return.
          dialog.close();
        });
    EXPECT_EQ(opened, c.dialog);
    EXPECT_TRUE(reached) << "Tab did not reach " << c.button;
    EXPECT_TRUE(framed) << "no focus frame";
  }
}

// What the context menu offers, as text and enabled.
std::map<std::string, bool> MenuStates(MainWindow& window) {
  std::map<std::string, bool> states;
  // The menu is asked for anew at each call, so the states are those of the moment and not of an
  // earlier one.
  for (QAction* action : window.ContextMenu()->actions()) {
    // Separators carry no command. The rest are keyed by text, so the comparison ignores the
    // menu's order but fails on an entry missing, added or renamed.
    if (!action->isSeparator()) states[action->text().toStdString()] = action->isEnabled();
  }
  return states;
}

TEST_F(ActionsTest, TheContextMenuIsEnabledAsTheButtonsAre) {
  Memos({1, 2});
  auto window = MakeQuiet();
  window->Activate();
  window->program().state.quick_memo = true;
  // Slot 1 of two memos, nothing running and nothing erased: hence no pause, stop or undo, and no
  // way to an earlier slot.
  const std::map<std::string, bool> idle = {{"Play", true},
                                            {"Pause", false},
                                            {"Stop", false},
                                            {"Record", true},
                                            {"Erase", true},
                                            {"Undo erase", false},
                                            {"Next slot", true},
                                            {"Previous slot", false},
                                            {"First slot", false},
                                            {"Last slot", true},
                                            {"Edit description", true},
                                            {"Find", true},
                                            {"All memos", true},
                                            {"Copy memo", true},
                                            {"Open memo folder", true},
                                            {"Setup", true},
                                            {"Exit", true}};
  EXPECT_EQ(MenuStates(*window), idle);
  window->Record();
  // Starting from a copy of the idle states means that everything not named below must stay as it
  // was, such as Next slot still being on.
  std::map<std::string, bool> recording = idle;
  for (const char* off : {"Play", "Record", "Erase", "Copy memo", "Exit"})
    recording[off] = false;
  recording["Stop"] = true;
  EXPECT_EQ(MenuStates(*window), recording);
  window->Stop();
  // Slot 1 was filled at the start, so Erase has a stored memo to work on wherever the recording
  // went.
  window->FirstSlot();
  window->Erase();
  // A missing entry would read as false from the map, so this also fails if the menu lacks Undo
  // erase.
  EXPECT_TRUE(MenuStates(*window)["Undo erase"]);
  // Every button shows its action's state and tip, the tip naming its keys.
  const std::pair<const char*, Command> buttons[] = {
      {"play_button", Command::kPlay},     {"pause_button", Command::kPause},
      {"stop_button", Command::kStop},     {"record_button", Command::kRecord},
      {"exit_button", Command::kQuit},     {"erase_button", Command::kErase},
      {"next_button", Command::kNextSlot}, {"prev_button", Command::kPreviousSlot},
      {"find_button", Command::kSearch},   {"setup_button", Command::kSetup}};
  for (const auto& [name, command] : buttons) {
    SCOPED_TRACE(name);
    QAction* action = window->actions().Of(command);
    EXPECT_EQ(Enabled(*window, name), action->isEnabled());
    EXPECT_EQ(ShownTip(*window, name), window->actions().Tip(command));
  }
  // The loop only shows that button and action agree; these two texts pin the wording itself, with
  // one key and with two.
  EXPECT_EQ(ShownTip(*window, "exit_button"), QStringLiteral("Leave Parlotine (Ctrl+Q)"));
  EXPECT_EQ(ShownTip(*window, "next_button"),
            QStringLiteral("Step to the next slot (Right or PgDown)"));
}

TEST_F(ActionsTest, CtrlCPutsTheShownMemoOnTheClipboardAsAFile) {
  Memos({1});
  auto window = MakeQuiet();
  window->Activate();
  // Whatever an earlier test copied must not pass for this memo.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  // The clipboard owns this data, so it is read to the end before setText below replaces it.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
  // The front of an empty list must not be taken, so the test stops here when no file was offered.
  ASSERT_EQ(data->urls().size(), 1);
  const QFileInfo file(data->urls().front().toLocalFile());
  EXPECT_TRUE(file.isFile()) << file.filePath().toStdString();
  // Only the size is compared, which leaves the offered file free to have another name or folder
  // than the stored memo1.wav.
  EXPECT_EQ(file.size(), QFileInfo(QString::fromStdString(DataDir() + "/memo1.wav")).size());
  // An empty slot has nothing to copy: the clipboard keeps what it had.
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  // Only slot 1 was filled, so this step lands on an empty slot.
  window->NextSlot();
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  // Neither the copy nor the refusal may put up a message box.
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ActionsTest, TheMenuKeyShiftF10AndTheRightButtonOpenTheWindowsMenu) {
  WriteIndex({1});
  auto window = MakeQuiet();
  window->Activate();
  const std::function<void()> ways[] = {
      [&] { QTest::keyClick(window.get(), Qt::Key_Menu); },
      [&] { QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier); },
      [&] {
        // The event carries the same point twice, in the window's coordinates and in the screen's,
        // as a real right click does.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 70),
                                window->mapToGlobal(QPoint(100, 70)));
        QApplication::sendEvent(window.get(), &click);
      },
  };
  for (const auto& open : ways) {
    open();
    QMenu* menu = window->ContextMenu();
    // The opening call has already returned, so the menu must show without a loop of its own, and
    // ContextMenu must give the very menu that was opened.
    EXPECT_TRUE(menu->isVisible());
    // Left open, the menu would make the next way pass without having opened anything.
    menu->close();
  }
}

// The README's table of the main window's keys names exactly the keys of the actions.
TEST_F(ActionsTest, TheReadmesKeyTableIsTheActionsKeys) {
  // The path is fixed when the test is built, so the README comes from the source tree whatever
  // folder the test runs in.
  QFile readme(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype start = text.indexOf(QStringLiteral("| Key | Does | While |"));
  // The heading has to match to the letter; a reworded one gives -1 and stops the test here.
  ASSERT_GE(start, 0);
  QStringList documented;
  // The first two lines are the heading and the rule beneath it, so the rows start at the third.
  for (const QString& line : text.mid(start).split(QLatin1Char('\n')).mid(2)) {
    if (!line.startsWith(QLatin1Char('|'))) break;
    // Each row begins with a bar, so field 0 is the empty text before it and field 1 is the Key
    // column: "| Return | ..." gives "Return".
    documented << line.section(QLatin1Char('|'), 1, 1).trimmed();
  }
  WriteIndex({1});
  auto window = MakeQuiet();
  // The rows of the focus and the menu, which are the window's own keys, not commands'.
  QStringList wanted;
  for (Command command : kAllCommands) {
    const QString keys = window->actions().KeyNames(command).join(QStringLiteral(", "));
    // Commands without a key have no row, and a key text shared by several commands is wanted
    // once.
    if (!keys.isEmpty() && !wanted.contains(keys)) wanted << keys;
  }
  wanted << QStringLiteral("Tab, Shift+Tab") << QStringLiteral("Return")
         << QStringLiteral("Menu, Shift+F10");
  // With both lists sorted, neither the order of the rows nor that of the commands matters. A row
  // documented twice still fails, since only the wanted list drops repeats.
  documented.sort();
  wanted.sort();
  // Joined into one string each, both lists appear whole in a failure message.
  EXPECT_EQ(documented.join(QStringLiteral(" | ")).toStdString(),
            wanted.join(QStringLiteral(" | ")).toStdString());
}

}  // namespace
}  // namespace parlotine::testing
