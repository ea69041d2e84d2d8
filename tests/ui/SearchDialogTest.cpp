/*
 * Drives the search dialog with key presses and clicks, and checks the lines it lists, the slot it
 * makes current and what it plays. The fixture fills four slots and gives the dialog a play
 * callback that notes what the window shows at that moment, so the order of showing and playing
 * can be tested. Each test acts inside WhileShown and closes the dialog there. Results that
 * closing would change, such as the focus or the selection, are copied out before that.
 */
#include "ui/SearchDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "DialogTesting.h"
#include "store/WaveFile.h"

namespace parlotine::testing {
namespace {

class SearchDialogTest : public DialogTesting {
 protected:
  // "bank" occurs in slots 5, 12 and 99 in three spellings and not in slot 3, so a search for it
  // gives three lines, none of them the current slot. The view is set by hand to what slot 3
  // shows, so a pick can be told from no pick.
  SearchDialogTest() {
    Memo(3, "Shopping list", "10:15 - 3 Mar 2024");
    Memo(5, "Call BANK", "11:00 - 4 Mar 2024");
    Memo(12, "bankrupt", "12:30 - 5 Mar 2024");
    Memo(99, "Bank holiday", "09:45 - 6 Mar 2024");
    program.state.current_slot = 3;
    view.label = "3";
    view.description = "Shopping list";
    view.date = "10:15 - 3 Mar 2024";
    view.next = false;
    view.prev = true;
  }
  QListWidget* List() { return dialog.findChild<QListWidget*>("results_list"); }
  QLineEdit* SearchEdit() { return dialog.findChild<QLineEdit*>("search_edit"); }
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  // Copies the texts from top to bottom, so they can still be compared after another search has
  // replaced the lines.
  QStringList Lines() {
    QStringList lines;
    for (int row = 0; row < List()->count(); ++row)
      lines << List()->item(row)->text();
    return lines;
  }
  void Search(const QString& text) {
    SearchEdit()->setFocus(Qt::TabFocusReason);
    // Selected first, so that typing replaces the last search. Otherwise "shop" after "bank" could
    // search for both words run together.
    SearchEdit()->selectAll();
    Type(text);
    QTest::mouseClick(Button("search_button"), Qt::LeftButton);
  }
  void ClickRow(int row) {
    QListWidgetItem* item = List()->item(row);
    // A failed ASSERT leaves this helper only. The test goes on and still closes the dialog.
    ASSERT_NE(item, nullptr);
    // The lines are painted on the viewport, and visualItemRect gives its coordinates, so the
    // click goes there and not to the list widget.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(item).center());
  }

