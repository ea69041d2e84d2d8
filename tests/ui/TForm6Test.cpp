/*
 * Drives the TForm6 dialog, where a hotkey is picked from a list or typed, and checks the places
 * an accepted choice reaches: HOTKEY in the SETUP section of the settings file, then HotkeyName
 * and HotkeyCode in program.state. The dialog opens with the text from the file, not with the one
 * in program.state. The text is stored exactly as entered, but only an exact key name yields a
 * code. A choice that cannot be written leaves the state alone.
 */
#include "ui/TForm6.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "DialogTesting.h"

namespace parlotine::testing {
namespace {

class TForm6Test : public DialogTesting {
 protected:
  QComboBox* Combo() { return form.findChild<QComboBox*>("ComboBox1"); }
  QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(name); }
  // The fallback tells a key that is absent from one stored with an empty value, which is a legal
  // choice here.
  std::string Stored() { return program.settings.Read("SETUP", "HOTKEY", "<missing>"); }
  // Shows the dialog, notes the text it opened with, runs answer and returns that text.
  QString OpenAnswering(const std::function<void()>& answer) {
    QString opened;
    WhileShown(form, [&] {
      // Read before answer runs, since answer may change the text.
      opened = Combo()->currentText();
      answer();
    });
    return opened;
  }
  void Choose(const QString& text) {
    Combo()->setFocus(Qt::TabFocusReason);
    Combo()->lineEdit()->selectAll();
    // Typing an empty text would send no keys and leave the old text selected but intact, so
    // Delete has to clear it.
    if (text.isEmpty()) {
      Key(Qt::Key_Delete);
    } else {
      Type(text);
    }
  }

  int problemAsked = 0;
  std::string problem;
  // The callback reads problem when it is called, so a test may set it after the form is built. An
  // empty string means that there is no problem. Both members it uses are declared above the form
  // and so are ready before it is constructed.
  TForm6 form{program, [this] {
                ++problemAsked;
                return problem;
              }};
};

TEST_F(TForm6Test, FirstOpeningWithoutSettingsShowsDisabledWithTheFocusOnOk) {
  QWidget* focus = nullptr;
  const QString opened = OpenAnswering([&] {
    focus = QApplication::focusWidget();
    form.close();
  });
  EXPECT_EQ(opened, "disabled");
  EXPECT_EQ(focus, Button("BitBtn1"));
  // Opening and closing alone must not create the file.
  EXPECT_FALSE(dir.Has("PARLOTINE.INI"));
}

TEST_F(TForm6Test, PickingF5StoresItAndMakesItTheHotkey) {
  OpenAnswering([&] {
    Combo()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down, Qt::AltModifier);  // drop the list down
    // Four steps down from "disabled" reach F5, so this count depends on the order of the list
    // entries.
    for (int i = 0; i < 4; ++i)
      Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // picks F5 and closes the list
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
  });
  EXPECT_EQ(Stored(), "F5");
  // Looks at the raw file as well, because Stored() goes through the program's own settings
  // reader.
  EXPECT_NE(dir.Read("PARLOTINE.INI").find("[SETUP]"), std::string::npos);
  EXPECT_NE(dir.Read("PARLOTINE.INI").find("HOTKEY=F5"), std::string::npos);
  EXPECT_EQ(program.state.HotkeyName, "F5");
  EXPECT_EQ(program.state.HotkeyCode, 116);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TForm6Test, TypedTextsAreStoredAsTypedAndShownAgain) {
  struct Case {
    const char* typed;
    int code;
  };
  // Matching is exact: "f5" and " F7" are stored but give no hotkey. The codes follow the key
  // number, 111 + 12 = 123 for F12. "disabled" comes after F12 so that a code left over from the
  // case before would be noticed.
  for (const Case& c : {Case{"f5", kNoHotkey}, Case{"F12", 123}, Case{"disabled", kNoHotkey},
                        Case{" F7", kNoHotkey}, Case{"", kNoHotkey}}) {
    SCOPED_TRACE(c.typed);
    OpenAnswering([&] {
      Choose(c.typed);
      Key(Qt::Key_Return);  // in the text field: the default button, OK
    });
    EXPECT_EQ(Stored(), c.typed);
    EXPECT_EQ(program.state.HotkeyCode, c.code);
    EXPECT_EQ(OpenAnswering([&] { form.close(); }), c.typed) << "the next opening";
  }
}

