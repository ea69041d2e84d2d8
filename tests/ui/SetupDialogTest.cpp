/*
 * Drives the setup dialog and checks the places where OK leaves its mark: the hotkey in
 * PARLOTINE.INI and in the running program's state, and the autostart entry in the config folder.
 * A test hands OpenAnswering the user's actions, which must close the dialog, and gets back the
 * hotkey text it opened with. The same dialog is often opened several times, so the tests also see
 * what it reads anew and what it keeps. Failures are read from the message boxes the dialog puts
 * up.
 */
#include "ui/SetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "DialogTesting.h"
#include "store/AutostartEntry.h"

namespace parlotine::testing {
namespace {

// The autostart entry goes into the test's own config folder.
struct ConfigHomeInScratch {
  ConfigHomeInScratch() {
    // Copied into a string before setenv, which may make the pointer from getenv invalid.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved = old;
    setenv("XDG_CONFIG_HOME", (config / "config").c_str(), 1);
  }
  // A variable that was not set before comes back empty, which the XDG rules treat as not set.
  ~ConfigHomeInScratch() { setenv("XDG_CONFIG_HOME", saved.c_str(), 1); }
  ScratchDir config;
  std::string saved;
};

// Bases are built before members and destroyed after them, so the config folder is redirected for
// the dialog's whole life.
class SetupDialogTest : public DialogTesting, public ConfigHomeInScratch {
 protected:
  QCheckBox* LoginBox() { return dialog.findChild<QCheckBox*>("autostart_check"); }
  bool HasEntry() { return config.Has("config/autostart/parlotine.desktop"); }
  QComboBox* Combo() { return dialog.findChild<QComboBox*>("hotkey_combo"); }
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  // Reads the file and not the program's state. The fallback tells a missing key from one stored
  // with an empty text, which is a valid choice.
  std::string Stored() { return program.settings.Read("SETUP", "HOTKEY", "<missing>"); }
  // Shows the dialog, notes the text it opened with, runs answer and returns that text.
  QString OpenAnswering(const std::function<void()>& answer) {
    QString opened;
    WhileShown(dialog, [&] {
      // Noted before answer runs, since answer may change it.
      opened = Combo()->currentText();
      answer();
    });
    return opened;
  }
  void Choose(const QString& text) {
    Combo()->setFocus(Qt::TabFocusReason);
    // Selected so that the typed text replaces the one shown.
    Combo()->lineEdit()->selectAll();
    if (text.isEmpty()) {
      // Typing an empty text would press no key and leave the old one standing, so the selection
      // is deleted instead.
      Key(Qt::Key_Delete);
    } else {
      Type(text);
    }
  }

  // Counts how often the dialog asks whether the hotkeys can be watched.
  int problemAsked = 0;
  // Empty means that they can. The callback reads it at each call, so a test may set it after the
  // dialog has been built.
  std::optional<std::string> problem;
  SetupDialog dialog{program, [this] {
                       ++problemAsked;
                       return problem;
                     }};
};

TEST_F(SetupDialogTest, FirstOpeningWithoutSettingsShowsDisabledWithTheFocusInTheHotkeyBox) {
  QWidget* focus = nullptr;
  const QString opened = OpenAnswering([&] {
    focus = QApplication::focusWidget();
    dialog.close();
  });
  EXPECT_EQ(opened, "disabled");
  // An editable combo box shares the focus with its line edit, so either of them will do.
  EXPECT_TRUE(focus == Combo() || focus == Combo()->lineEdit()) << focus;
  // "disabled" is the default shown for a missing key. Opening and closing must not store it.
  EXPECT_FALSE(dir.Has("PARLOTINE.INI"));
}

TEST_F(SetupDialogTest, PickingF5StoresItAndMakesItTheHotkey) {
  OpenAnswering([&] {
    Combo()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down, Qt::AltModifier);  // drop the list down
    // Four steps from the entry the list opens on reach F5, so this count goes with the order of
    // the entries.
    for (int i = 0; i < 4; ++i)
      Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // picks F5 and closes the list
    QTest::mouseClick(Button("ok_button"), Qt::LeftButton);
  });
  EXPECT_EQ(Stored(), "F5");
  EXPECT_NE(dir.Read("PARLOTINE.INI").find("[SETUP]"), std::string::npos);
  EXPECT_NE(dir.Read("PARLOTINE.INI").find("HOTKEY=F5"), std::string::npos);
  EXPECT_EQ(program.state.hotkey_name, "F5");
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF5);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SetupDialogTest, TypedTextsAreStoredAsTypedAndShownAgain) {
  struct Case {
    const char* typed;
    FunctionKey key;
  };
  // The text is stored whatever it is, but a key needs the exact name: F12 gives one, while "f5"
  // in small letters and " F7" with a blank before it give none.
  for (const Case& c : {Case{"f5", FunctionKey::kNone}, Case{"F12", FunctionKey::kF12},
                        Case{"disabled", FunctionKey::kNone}, Case{" F7", FunctionKey::kNone},
                        Case{"", FunctionKey::kNone}}) {
    SCOPED_TRACE(c.typed);
    OpenAnswering([&] {
      Choose(c.typed);
      Key(Qt::Key_Return);  // in the text field: the default button, OK
    });
    EXPECT_EQ(Stored(), c.typed);
    EXPECT_EQ(program.state.hotkey, c.key);
    // Closed without OK, so this opening writes nothing and the next round starts from the same
    // store.
    EXPECT_EQ(OpenAnswering([&] { dialog.close(); }), c.typed) << "the next opening";
  }
}

