/*
 * Drives the description editor as a user would and checks what ends up in the program's slot
 * table. The fixture stores two memos and makes slot 3 the current one. Each test opens the dialog
 * through WhileShown, whose answer runs inside the modal loop, types or clicks there and has the
 * dialog closed before it returns. What was stored, and the messages the fake boxes recorded, are
 * compared once the loop has ended. One dialog serves a whole test, so the tests that open it
 * repeatedly also rely on each opening starting from the table again.
 */
#include "ui/EditDescriptionDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "DialogTesting.h"
#include "app/Navigation.h"

namespace parlotine::testing {
namespace {

class EditDescriptionDialogTest : public DialogTesting {
 protected:
  // By the time this body runs the dialog member already exists, built while the table was empty
  // and slot 1 was current. The tests therefore pass only if the dialog reads the slot when it is
  // shown, not when it is constructed.
  EditDescriptionDialogTest() {
    Memo(3, "Call the bank", "10:15 - 3 Mar 2024");
    Memo(12, "Dentist", "08:00 - 9 Apr 2024");
    program.state.current_slot = 3;
    view.label = "3";
  }
  QLineEdit* Edit(const char* name) { return dialog.findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  // Tab is a reason for which a QLineEdit selects its whole text on gaining focus, so what is
  // typed next replaces the old text instead of being added to it.
  void FocusOn(const char* name) { dialog.findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason); }

