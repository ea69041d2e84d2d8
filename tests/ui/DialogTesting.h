#pragma once
// A program of fakes for the dialogs, and the way a test answers a modal dialog from inside its
// loop with a watchdog, so a failed check can never hang.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/Clock.h"
#include "app/Program.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScratchDir.h"

namespace parlotine::testing {

class DialogTesting : public ::testing::Test {
 protected:
  DialogTesting() {
    program.state.table = SlotTable::AllEmpty();
    program.state.current_slot = 1;
    program.state.hotkey = FunctionKey::kNone;
  }

  void Memo(int n, const std::string& description, const std::string& date) {
    program.state.table.descriptions[n] = description;
    program.state.table.dates[n] = date;
  }

  // Runs show, which must show dialog modally and return when it has closed, and calls answer
  // once the dialog is up and active. Fails the test when answer never ran or the dialog had to
  // be closed by the watchdog.
  void WhileShown(QDialog& dialog, const std::function<void()>& show,
                  const std::function<void()>& answer) {
    bool answered = false;
    bool timedOut = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
      if (answered || !dialog.isVisible() || QApplication::activeWindow() != &dialog) return;
      answered = true;
      poll.stop();
      answer();
    });
    poll.start(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
      timedOut = true;
      dialog.reject();
    });
    watchdog.start(10000);
    show();
    EXPECT_TRUE(answered) << "the dialog never came up";
    EXPECT_FALSE(timedOut) << "the dialog did not close; the watchdog closed it";
  }
  void WhileShown(QDialog& dialog, const std::function<void()>& answer) {
    WhileShown(
        dialog, [&] { dialog.exec(); }, answer);
  }

  // Keys go where the keyboard focus is, as a real key press would.
  static QWidget* Focus() {
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr) << "nothing has the keyboard focus";
    return focus;
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focus = Focus()) QTest::keyClick(focus, key, modifiers);
  }
  // Each character as a key press carrying it, so letters outside ASCII can be typed too.
  static void Type(const QString& text) {
    QWidget* focus = Focus();
    if (focus == nullptr) return;
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(focus, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(focus, &release);
    }
  }

  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  SystemClock clock;
  ScratchDir dir;
  Program program{{}, view, boxes, device, clock, ProfileFile(dir / "PARLOTINE.INI")};
};

}  // namespace parlotine::testing