TEST_F(SetupDialogTest, CancelEscapeAndTheCloseBoxWriteNothing) {
  // F3 is in the state alone, with no file behind it, so a cancel that touched either one would
  // show.
  program.state.hotkey_name = "F3";
  program.state.hotkey = FunctionKey::kF3;
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Cancel", [this] { QTest::mouseClick(Button("cancel_button"), Qt::LeftButton); }},
      {"Escape", [] { Key(Qt::Key_Escape); }},
      {"close box", [this] { dialog.close(); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    // A reference of its own, as clang 14 cannot capture a structured binding in a lambda.
    const std::function<void()>& close = way;
    OpenAnswering([&] {
      Choose("F9");
      close();
    });
    EXPECT_FALSE(dir.Has("PARLOTINE.INI"));
    EXPECT_EQ(program.state.hotkey, FunctionKey::kF3);
  }
  // Neither the cancelled F9 nor the F3 in the state appears: the box is filled from the file, and
  // with no file that gives the default.
  EXPECT_EQ(OpenAnswering([&] { dialog.close(); }), "disabled") << "shows the stored value again";
}

TEST_F(SetupDialogTest, EnterAtOnceWritesTheStoredValueBack) {
  // Section and key stand in small letters, yet both the dialog and Stored() find them, so names
  // are matched without regard to case.
  dir.Write("PARLOTINE.INI", "[setup]\r\nhotkey=F7\r\n");
  const QString opened = OpenAnswering([] { Key(Qt::Key_Return); });
  EXPECT_EQ(opened, "F7");
  EXPECT_EQ(Stored(), "F7");
  // The file was written behind the program's back, and OK on the unchanged text makes its value
  // the hotkey.
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF7);
}

// A stored text that is not UTF-8 is shown as Windows-1252; left as it is, it is written back
// byte for byte, not re-encoded.
TEST_F(SetupDialogTest, AnUnchangedTextIsWrittenBackByteForByte) {
  // E9 alone is not valid UTF-8 and is shown as é. Encoding the shown text again would store C3 A9
  // in its place.
  dir.Write("PARLOTINE.INI", "[SETUP]\r\nHOTKEY=F\xE9\r\n");
  const QString opened = OpenAnswering([] { Key(Qt::Key_Return); });
  EXPECT_EQ(opened, QString::fromUtf8("F\u00e9"));
  EXPECT_EQ(Stored(), "F\xE9");
  EXPECT_EQ(dir.Read("PARLOTINE.INI"), "[SETUP]\r\nHOTKEY=F\xE9\r\n");
}

