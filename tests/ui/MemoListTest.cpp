// The memo list: its model under Qt's model tester as the program changes, and its window's keys,
// current row and context menu on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <map>

#include "MainWindowTesting.h"
#include "app/Erase.h"
#include "app/Navigation.h"
#include "app/Transport.h"
#include "platform/QtTray.h"
#include "store/Settings.h"
#include "support/WaveBytes.h"
#include "ui/Actions.h"
#include "ui/MemoListModel.h"
#include "ui/MemoListWindow.h"

namespace parlotine::testing {
namespace {

using Command = MemoListWindow::Command;

// The tests call Memos before Make, so the index and the wave files are already on disk when the
// window is built.
class MemoListTest : public MainWindowTest {
 protected:
  // Memos in the given slots, each a second long.
  void Memos(const std::set<int>& filled) {
    // The index and the files must name the same slots. 22050 is one second of sound here, which
    // the length column shows as 0:01.
    WriteIndex(filled);
    for (const int n : filled)
      ScratchDir::WriteTo(DataDir() + "/memo" + std::to_string(n) + ".wav", MemoWave(22050));
  }
  static QString Cell(const QAbstractItemModel& model, int row, int column,
                      int role = Qt::DisplayRole) {
    // Asks through data(), as a view does. A cell with no value turns into an empty string, so a
    // missing text fails the comparison and does not crash.
    return model.data(model.index(row, column), role).toString();
  }
  static MemoListWindow& Shown(MainWindow& window) {
    // memo_list() is null until the list has first been shown, so it may be dereferenced only
    // after this call.
    window.ShowMemoList();
    return *window.memo_list();
  }
  static int CurrentRow(MemoListWindow& list) {
    // With no current row the index is invalid and its row is -1, which the filter test counts on.
    return list.view().selectionModel()->currentIndex().row();
  }
};

TEST_F(MemoListTest, TheModelFollowsEveryChangeAsTheTesterWantsIt) {
  Memos({1, 2, 3});
  auto window = Make();
  Program& program = window->program();
  // A model of its own beside the window, on the same program: the changes below reach it through
  // the program, with no list window open.
  MemoListModel model(program);
  // The tester follows the model's signals, so each insertion, removal and change below is checked
  // for consistency as it happens. Fatal ends the run at the first broken rule, and does not
  // merely fail one expectation.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Three memos and the free-slot line after them.
  ASSERT_EQ(model.rowCount(), 4);
  EXPECT_EQ(Cell(model, 0, MemoListModel::kDescriptionColumn), QStringLiteral("memo 1"));
  EXPECT_EQ(Cell(model, 0, MemoListModel::kLengthColumn), QStringLiteral("0:01"));
  EXPECT_EQ(Cell(model, 0, MemoListModel::kNumberColumn, Qt::AccessibleTextRole),
            QStringLiteral("Memo 1, memo 1, recorded 09:05 - 3 Mar 2004, 1 second"));
  // The filled and the free slots add up to 99: 3 + 96.
  EXPECT_EQ(Cell(model, 3, MemoListModel::kDescriptionColumn), QStringLiteral("96 slots free"));

  // A hotkey recording: its row, then its memo in the same place.
  program.state.quick_memo = true;
  // quick_memo is set before Record, which takes slot 4, the first free one. That puts the
  // recording on row 3 and moves the free-slot line to row 4.
  Record(program);
  device.position = std::chrono::seconds(1);  // a quick memo of no length would be dropped
  ASSERT_EQ(model.rowCount(), 5);
  EXPECT_TRUE(Cell(model, 3, MemoListModel::kDescriptionColumn).startsWith("Recording… "));
  // The slot counts as taken while the recording still runs: 99 - 4 = 95.
  EXPECT_EQ(Cell(model, 4, MemoListModel::kDescriptionColumn), QStringLiteral("95 slots free"));
  Stop(program);
  // The recording's row turns into the memo's row. A count of 6 would mean that the memo had been
  // added beside it.
  ASSERT_EQ(model.rowCount(), 5);
  EXPECT_EQ(Cell(model, 3, MemoListModel::kDescriptionColumn),
            QStringLiteral("untitled quickMemo"));

  // Erase: later memos move down.
  ShowSlot(program, 2);
  // Erase takes the current slot, so ShowSlot has to come first.
  Erase(program);
  ASSERT_EQ(model.rowCount(), 4);
  // What was memo 3 now stands on row 1 and in slot 2, so a slot number read before an erase may
  // name another memo after it.
  EXPECT_EQ(Cell(model, 1, MemoListModel::kDescriptionColumn), QStringLiteral("memo 3"));
  EXPECT_EQ(model.SlotAt(model.index(1, 0)), 2);

  // Renamed in place, through the one description path: stored, and in the index.
  ASSERT_TRUE(model.setData(model.index(0, MemoListModel::kDescriptionColumn),
                            QStringLiteral("Call the bank")));
  // The table is indexed by slot, so row 0 is entry 1.
  EXPECT_EQ(program.state.table.descriptions[1], "Call the bank");
  // The index starts with slot 1's description: 13 characters and the line end make the 15
  // compared.
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 15), "Call the bank\r\n");
  // An empty text is refused, and so is a text for row 3, the free-slot line, which has no memo
  // behind it.
  EXPECT_FALSE(model.setData(model.index(0, MemoListModel::kDescriptionColumn), QString()));
  EXPECT_FALSE(model.setData(model.index(3, MemoListModel::kDescriptionColumn),
                             QStringLiteral("the free line")));