  int plays = 0;
  // The label and the description at each call of the callback, one entry per play.
  std::vector<std::string> labelsWhenPlayed;
  std::vector<std::string> descriptionsWhenPlayed;
  // Stands last because its callback uses the members above. It is built before the constructor's
  // body fills the slots, so it has to look the memos up when it searches.
  SearchDialog dialog{program, [this] {
                        ++plays;
                        labelsWhenPlayed.push_back(view.label);
                        descriptionsWhenPlayed.push_back(view.description);
                      }};
};

TEST_F(SearchDialogTest, PickingALineMakesItsSlotCurrentAndPlaysIt) {
  WhileShown(dialog, [&] {
    Search("bank");
    ClickRow(1);  // slot 12
    dialog.close();
  });
  EXPECT_EQ(program.state.current_slot, 12);
  EXPECT_EQ(view.label, "12");
  // The window shows the memo it plays, so that what erase takes is what the window shows.
  EXPECT_EQ(labelsWhenPlayed, (std::vector<std::string>{"12"})) << "label set before play";
  EXPECT_EQ(descriptionsWhenPlayed, (std::vector<std::string>{"bankrupt"}));
  EXPECT_EQ(view.description, "bankrupt");
  EXPECT_EQ(view.date, "12:30 - 5 Mar 2024");
  EXPECT_FALSE(view.next);
  EXPECT_TRUE(view.prev);
}

TEST_F(SearchDialogTest, KeyboardSelectionPlaysEachLineItMovesTo) {
  WhileShown(dialog, [&] {
    Search("bank");
    List()->setFocus(Qt::TabFocusReason);
    // Making row 0 current already plays slot 5, so two Down keys give three plays in all.
    List()->setCurrentRow(0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    dialog.close();
  });
  EXPECT_EQ(labelsWhenPlayed, (std::vector<std::string>{"5", "12", "99"}));
  EXPECT_EQ(descriptionsWhenPlayed,
            (std::vector<std::string>{"Call BANK", "bankrupt", "Bank holiday"}));
  EXPECT_EQ(program.state.current_slot, 99);
}

TEST_F(SearchDialogTest, TheListTakingTheFocusPlaysNothing) {
  WhileShown(dialog, [&] {
    Search("bank");
    Key(Qt::Key_Tab);  // close
    Key(Qt::Key_Tab);  // the list
    dialog.close();
  });
  // An item view may make a row current when it gains the focus, and that must not count as a
  // pick.
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(program.state.current_slot, 3);
}

TEST_F(SearchDialogTest, PickingDuringARecordingIsRefused) {
  // Slot 4 is being recorded. Row 2 is slot 99, so a pick that went through would show in the slot
  // and in the label.
  program.state.transport = TransportState::Recording(4);
  bool unselected = false;
  WhileShown(dialog, [&] {
    Search("bank");
    ClickRow(2);
    // Read while the dialog is open. A line left selected would give no new selection when clicked
    // again.
    unselected = List()->selectedItems().isEmpty();
    dialog.close();
  });
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(program.state.current_slot, 3);
  EXPECT_EQ(view.label, "3");
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{
                             {"information", "Stop the recording before playing a memo"}}));
  EXPECT_TRUE(unselected) << "the line can be picked again once the recording has stopped";
}

TEST_F(SearchDialogTest, EmptySearchTextClearsTheListAndAsks) {
  QStringList afterEmpty;
  WhileShown(dialog, [&] {
    Search("bank");
    // Empties the text box alone. The three lines of the last search still stand until the button
    // is clicked.
    SearchEdit()->clear();
    Button("search_button")->click();
    afterEmpty = Lines();
    dialog.close();
  });
  EXPECT_TRUE(afterEmpty.isEmpty());
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"plain", "enter search text"}}));
}

TEST_F(SearchDialogTest, ASecondSearchReplacesTheLines) {
  QStringList first, second, none;
  WhileShown(dialog, [&] {
    Search("bank");
    first = Lines();
    Search("shop");
    second = Lines();
    Search("nothing like it");
    none = Lines();
    dialog.close();
  });
  // A line is the slot in two digits, four blanks, the date, five blanks and the description. The
  // lines come in slot order.
  EXPECT_EQ(first, (QStringList{"05    11:00 - 4 Mar 2024     Call BANK",
                                "12    12:30 - 5 Mar 2024     bankrupt",
                                "99    09:45 - 6 Mar 2024     Bank holiday"}));
  EXPECT_EQ(second, (QStringList{"03    10:15 - 3 Mar 2024     Shopping list"}));
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(boxes.shown.empty()) << "finding nothing shows no message";
}

// Dates are stored as UTF-8; a description may be in the old 8-bit set. Each field of a line is
// decoded on its own, so neither garbles the other.
TEST_F(SearchDialogTest, EachFieldOfALineIsDecodedOnItsOwn) {
  // The same letter é in both encodings: the single byte e9 in the description, c3 a9 in the date.
  // Decoding the whole line one way would spoil one of them.
  Memo(7, "caf\xe9 bill", "09:05 - 3 f\xc3\xa9vr. 2004");
  WhileShown(dialog, [&] {
    Search("bill");
    dialog.close();
  });
  EXPECT_EQ(Lines(),
            QStringList{QString::fromUtf8("07    09:05 - 3 f\u00e9vr. 2004     caf\u00e9 bill")});
}

TEST_F(SearchDialogTest, EachResultsTooltipGivesTheMemosLength) {
  // The lengths are read from the memo files in this folder.
  program.state.data_dir = dir.Path();
  // The header announces 44200 bytes, as many as follow it. At 22050 bytes a second that is just
  // over two seconds, shown as 0:02.
  const auto header = WaveHeaderBytes(kRecordingFormat, 22050u * 2 + 100);
  dir.Write("memo5.wav", std::string(header.begin(), header.end()) + std::string(44200, 'x'));
  dir.Write("memo12.wav", "no wave");
  QStringList tips;
  WhileShown(dialog, [&] {
    Search("bank");
    for (int row = 0; row < List()->count(); ++row)
      tips << List()->item(row)->toolTip();
    dialog.close();
  });
  // Slots 5, 12 and 99: a wave of two seconds, a file that is no wave, no file.
  EXPECT_EQ(tips, (QStringList{QStringLiteral("Length 0:02"), QString(), QString()}));
}