TEST_F(SetupDialogTest, AFailedWriteIsShownAndTheDialogClosesWithTheHotkeyUnchanged) {
  // A folder that cannot be made (a file stands in its place) fails even for root.
  dir.Write("not-a-folder", "");
  program.settings = ProfileFile(dir / "not-a-folder/PARLOTINE.INI");
  program.state.hotkey_name = "F3";
  program.state.hotkey = FunctionKey::kF3;
  OpenAnswering([&] {
    Choose("F5");
    QTest::mouseClick(Button("ok_button"), Qt::LeftButton);
  });
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{{"error", "Unable to write to PARLOTINE.INI."}}));
  EXPECT_FALSE(dialog.isVisible());
  // The state changes only after a successful write, so the running hotkey and the stored one do
  // not drift apart.
  EXPECT_EQ(program.state.hotkey_name, "F3");
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF3);
}

TEST_F(SetupDialogTest, AKeySourceProblemIsToldOnceWhenAHotkeyIsChosen) {
  problem = "the X server does not report key presses (no XInput2)";
  const auto okWith = [&](const char* text) {
    OpenAnswering([&] {
      Choose(text);
      Key(Qt::Key_Return);
    });
  };
  // Comes first on purpose: it shows that "disabled" gives no notice and does not use up the one
  // that F5 must give.
  okWith("disabled");
  EXPECT_TRUE(boxes.shown.empty()) << "no hotkey, nothing to tell";
  okWith("F5");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "information");
  EXPECT_NE(boxes.shown[0].text.find("F5"), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[0].text.find(*problem), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[0].text.find("parlotine --toggle-recording"), std::string::npos)
      << "the way that works is named: " << boxes.shown[0].text;
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF5) << "the choice is stored all the same";
  okWith("F6");
  // F6 meets the same problem, but the single box is still the one from F5.
  EXPECT_EQ(boxes.shown.size(), 1u) << "once per run";
}

TEST_F(SetupDialogTest, NoNoticeWhenTheKeysCanBeWatched) {
  OpenAnswering([&] {
    Choose("F8");
    Key(Qt::Key_Return);
  });
  // The dialog asks even when there turns out to be nothing to tell.
  EXPECT_EQ(problemAsked, 1);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF8);
}

TEST_F(SetupDialogTest, LaterOpeningsRestoreTheFocus) {
  OpenAnswering([&] {
    Key(Qt::Key_Tab, Qt::ShiftModifier);  // Cancel, before the hotkey box
    dialog.close();
  });
  QWidget* focus = nullptr;
  OpenAnswering([&] {
    focus = QApplication::focusWidget();
    dialog.close();
  });
  // The first opening starts in the hotkey box; a later one goes back to the control that had the
  // focus at closing.
  EXPECT_EQ(focus, Button("cancel_button"));
}

TEST_F(SetupDialogTest, TheLoginBoxIsOneRowBelowTheControlsThatKeepTheirPlaces) {
  struct Place {
    const char* name;
    QRect geometry;
  };
  // Left, top, width and height, counted from each control's parent. The buttons end at 124 + 25 =
  // 149, so the login box at 158 lies clear below them.
  for (const Place& p :
       {Place{"title_label", {88, 4, 129, 24}}, Place{"hotkey_box", {4, 36, 321, 73}},
        Place{"hotkey_combo", {152, 28, 145, 21}}, Place{"ok_button", {72, 124, 75, 25}},
        Place{"cancel_button", {180, 124, 75, 25}}, Place{"autostart_check", {12, 158, 304, 17}}}) {
    SCOPED_TRACE(p.name);
    auto* control = dialog.findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr);
    // A label may have been widened to fit a substitute font; its place stays.
    if (qobject_cast<QLabel*>(control) != nullptr) {
      EXPECT_EQ(control->pos(), p.geometry.topLeft());
    } else {
      EXPECT_EQ(control->geometry(), p.geometry);
    }
  }
  EXPECT_EQ(LoginBox()->text(), "Start Parlotine when I log in");
  // The width is fixed, while the size hint follows the font in use, so a wide font shows up here.
  EXPECT_LE(LoginBox()->sizeHint().width(), LoginBox()->width()) << "text cut off";
  bool checked = true;
  const QString opened = OpenAnswering([&] {
    checked = LoginBox()->isChecked();
    Key(Qt::Key_Tab);  // from the hotkey box, where the dialog starts, to the login box, last
    EXPECT_EQ(QApplication::focusWidget(), LoginBox());
    dialog.close();
  });
  EXPECT_FALSE(checked) << "off by default";
  EXPECT_FALSE(HasEntry());
}