  // Two rows dragged out: the memos as the copies the description panel's drag hands over.
  std::unique_ptr<QMimeData> dragged(
      model.mimeData({model.index(0, 0), model.index(0, 1), model.index(1, 0), model.index(3, 0)}));
  // mimeData hands its object to the caller, so the test has to delete it.
  ASSERT_NE(dragged, nullptr);
  // Four cells were given, yet two files come out: row 0 counts once though two of its cells are
  // there, and the free-slot line on row 3 adds nothing.
  ASSERT_EQ(dragged->urls().size(), 2);
  // The name joins the description and the date, with the colon of 09:05 written as a point.
  EXPECT_EQ(dragged->urls()[0].fileName(), QStringLiteral("Call the bank 09.05 - 3 Mar 2004.wav"));
  EXPECT_TRUE(std::filesystem::exists(dragged->urls()[1].toLocalFile().toStdString()));
  // rfind from position 0 can match at the very start only, so 0 means that the path begins with
  // the hand-over folder.
  EXPECT_EQ(dragged->urls()[1].toLocalFile().toStdString().rfind(HandOverDir(), 0), 0u);

  // Found as you type.
  model.SetFilter(QStringLiteral("BANK"));
  // The search ignores case, so BANK finds "Call the bank". The second row is the free-slot line,
  // which a filter does not hide.
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.SlotAt(model.index(0, 0)), 1);
  model.SetFilter(QString());
  EXPECT_EQ(model.rowCount(), 4);
}

// Both directions are tried: keys in the list must change the program's slot, and ShowSlot must
// move the list's row. With no filter, a memo's row is its slot less one.
TEST_F(MemoListTest, TheCurrentRowIsTheSlotShownBothWays) {
  Memos({1, 2, 3});
  auto window = Make();
  MemoListWindow& list = Shown(*window);
  EXPECT_EQ(list.windowTitle(), QStringLiteral("Parlotine memos"));
  EXPECT_EQ(CurrentRow(list), 0);
  QTest::keyClick(&list.view(), Qt::Key_Down);
  // The label belongs to the main window, so this shows that the key in the list reached it.
  EXPECT_EQ(Text(*window, "slot_label"), QStringLiteral("2"));
  ShowSlot(window->program(), 3);
  EXPECT_EQ(CurrentRow(list), 2);
  // An empty slot past the memos is the free-slot line.
  ShowSlot(window->program(), 4);
  EXPECT_EQ(CurrentRow(list), 3);
  QTest::keyClick(&list.view(), Qt::Key_Up);
  EXPECT_EQ(window->program().state.current_slot, 3);
  // Filtered out, no row is current; the window keeps its slot.
  list.filter().setText(QStringLiteral("memo 1"));
  // Slot 3 has no row under this filter. If the list made another row current instead, that row's
  // slot would become the program's.
  EXPECT_EQ(CurrentRow(list), -1);
  EXPECT_EQ(window->program().state.current_slot, 3);
  // Down in the filter box goes on to the list: from no current row to the first match, which is
  // slot 1.
  QTest::keyClick(&list.filter(), Qt::Key_Down);
  EXPECT_EQ(window->program().state.current_slot, 1);
}

// The context menu's entries, enabled as the main window's buttons are.
std::map<QString, bool> MenuStates(MemoListWindow& list) {
  // The caller owns the menu. It is deleted on return, so the states are copied out of it first.
  std::unique_ptr<QMenu> menu(list.MakeContextMenu());
  // Keyed by the whole text, with the tab and the key name. Looking up a text that is not there
  // with [] gives false, so the spelling has to match the menu's exactly.
  std::map<QString, bool> states;
  for (QAction* action : menu->actions())
    states[action->text()] = action->isEnabled();
  return states;
}