TEST_F(TForm6Test, CancelEscapeAndTheCloseBoxWriteNothing) {
  // Starting from F3 rather than from no hotkey exposes a cancel that clears the code as well as
  // one that takes over F9.
  program.state.HotkeyName = "F3";
  program.state.HotkeyCode = 114;
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Cancel", [this] { QTest::mouseClick(Button("BitBtn2"), Qt::LeftButton); }},
      {"Escape", [] { Key(Qt::Key_Escape); }},
      {"close box", [this] { form.close(); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    OpenAnswering([&] {
      Choose("F9");
      close();
    });
    EXPECT_FALSE(dir.Has("PARLOTINE.INI"));
    EXPECT_EQ(program.state.HotkeyCode, 114);
  }
  // The state still says F3 here, so "disabled" can only come from the settings, where nothing was
  // written.
  EXPECT_EQ(OpenAnswering([&] { form.close(); }), "disabled") << "shows the stored value again";
}

TEST_F(TForm6Test, EnterAtOnceWritesTheStoredValueBack) {
  // Section and key are in lower case here while Stored() asks for upper case, so names must be
  // found regardless of case.
  dir.Write("PARLOTINE.INI", "[setup]\r\nhotkey=F7\r\n");
  const QString opened = OpenAnswering([] { Key(Qt::Key_Return); });
  EXPECT_EQ(opened, "F7");
  EXPECT_EQ(Stored(), "F7");
  EXPECT_EQ(program.state.HotkeyCode, 118);
}

TEST_F(TForm6Test, AFailedWriteIsShownAndTheDialogClosesWithTheHotkeyUnchanged) {
  // A folder that cannot be made (a file stands in its place) fails even for root.
  dir.Write("not-a-folder", "");
  // Replaced after the form was built, so the form must not work from a copy of the settings taken
  // earlier.
  program.settings = ProfileFile(dir / "not-a-folder/PARLOTINE.INI");
  program.state.HotkeyName = "F3";
  program.state.HotkeyCode = 114;
  OpenAnswering([&] {
    Choose("F5");
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
  });
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{{"error", "Unable to write to PARLOTINE.INI."}}));
  EXPECT_FALSE(form.isVisible());
  // Name and code may change only once the write has succeeded, or the running program and the
  // file would disagree.
  EXPECT_EQ(program.state.HotkeyName, "F3");
  EXPECT_EQ(program.state.HotkeyCode, 114);
}

TEST_F(TForm6Test, AKeyStateProblemIsToldOnceWhenAHotkeyIsChosen) {
  problem = "the X server does not report key presses (no XInput2)";
  const auto okWith = [&](const char* text) {
    OpenAnswering([&] {
      Choose(text);
      Key(Qt::Key_Return);
    });
  };
  // Comes first to show that choosing no hotkey does not use up the single notice.
  okWith("disabled");
  EXPECT_TRUE(boxes.shown.empty()) << "no hotkey, nothing to tell";
  okWith("F5");
  // ASSERT stops the test here, since the lines below index the first box.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "information");
  EXPECT_NE(boxes.shown[0].text.find("F5"), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[0].text.find(problem), std::string::npos) << boxes.shown[0].text;
  EXPECT_EQ(program.state.HotkeyCode, 116) << "the choice is stored all the same";
  // The problem still stands, but a second hotkey must not bring up a second box.
  okWith("F6");
  EXPECT_EQ(boxes.shown.size(), 1u) << "once per run";
}

TEST_F(TForm6Test, NoNoticeWhenTheKeyStateCanBeRead) {
  OpenAnswering([&] {
    Choose("F8");
    Key(Qt::Key_Return);
  });
  // The question is asked even when all is well; the empty answer is what keeps the box away.
  EXPECT_EQ(problemAsked, 1);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(program.state.HotkeyCode, 119);
}

TEST_F(TForm6Test, LaterOpeningsRestoreTheFocus) {
  OpenAnswering([&] {
    Key(Qt::Key_Tab);  // Cancel
    Key(Qt::Key_Tab);  // the combo box
    form.close();
  });
  QWidget* focus = nullptr;
  OpenAnswering([&] {
    focus = QApplication::focusWidget();
    form.close();
  });
  // Either widget counts, as an editable combo box and its line edit act as one stop for the
  // focus.
  EXPECT_TRUE(focus == Combo() || focus == Combo()->lineEdit()) << focus;
}

}  // namespace
}  // namespace parlotine::testing