  EditDescriptionDialog dialog{program};
};

TEST_F(EditDescriptionDialogTest, OkStoresTheNewTextAndKeepsTheDate) {
  std::string shown;
  bool readOnly = false;
  WhileShown(dialog, [&] {
    shown = Edit("old_description_edit")->text().toStdString();
    readOnly = Edit("old_description_edit")->isReadOnly();
    FocusOn("new_description_edit");
    Type(QString::fromUtf8("Call the bank \xe2\x82\xac"));
    Button("ok_button")->click();
  });
  EXPECT_EQ(shown, "Call the bank");
  EXPECT_TRUE(readOnly);
  // The three bytes are one character, U+20AC, typed as a single key press and expected back in
  // the table as the same UTF-8 bytes.
  EXPECT_EQ(program.state.table.descriptions[3], "Call the bank \xe2\x82\xac");
  EXPECT_EQ(program.state.table.dates[3], "10:15 - 3 Mar 2024");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(EditDescriptionDialogTest, OkWithNothingTypedAsksForTextAndStaysOpen) {
  bool stillOpen = false;
  WhileShown(dialog, [&] {
    Key(Qt::Key_Delete);  // the current description, selected, goes
    Button("ok_button")->click();
    // click() returns after the button's handler has run, so the dialog's visibility at this point
    // shows whether OK closed it.
    stillOpen = dialog.isVisible();
    // Without this the modal loop would go on until the watchdog rejected the dialog after 10
    // seconds, and the test would fail.
    Button("cancel_button")->click();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{{"plain", "enter a new description"}}));
  EXPECT_EQ(program.state.table.descriptions[3], "Call the bank");
}

// Only a text with no characters at all is refused. Three blanks count as text and are stored
// untrimmed, with no message.
TEST_F(EditDescriptionDialogTest, BlanksOnlyAreStoredExactly) {
  WhileShown(dialog, [&] {
    FocusOn("new_description_edit");
    Type("   ");
    Button("ok_button")->click();
  });
  EXPECT_EQ(program.state.table.descriptions[3], "   ");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EditDescriptionDialogTest, LineBreaksPastedAreStoredAsBlanks) {
  WhileShown(dialog, [&] {
    FocusOn("new_description_edit");
    QGuiApplication::clipboard()->setText("a\nb\r");
    Key(Qt::Key_V, Qt::ControlModifier);
    Button("ok_button")->click();
  });
  // Each break becomes one blank, the last one too: a, break, b, break gives four characters, "a b
  // ".
  EXPECT_EQ(program.state.table.descriptions[3], "a b ");
}

TEST_F(EditDescriptionDialogTest, CancelAndTheCloseBoxChangeNothing) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"cancel clicked", [this] { Button("cancel_button")->click(); }},
      {"Enter on cancel",
       [this] {
         FocusOn("cancel_button");
         Key(Qt::Key_Return);
       }},
      {"close box", [this] { dialog.close(); }},
  };
  // The same dialog is opened three times. Text typed in one pass must reach neither the table
  // nor, through it, the next pass.
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    // A reference of its own, as clang 14 cannot capture a structured binding in a lambda.
    const std::function<void()>& close = way;
    WhileShown(dialog, [&] {
      FocusOn("new_description_edit");
      Type("never stored");
      close();
    });
    EXPECT_EQ(program.state.table.descriptions[3], "Call the bank");
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// The keyboard finishes the dialog: Return is OK from the edit box, Escape is Cancel wherever
// the focus is, and Return on a button presses that one.
TEST_F(EditDescriptionDialogTest, ReturnIsOkAndEscapeIsCancel) {
  const struct {
    const char* name;
    const char* focus;
    Qt::Key key;
    std::string stored;
  } cases[] = {
      {"Return in the edit box", "new_description_edit", Qt::Key_Return, "typed"},
      {"Enter of the number pad", "new_description_edit", Qt::Key_Enter, "typed"},
      {"Escape in the edit box", "new_description_edit", Qt::Key_Escape, "Call the bank"},
      {"Escape on ok", "ok_button", Qt::Key_Escape, "Call the bank"},
      {"Return on cancel", "cancel_button", Qt::Key_Return, "Call the bank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier row may have stored "typed", so the starting text is put back for each row.
    program.state.table.descriptions[3] = "Call the bank";
    bool closed = false;
    WhileShown(dialog, [&] {
      FocusOn("new_description_edit");
      Type("typed");
      // Focus moves only after the typing, so the edit box holds a changed text in every row, and
      // a row that expects the old description proves that the change was dropped.
      FocusOn(c.focus);
      Key(c.key);
      closed = !dialog.isVisible();
      // The result is already kept in closed. Closing by hand spares a failing row the wait for
      // the watchdog.
      if (!closed) dialog.close();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(program.state.table.descriptions[3], c.stored);
  }
}

TEST_F(EditDescriptionDialogTest, TheSlotIsTheOneTheProgramShowsNeverTheWindowsText) {
  // ShowSlot comes first and the label is overwritten after it, so that label and current slot
  // disagree. A dialog that went by the label would show and change slot 3.
  ShowSlot(program, 12);
  view.label = "3";  // whatever the window's text says, the program's slot is changed
  std::string shown;
  WhileShown(dialog, [&] {
    shown = Edit("old_description_edit")->text().toStdString();
    FocusOn("new_description_edit");
    Type("Dentist moved");
    Button("ok_button")->click();
  });
  EXPECT_EQ(shown, "Dentist");
  EXPECT_EQ(program.state.table.descriptions[12], "Dentist moved");
  EXPECT_EQ(program.state.table.descriptions[3], "Call the bank");
  EXPECT_EQ(program.state.current_slot, 12);
}

TEST_F(EditDescriptionDialogTest, AnEmptySlotShowsTheEmptySlotText) {
  ShowSlot(program, 40);
  std::string shown;
  WhileShown(dialog, [&] {
    shown = Edit("old_description_edit")->text().toStdString();
    dialog.close();
  });
  EXPECT_EQ(shown, kEmptySlotText);
}

TEST_F(EditDescriptionDialogTest, EachOpeningStartsInTheNewTextHoldingTheCurrentOneSelected) {
  struct Opening {
    QWidget* focus = nullptr;
    QString text, selected;
  } first, second;
  // Has to be called first thing inside the answer, as typing would replace the selection it
  // records.
  const auto look = [&](Opening& seen) {
    seen.focus = QApplication::focusWidget();
    seen.text = Edit("new_description_edit")->text();
    seen.selected = Edit("new_description_edit")->selectedText();
  };
  WhileShown(dialog, [&] {
    look(first);
    Type("left behind");  // replaces the selection
    // Moves the focus off the edit box, so the second opening has to bring it back by itself.
    Key(Qt::Key_Tab);
    dialog.close();
  });
  EXPECT_EQ(program.state.table.descriptions[3], "Call the bank") << "closed: nothing stored";
  WhileShown(dialog, [&] {
    look(second);
    Type("Call the bank at 9");
    Button("ok_button")->click();
  });
  // Both openings must look alike, because the first was closed without storing and the table
  // still held the old text.
  for (const Opening* seen : {&first, &second}) {
    EXPECT_EQ(seen->focus, Edit("new_description_edit"));
    EXPECT_EQ(seen->text, QStringLiteral("Call the bank"));
    EXPECT_EQ(seen->selected, QStringLiteral("Call the bank"));
  }
  EXPECT_EQ(program.state.table.descriptions[3], "Call the bank at 9");
}

TEST_F(EditDescriptionDialogTest, AnUnchangedTextKeepsItsStoredBytes) {
  Memo(3, "caf\xE9", "10:15 - 3 Mar 2024");  // Windows-1252, shown as "café"
  WhileShown(dialog, [&] { Button("ok_button")->click(); });
  // Writing the edit box's text back as UTF-8 would turn the single byte E9 into C3 A9. An
  // untouched text must leave the stored byte as it was.
  EXPECT_EQ(program.state.table.descriptions[3], "caf\xE9");
}

}  // namespace
}  // namespace parlotine::testing