TEST_F(MemoListTest, TheKeysRunTheMainWindowsCommands) {
  Memos({1, 2, 3});
  auto window = Make();
  Program& program = window->program();
  MemoListWindow& list = Shown(*window);
  // Moves from slot 1 to slot 2, the slot that the play, pause and erase below work on.
  QTest::keyClick(&list.view(), Qt::Key_Down);
  QTest::keyClick(&list.view(), Qt::Key_Return);
  EXPECT_EQ(program.state.transport, TransportState::Playing(2));
  QTest::keyClick(&list.view(), Qt::Key_Space);
  EXPECT_EQ(program.state.transport, TransportState::Paused(2));
  QTest::keyClick(&list.view(), Qt::Key_S);
  EXPECT_EQ(program.state.transport, TransportState::Idle());
  QTest::keyClick(&list.view(), Qt::Key_Delete);
  // Slot 2 was erased, so memo 3 moved into it together with its file, and memo3.wav is gone. Two
  // memos and the free-slot line make three rows.
  EXPECT_EQ(program.state.table.descriptions[2], "memo 3");
  EXPECT_EQ(list.model().rowCount(), 3);
  EXPECT_FALSE(std::filesystem::exists(DataDir() + "/memo3.wav"));
  // Ctrl+Z takes the erase back, as in the main window; then there is nothing more to undo.
  EXPECT_TRUE(MenuStates(list)["Undo erase\tCtrl+Z"]);
  // Undo has to put memo 2 back and also move memo 3 up to slot 3 again, its file included.
  QTest::keyClick(&list.view(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(program.state.table.descriptions[2], "memo 2");
  EXPECT_EQ(program.state.table.descriptions[3], "memo 3");
  EXPECT_EQ(list.model().rowCount(), 4);
  EXPECT_TRUE(std::filesystem::exists(DataDir() + "/memo3.wav"));
  EXPECT_FALSE(MenuStates(list)["Undo erase\tCtrl+Z"]);
  // Erased once more, so that slot 2 holds memo 3, the text the editor is expected to open with.
  QTest::keyClick(&list.view(), Qt::Key_Delete);

  // F2 renames in place.
  QTest::keyClick(&list.view(), Qt::Key_F2);
  // The view creates its editor as a child of the viewport when editing starts, so it can be
  // looked up only after F2.
  auto* editor = list.view().viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("memo 3"));
  editor->setText(QStringLiteral("Dentist"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits an editor's text once the key is done
  EXPECT_EQ(program.state.table.descriptions[2], "Dentist");
  EXPECT_EQ(Text(*window, "description_panel"), QStringLiteral("Dentist"));

  // Escape closes the list, and only the list.
  QTest::keyClick(&list.view(), Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  // Qt may quit the application when the last window with this attribute closes. The list goes
  // without it, so it does not count as such a window.
  EXPECT_FALSE(list.testAttribute(Qt::WA_QuitOnClose));
}

// The list's keys and menu run the main window's own actions where the command is the same, so
// that they do what the window's keys and menus do; renaming edits the row, the list's own.
TEST_F(MemoListTest, TheKeysAndTheMenuTriggerTheMainWindowsActions) {
  Memos({1, 2});
  auto window = Make();
  MemoListWindow& list = Shown(*window);
  // Written in full, because plain Command in this file means MemoListWindow::Command until the
  // using line further down.
  std::map<parlotine::Command, int> triggered;
  for (parlotine::Command command : kAllCommands) {
    // Counts at the QAction itself: a key that ran the command without going through the action
    // would leave no count here.
    QObject::connect(window->actions().Of(command), &QAction::triggered, window.get(),
                     [&triggered, command] { ++triggered[command]; });
  }
  QTest::keyClick(&list.view(), Qt::Key_Return);
  QTest::keyClick(&list.view(), Qt::Key_Space);
  QTest::keyClick(&list.view(), Qt::Key_S);
  QTest::keyClick(&list.view(), Qt::Key_Delete);
  QTest::keyClick(&list.view(), Qt::Key_Z, Qt::ControlModifier);
  std::unique_ptr<QMenu> menu(list.MakeContextMenu());
  for (QAction* action : menu->actions()) {
    // Found by its whole text, key name included.
    if (action->text() == QStringLiteral("Erase\tDel")) action->trigger();
  }
  using parlotine::Command;
  // Erase counts twice, once for Del and once for the menu entry. A command that was not triggered
  // has no entry in the map, so one triggered by mistake fails the comparison too.
  EXPECT_EQ(triggered, (std::map<parlotine::Command, int>{{Command::kPlay, 1},
                                                          {Command::kPause, 1},
                                                          {Command::kStop, 1},
                                                          {Command::kErase, 2},
                                                          {Command::kUndoErase, 1}}));
  // Erase, undo, then erase again: one memo is gone in the end, and memo 2 stands in slot 1.
  EXPECT_EQ(window->program().state.table.descriptions[1], "memo 2");
}

TEST_F(MemoListTest, TheContextMenuIsEnabledAsTheButtonsAre) {
  Memos({1, 2});
  auto window = Make();
  Program& program = window->program();
  MemoListWindow& list = Shown(*window);
  Activate(program);
  // Whole maps are compared, so an entry that is added, dropped or reworded fails as well. With
  // nothing running there is nothing to pause or stop, and with nothing erased there is nothing to
  // undo.
  const std::map<QString, bool> idle = {{"Play\tReturn, Enter", true},
                                        {"Pause or go on\tSpace", false},
                                        {"Stop\tS", false},
                                        {"Record\tR", true},
                                        {"Rename\tF2", true},
                                        {"Erase\tDel", true},
                                        {"Undo erase\tCtrl+Z", false}};
  EXPECT_EQ(MenuStates(list), idle);
  program.state.quick_memo = true;
  Record(program);
  // While recording, Stop and Rename are the two entries left enabled.
  const std::map<QString, bool> recording = {{"Play\tReturn, Enter", false},
                                             {"Pause or go on\tSpace", false},
                                             {"Stop\tS", true},
                                             {"Record\tR", false},
                                             {"Rename\tF2", true},
                                             {"Erase\tDel", false},
                                             {"Undo erase\tCtrl+Z", false}};
  EXPECT_EQ(MenuStates(list), recording) << "the shown thing is the recording: no erase";
  Stop(program);
  ShowSlot(program, 1);
  Play(program);
  // A memo can be renamed and erased while it plays, but neither played again nor recorded over.
  const std::map<QString, bool> playing = {{"Play\tReturn, Enter", false},
                                           {"Pause or go on\tSpace", true},
                                           {"Stop\tS", true},
                                           {"Record\tR", false},
                                           {"Rename\tF2", true},
                                           {"Erase\tDel", true},
                                           {"Undo erase\tCtrl+Z", false}};
  EXPECT_EQ(MenuStates(list), playing);
  // On the free-slot line there is nothing to rename; the rest is as the buttons are.
  ShowSlot(program, 4);
  EXPECT_FALSE(MenuStates(list)["Rename\tF2"]);
}

TEST_F(MemoListTest, EveryWayInShowsIt) {
  Memos({1});
  {
    // Each way gets a new window, whose memo list is still null, so it has to create the list by
    // itself.
    auto window = Make();
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(window->memo_list(), nullptr);
    EXPECT_TRUE(window->memo_list()->isVisible());
  }
  {
    auto window = Make();
    auto* number = Find<QLabel>(*window, "slot_label");
    EXPECT_TRUE(ShownTip(number).startsWith(QStringLiteral("Show all memos (Ctrl+L)\n")));
    QTest::mouseClick(number, Qt::LeftButton);
    ASSERT_NE(window->memo_list(), nullptr);
    EXPECT_TRUE(window->memo_list()->isVisible());
  }
  auto window = Make();
  // Calls the tray's choice directly, as no tray menu is opened here.
  window.wiring().tray().tray().Chosen(TrayCommand::kShowMemos);
  ASSERT_NE(window->memo_list(), nullptr);
  EXPECT_TRUE(window->memo_list()->isVisible());
}

TEST_F(MemoListTest, KeepsItsSizeAndPlaceInTheStateFolder) {
  Memos({1});
  {
    // The block ends this window before the next is made, so the size can reach the second one
    // through the file alone.
    auto window = Make();
    MemoListWindow& list = Shown(*window);
    list.resize(611, 407);
    list.close();
  }
  const std::string kept = StateDir() + "/memo-list.ini";
  ASSERT_TRUE(std::filesystem::exists(kept));
  EXPECT_NE(ScratchDir::ReadFrom(kept).find("Geometry="), std::string::npos);
  // The geometry must stay out of PARLOTINE.INI, which holds the settings.
  EXPECT_EQ(ScratchDir::ReadFrom(dir / "PARLOTINE.INI").find("Geometry"), std::string::npos);
  auto window = Make();
  EXPECT_EQ(window->memo_list(), nullptr);  // made at its first showing
  EXPECT_EQ(Shown(*window).size(), QSize(611, 407));
}

}  // namespace
}  // namespace parlotine::testing
