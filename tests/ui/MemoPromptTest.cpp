/*
 * Puts the description prompt through its ways of closing and checks what Ask returns: whether it
 * was OK, and the text typed. Each test hands AskAnswering a function that plays the user while
 * the dialog is up. One dialog object serves every showing in a test, so a later showing also
 * meets whatever the earlier one left behind.
 */
#include "ui/MemoPrompt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "DialogTesting.h"

namespace parlotine::testing {
namespace {

class MemoPromptTest : public DialogTesting {
 protected:
  // Ask gives its result once the dialog has closed, so answer has to close it in some way or the
  // call would not come back.
  DescriptionPrompt::Result AskAnswering(const std::function<void()>& answer) {
    DescriptionPrompt::Result result;
    WhileShown(
        dialog, [&] { result = dialog.Ask(); }, answer);
    return result;
  }
  // Found by object name. findChild gives null when no name fits, so a widget renamed in the
  // dialog has to be renamed here.
  QLineEdit* DescriptionEdit() { return dialog.findChild<QLineEdit*>("description_edit"); }
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }

  MemoPrompt dialog;
};

struct Way {
  // Names the way in a failure's trace, as the ways share one loop.
  const char* name;
  std::function<void()> close;
};

TEST_F(MemoPromptTest, OkWaysAnswerOkWithTheTypedText) {
  const std::vector<Way> ways = {
      {"OK clicked", [this] { Button("ok_button")->click(); }},
      {"Enter in the edit box", [] { Key(Qt::Key_Return); }},
      {"Enter on the keypad", [] { Key(Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Enter on OK",
       [] {
         // One Tab leads from the edit box to OK; the Cancel case below needs two.
         Key(Qt::Key_Tab);
         Key(Qt::Key_Return);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const auto result = AskAnswering([&] {
      // The text comes back as UTF-8, so the typed à is the two bytes c3 a0 in the result.
      Type(QString::fromUtf8("Dentist at 3 \xc3\xa0 Paris"));
      way.close();
    });
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text, "Dentist at 3 \xc3\xa0 Paris");
  }
}

TEST_F(MemoPromptTest, OkWithNothingTypedAnswersOkWithAnEmptyText) {
  const auto result = AskAnswering([] { Key(Qt::Key_Return); });
  // The ok flag is what tells an empty description from a cancel.
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.text, "");
}

TEST_F(MemoPromptTest, CancelWaysAnswerCancelAndKeepTheTypedText) {
  const std::vector<Way> ways = {
      {"Cancel clicked", [this] { Button("cancel_button")->click(); }},
      {"Escape", [] { Key(Qt::Key_Escape); }},
      {"close box", [this] { dialog.close(); }},
      {"Enter on Cancel",
       [] {
         Key(Qt::Key_Tab);
         Key(Qt::Key_Tab);
         Key(Qt::Key_Return);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const auto result = AskAnswering([&] {
      Type("half a thought");
      way.close();
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text, "half a thought");
    EXPECT_EQ(DescriptionEdit()->text(), "half a thought") << "emptied at closing";
  }
}

TEST_F(MemoPromptTest, EachShowingStartsEmptyWithTheFocusInTheEditBox) {
  AskAnswering([] {
    Type("first");
    Key(Qt::Key_Tab);  // the focus leaves the box before closing
    Key(Qt::Key_Escape);
  });
  bool emptyAndFocused = false;
  AskAnswering([&] {
    // Noted while the dialog is open, since the focus is gone once it has closed.
    emptyAndFocused =
        DescriptionEdit()->text().isEmpty() && QApplication::focusWidget() == DescriptionEdit();
    Key(Qt::Key_Escape);
  });
  EXPECT_TRUE(emptyAndFocused);
}

TEST_F(MemoPromptTest, LineBreaksPastedReachTheStopCommandAsPasted) {
  const auto result = AskAnswering([] {
    // Goes by the clipboard, because a typed Return would press OK. The "!" typed afterwards shows
    // that nothing behind the control character is cut off.
    QGuiApplication::clipboard()->setText(QString::fromLatin1("one\r\ntwo\x1a"));
    Key(Qt::Key_V, Qt::ControlModifier);
    Type("!");
    Key(Qt::Key_Return);
  });
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.text, "one\r\ntwo\x1a!") << "stop makes them blanks as it stores the memo";
}

}  // namespace
}  // namespace parlotine::testing