TEST_F(SearchDialogTest, ReturnInTheSearchBoxSearchesAndEscapeCloses) {
  bool stillOpen = false;
  bool closedByEscape = false;
  QStringList lines;
  WhileShown(dialog, [&] {
    Type("bank");  // the text box has the focus from the start
    Key(Qt::Key_Return);
    lines = Lines();
    stillOpen = dialog.isVisible();
    Key(Qt::Key_Escape);
    closedByEscape = !dialog.isVisible();
    // Should Escape fail to close it, the dialog is closed here, so that the test fails and does
    // not wait.
    if (!closedByEscape) dialog.close();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(closedByEscape);
  EXPECT_EQ(lines.size(), 3);
  // Return in the text box searches and must not pick a line as well.
  EXPECT_EQ(plays, 0);
}

TEST_F(SearchDialogTest, UpDownAndReturnPickAResult) {
  std::vector<int> picked;
  WhileShown(dialog, [&] {
    Type("bank");
    Key(Qt::Key_Return);
    const auto pick = [&](Qt::Key key) {
      Key(key);
      // Notes 0 until something has played. Otherwise a key that picked nothing would be noted as
      // slot 3, which is current from the start.
      picked.push_back(plays == 0 ? 0 : program.state.current_slot);
    };
    pick(Qt::Key_Down);  // the first line: slot 5
    pick(Qt::Key_Down);  // slot 12
    pick(Qt::Key_Down);  // slot 99
    pick(Qt::Key_Down);  // the last line stays
    pick(Qt::Key_Up);    // slot 12
    // The keys so far went to the text box, which moves the list's row from there. With the focus
    // in the list, Return plays its current line again though the row does not change.
    List()->setFocus(Qt::TabFocusReason);
    pick(Qt::Key_Return);  // slot 12 again
    dialog.close();
  });
  EXPECT_EQ(picked, (std::vector<int>{5, 12, 99, 99, 12, 12}));
  // Six keys less the fourth, which finds the last line already current.
  EXPECT_EQ(plays, 5) << "each pick plays once; a step past the end picks nothing";
}

TEST_F(SearchDialogTest, EnterOnSearchSearchesAndCloseCloses) {
  QStringList lines;
  WhileShown(dialog, [&] {
    SearchEdit()->setFocus(Qt::TabFocusReason);
    Type("shop");
    Key(Qt::Key_Tab);  // search
    Key(Qt::Key_Return);
    lines = Lines();
    Key(Qt::Key_Tab);  // close
    // No dialog.close() follows, so this key has to close the dialog by itself.
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(lines.size(), 1);
}

TEST_F(SearchDialogTest, ReopeningShowsTheLastSearchWithTheFocusInTheTextBox) {
  QWidget* first = nullptr;
  WhileShown(dialog, [&] {
    first = QApplication::focusWidget();
    Search("bank");
    dialog.close();
  });
  Memo(12, kEmptySlotText, "");  // the list is not refreshed by changes in between
  QWidget* second = nullptr;
  QString text, selected;
  QStringList lines;
  WhileShown(dialog, [&] {
    second = QApplication::focusWidget();
    text = SearchEdit()->text();
    // The last text comes back selected, so it can be searched again or typed over.
    selected = SearchEdit()->selectedText();
    lines = Lines();
    dialog.close();
  });
  EXPECT_EQ(first, SearchEdit());
  EXPECT_EQ(second, SearchEdit());
  EXPECT_EQ(text, "bank");
  EXPECT_EQ(selected, "bank") << "typing replaces the last search";
  // Slot 12 has been emptied since, but its line still stands.
  EXPECT_EQ(lines.size(), 3);
  EXPECT_EQ(plays, 0);
}

}  // namespace
}  // namespace parlotine::testing