TEST_F(SetupDialogTest, TheLoginBoxWritesAndRemovesTheAutostartEntryOnOk) {
  bool shown_checked = false;
  // Checked and cancelled: nothing is written.
  OpenAnswering([&] {
    LoginBox()->click();
    QTest::mouseClick(Button("cancel_button"), Qt::LeftButton);
  });
  EXPECT_FALSE(HasEntry());

  OpenAnswering([&] {
    // Checks the box only if the cancelled click was forgotten. Had the box stayed checked, this
    // click would clear it and no entry would be written.
    LoginBox()->click();
    QTest::mouseClick(Button("ok_button"), Qt::LeftButton);
  });
  ASSERT_TRUE(HasEntry());
  // The running program, here the tests', by its path: no search path finds it.
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
  EXPECT_EQ(config.Read("config/autostart/parlotine.desktop"), AutostartEntryText(program));
  // Searched with both line ends, so the command has to be the whole line and --minimized its last
  // word.
  EXPECT_NE(config.Read("config/autostart/parlotine.desktop")
                .find("\nExec=" + program + " --minimized\n"),
            std::string::npos);
  EXPECT_EQ(Stored(), "disabled") << "the hotkey is stored as before";

  OpenAnswering([&] {
    shown_checked = LoginBox()->isChecked();
    // Clears the box, which the entry on disk had set, and OK then removes the entry.
    LoginBox()->click();
    Key(Qt::Key_Return);
  });
  EXPECT_TRUE(shown_checked) << "the next opening shows the entry";
  EXPECT_FALSE(HasEntry());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SetupDialogTest, AFailedAutostartWriteIsShownAndTheHotkeyStoredAllTheSame) {
  config.Write("config", "");  // a file where the config folder must be
  OpenAnswering([&] {
    Choose("F4");
    LoginBox()->click();
    QTest::mouseClick(Button("ok_button"), Qt::LeftButton);
  });
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{
                             {"error", "Unable to write the autostart entry " +
                                           AutostartEntryPath() + ": Invalid filename."}}));
  // Unlike a failed write of PARLOTINE.INI, this failure leaves the new hotkey in force: the two
  // are stored independently.
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF4);
  EXPECT_FALSE(dialog.isVisible());
}

// A link under the entry's name (to the user's own file here) is no entry of Parlotine's: the box
// shows cleared, and OK, checked or cleared, leaves the link and its target as they are and says
// so.
TEST_F(SetupDialogTest, ALinkUnderTheEntrysNameIsShownClearedAndLeftAsItIs) {
  // Its text is compared after each round, since writing through the link would change this file
  // and not the link.
  config.Write("users-own.desktop", "[Desktop Entry]\nExec=the-users-own\n");
  std::filesystem::create_directories(config / "config/autostart");
  std::filesystem::create_symlink(config / "users-own.desktop",
                                  config / "config/autostart/parlotine.desktop");
  const std::string told =
      "The autostart entry " + AutostartEntryPath() +
      " is a symbolic link, not a file Parlotine wrote, so it is left as it is.";
  // Cleared could delete the link, and checked could write through it. Both rounds use the same
  // link, so the second also relies on the first having left it alone.
  for (const bool check : {false, true}) {
    SCOPED_TRACE(check ? "checked" : "left cleared");
    // Each round expects exactly one message, so the last round's must go first.
    boxes.shown.clear();
    bool shown_checked = true;
    OpenAnswering([&] {
      shown_checked = LoginBox()->isChecked();
      if (check) LoginBox()->click();
      QTest::mouseClick(Button("ok_button"), Qt::LeftButton);
    });
    EXPECT_FALSE(shown_checked);
    EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"error", told}}));
    // is_symlink looks at the link itself and does not follow it, so a plain file put in its place
    // would fail.
    EXPECT_TRUE(std::filesystem::is_symlink(config / "config/autostart/parlotine.desktop"));
    EXPECT_EQ(config.Read("users-own.desktop"), "[Desktop Entry]\nExec=the-users-own\n");
  }
}

}  // namespace
}  // namespace parlotine::testing
