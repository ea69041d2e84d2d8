/*
 * Shows the real Qt message boxes and checks their title, text, icon, buttons and place on the
 * screen, and what Confirm returns. A box call blocks until the box is closed, so a BoxAnswerer
 * has to be made before it: its timer fires in the box's own event loop, copies the box's looks
 * into Seen and then answers it. Once the call has returned, the test compares Seen with what it
 * expects.
 */
#include "ui/QtMessageBoxes.h"

#include <gtest/gtest.h>
#include <ostream>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace parlotine {
namespace {

// What a box looked like when it came up.
struct Seen {
  // Stays false when no box came up; the tests check it before they trust the other fields.
  bool shown = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QPoint centre, screenCentre;
};

// Answers the next message box from the event loop: looks at it, then runs answer on it. A
// watchdog closes any box still up after five seconds, so a failure cannot hang the run.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    clock_.start();
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(); });
    poll_.start(10);
  }
  const Seen& seen() const { return seen_; }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box's frame and place are settled once it is visible, so a box that is still being set up
    // waits for the next tick.
    if (box != nullptr && box->isVisible() && !seen_.shown) {
      // Stopped before the answer runs, so a box is looked at and answered once.
      poll_.stop();
      seen_.shown = true;
      seen_.title = box->windowTitle();
      seen_.text = box->text();
      seen_.icon = box->icon();
      for (QAbstractButton* b : box->buttons())
        seen_.buttons.append(box->standardButton(b));
      // The order of the buttons depends on the platform's style. Sorting by value makes the lists
      // comparable: Yes has a lower value than No, so the pair always reads Yes, No.
      std::sort(seen_.buttons.begin(), seen_.buttons.end());
      // A box may have no default button; the field then stays NoButton.
      if (box->defaultButton() != nullptr)
        seen_.defaultButton = box->standardButton(box->defaultButton());
      seen_.centre = box->frameGeometry().center();
      seen_.screenCentre = box->screen()->availableGeometry().center();
      answer_(*box);
      return;
    }
    // Reached while no message box has been seen. Closing whatever is modal lets the blocked call
    // return, and the failure is recorded.
    if (clock_.elapsed() > 5000) {
      poll_.stop();
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      ADD_FAILURE() << "no message box came up";
    }
  }

  std::function<void(QMessageBox&)> answer_;
  QTimer poll_;
  QElapsedTimer clock_;
  Seen seen_;
};

void Click(QMessageBox& box, QMessageBox::StandardButton which) {
  // The box must have this button, as button() gives null for one it lacks.
  box.button(which)->click();
}

struct OkBoxCase {
  const char* name;
  // A pointer to the member function, so that one test body can call each of the four kinds of
  // box.
  void (MessageBoxes::*show)(const std::string&);
  const char* title;
  QMessageBox::Icon icon;
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const OkBoxCase& c, std::ostream* os) {
  *os << c.name;
}

class OkBoxTest : public ::testing::TestWithParam<OkBoxCase> {};

TEST_P(OkBoxTest, TitleIconOneOkButtonCentredOnTheScreen) {
  const OkBoxCase& c = GetParam();
  QtMessageBoxes boxes;
  BoxAnswerer answerer([](QMessageBox& box) { Click(box, QMessageBox::Ok); });
  (boxes.*c.show)("Only 99 entries allowed");
  const Seen& seen = answerer.seen();
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QString::fromLatin1(c.title));
  EXPECT_EQ(seen.icon, c.icon);
  EXPECT_EQ(seen.text, QStringLiteral("Only 99 entries allowed"));
  EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  // The length is the sum of both distances, which leaves room for rounding: 1 across and 1 down
  // passes, 2 across and 1 down does not.
  EXPECT_LE((seen.centre - seen.screenCentre).manhattanLength(), 2);
}

// Plain and Error carry the same title, so the icon is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OkBoxTest,
    ::testing::Values(OkBoxCase{"Information", &MessageBoxes::Information, "Information",
                                QMessageBox::Information},
                      OkBoxCase{"Warning", &MessageBoxes::Warning, "Warning", QMessageBox::Warning},
                      OkBoxCase{"Plain", &MessageBoxes::Plain, "Parlotine", QMessageBox::NoIcon},
                      OkBoxCase{"Error", &MessageBoxes::Error, "Parlotine", QMessageBox::Critical}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxText, ShownThroughTheTextConversion) {
  QtMessageBoxes boxes;
  BoxAnswerer answerer([](QMessageBox& box) { Click(box, QMessageBox::Ok); });
  // A lone E9 is an e with an acute accent in Windows-1252. The message must not be lost or
  // garbled because it fails as UTF-8.
  boxes.Error("caf\xe9 not found.");  // not UTF-8: shown as Windows-1252
  EXPECT_EQ(answerer.seen().text, QString::fromUtf8("caf\u00e9 not found."));
}

struct ConfirmCase {
  const char* name;
  // Runs on the box while it is up and has to close it, or Confirm would not return.
  std::function<void(QMessageBox&)> answer;
  bool yes;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
  *os << c.name;
}

class ConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmTest, AnswersYesOnlyForYes) {
  QtMessageBoxes boxes;
  BoxAnswerer answerer(GetParam().answer);
  // By the time Confirm returns, the answerer has filled Seen.
  EXPECT_EQ(boxes.Confirm("Exit now?"), GetParam().yes);
  const Seen& seen = answerer.seen();
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.text, QStringLiteral("Exit now?"));
  EXPECT_EQ(seen.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
  EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
  EXPECT_LE((seen.centre - seen.screenCentre).manhattanLength(), 2);
}

// Enter takes the default, Yes, while Escape and the close box must count as No: closing the
// question never confirms it.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmTest,
    ::testing::Values(
        ConfirmCase{"Yes", [](QMessageBox& box) { Click(box, QMessageBox::Yes); }, true},
        ConfirmCase{"No", [](QMessageBox& box) { Click(box, QMessageBox::No); }, false},
        ConfirmCase{"EnterTakesTheDefault",
                    [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        ConfirmCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                    false},
        ConfirmCase{"CloseBox", [](QMessageBox& box) { box.close(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlotine
