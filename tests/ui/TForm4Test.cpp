/*
 * Drives the TForm4 dialog with key presses and clicks, then checks what has become of the
 * descriptions in program.state. The fixture fills slots 3 and 12, and the dialog works on the
 * slot named by face.label, not on CurrentSlot. Each test acts inside the WhileShown callback,
 * copies out what it needs while the dialog is open, and asserts once the call is over.
 */
#include "ui/TForm4.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "DialogTesting.h"

namespace parlotine::testing {
namespace {

class TForm4Test : public DialogTesting {
 protected:
  TForm4Test() {
    Memo(3, "Call the bank", "10:15 - 3 Mar 2024");
    Memo(12, "Dentist", "08:00 - 9 Apr 2024");
    // Slot and label agree here, so a test that needs to tell them apart has to change one of them
    // itself.
    program.state.CurrentSlot = 3;
    face.label = "3";
  }
  // Looks the child up by its object name and gives null when there is none. The callers use the
  // result unchecked, so renaming a widget crashes these tests instead of failing them.
  QLineEdit* Edit(const char* name) { return form.findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(name); }
  void FocusOn(const char* name) { form.findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason); }

  // Members are built before the constructor body runs, so the form exists before the memos and
  // the label are set. It must therefore look up its slot when it is shown, not when it is
  // constructed.
  TForm4 form{program};
};

TEST_F(TForm4Test, OkStoresTheNewTextAndKeepsTheDate) {
  std::string shown;
  bool readOnly = false;
  WhileShown(form, [&] {
    shown = Edit("Edit1")->text().toStdString();
    readOnly = Edit("Edit1")->isReadOnly();
    FocusOn("Edit2");
    Type(QString::fromUtf8("Call the bank \xe2\x82\xac"));
    Button("Button1")->click();
  });
  EXPECT_EQ(shown, "Call the bank");
  EXPECT_TRUE(readOnly);
  // The euro sign is one typed character but three bytes in storage, since descriptions are held
  // as UTF-8.
  EXPECT_EQ(program.state.Descriptions[3], "Call the bank \xe2\x82\xac");
  EXPECT_EQ(program.state.Dates[3], "10:15 - 3 Mar 2024");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TForm4Test, OkWithNothingTypedAsksForTextAndStaysOpen) {
  bool stillOpen = false;
  WhileShown(form, [&] {
    Key(Qt::Key_Return);  // the first opening has the focus on "ok"
    stillOpen = form.isVisible();
    Button("Button2")->click();
  });
  EXPECT_TRUE(stillOpen);
  // Comparing the whole list also proves that the box came up exactly once.
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{{"plain", "enter a new description"}}));
  EXPECT_EQ(program.state.Descriptions[3], "Call the bank");
}

// Three blanks count as text: the check for a missing description must not trim, and neither must
// the store.
TEST_F(TForm4Test, BlanksOnlyAreStoredExactly) {
  WhileShown(form, [&] {
    FocusOn("Edit2");
    Type("   ");
    Button("Button1")->click();
  });
  EXPECT_EQ(program.state.Descriptions[3], "   ");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TForm4Test, LineBreaksPastedAreStoredAsBlanks) {
  WhileShown(form, [&] {
    FocusOn("Edit2");
    QGuiApplication::clipboard()->setText("a\nb\r");
    Key(Qt::Key_V, Qt::ControlModifier);
    Button("Button1")->click();
  });
  // Each line break turns into one blank, the last one included, so four pasted characters give
  // four stored ones.
  EXPECT_EQ(program.state.Descriptions[3], "a b ");
}

TEST_F(TForm4Test, CancelAndTheCloseBoxChangeNothing) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"cancel clicked", [this] { Button("Button2")->click(); }},
      {"Enter on cancel",
       [this] {
         FocusOn("Button2");
         Key(Qt::Key_Return);
       }},
      {"close box", [this] { form.close(); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    WhileShown(form, [&] {
      FocusOn("Edit2");
      Type("never stored");
      close();
    });
    // Checked inside the loop so that a failure names the way of closing that caused it.
    EXPECT_EQ(program.state.Descriptions[3], "Call the bank");
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// A QDialog by default closes on Escape and passes Enter in a line edit to its default button.
// This form must do neither, whether the focus is in the edit box or on a button.
TEST_F(TForm4Test, EnterInTheEditBoxAndEscapeDoNothing) {
  bool stillOpen = false;
  WhileShown(form, [&] {
    FocusOn("Edit2");
    Type("typed");
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    FocusOn("Button1");
    Key(Qt::Key_Escape);
    stillOpen = form.isVisible();
    form.close();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(program.state.Descriptions[3], "Call the bank");
}

TEST_F(TForm4Test, TheSlotIsTheOneTheLabelShows) {
  // With label 12 and slot 3 the two sources disagree: the text must be read from and written to
  // slot 12, while slot 3 and CurrentSlot stay as they were.
  face.label = "12";  // CurrentSlot stays 3
  std::string shown;
  WhileShown(form, [&] {
    shown = Edit("Edit1")->text().toStdString();
    FocusOn("Edit2");
    Type("Dentist moved");
    Button("Button1")->click();
  });
  EXPECT_EQ(shown, "Dentist");
  EXPECT_EQ(program.state.Descriptions[12], "Dentist moved");
  EXPECT_EQ(program.state.Descriptions[3], "Call the bank");
  EXPECT_EQ(program.state.CurrentSlot, 3);
}

TEST_F(TForm4Test, AnEmptySlotShowsTheEmptySlotText) {
  // The fixture puts no memo in slot 40.
  face.label = "40";
  std::string shown;
  WhileShown(form, [&] {
    shown = Edit("Edit1")->text().toStdString();
    form.close();
  });
  EXPECT_EQ(shown, kEmptySlotText);
}

// The same form object is shown twice, because the remembered focus lives in it. The text left in
// Edit2 must not survive along with the focus.
TEST_F(TForm4Test, FirstOpeningFocusesOkLaterOpeningsRestoreTheFocus) {
  QWidget* first = nullptr;
  WhileShown(form, [&] {
    first = QApplication::focusWidget();
    Key(Qt::Key_Tab);  // cancel
    Key(Qt::Key_Tab);  // Edit1
    Key(Qt::Key_Tab);  // Edit2
    Type("left behind");
    form.close();
  });
  QWidget* second = nullptr;
  std::string edit2;
  WhileShown(form, [&] {
    second = QApplication::focusWidget();
    edit2 = Edit("Edit2")->text().toStdString();
    form.close();
  });
  EXPECT_EQ(first, Button("Button1"));
  EXPECT_EQ(second, Edit("Edit2"));
  EXPECT_EQ(edit2, "") << "each showing empties the new text";
}

}  // namespace
}  // namespace parlotine::testing
