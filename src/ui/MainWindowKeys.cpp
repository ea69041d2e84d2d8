// The main window's keys and tooltips: one table of keys, and the tips that name them.
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

#include "ui/MainWindow.h"

namespace parlotine {

namespace {

// What each button does, as its tooltip says it; the keys are added from the table of keys.
struct ButtonTip {
  const char* button;
  const char* tip;
};
constexpr ButtonTip kButtonTips[] = {
    {"play_button", "Play the memo shown"},
    {"pause_button", "Pause the playback, or go on with it"},
    {"stop_button", "Stop recording or playing; a recording becomes a new memo"},
    {"record_button", "Record a new memo"},
    {"exit_button", "Leave Parlotine"},
    {"erase_button", "Erase the memo shown; later memos move down one slot"},
    {"next_button", "Step to the next slot"},
    {"prev_button", "Step to the previous slot"},
    {"find_button", "Find memos by a word in their descriptions"},
    {"setup_button", "Choose the hotkey that records from anywhere"},
};
constexpr const char* kSlotTip = "The number of the slot shown, 1 to 99";

QString KeyName(QKeyCombination key) {
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

const std::vector<MainWindow::KeyBinding>& MainWindow::KeyBindings() {
  static const std::vector<KeyBinding> bindings = {
      {Qt::Key_Space, "play_button", &MainWindow::Play, false},
      {Qt::Key_Space, "pause_button", &MainWindow::Pause, false},
      {Qt::Key_R, "record_button", &MainWindow::Record, false},
      {Qt::Key_S, "stop_button", &MainWindow::Stop, false},
      {Qt::Key_Right, "next_button", &MainWindow::NextSlot, true},
      {Qt::Key_PageDown, "next_button", &MainWindow::NextSlot, true},
      {Qt::Key_Left, "prev_button", &MainWindow::PreviousSlot, true},
      {Qt::Key_PageUp, "prev_button", &MainWindow::PreviousSlot, true},
      {Qt::Key_F2, nullptr, &MainWindow::EditDescription, false},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_F), "find_button", &MainWindow::Search, false},
      {Qt::Key_Delete, "erase_button", &MainWindow::Erase, false},
  };
  return bindings;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The arrows and Page Up and Down of the number pad count as the others.
  const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
  bool known = false;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.key != key) continue;
    known = true;
    if (binding.button) {
      const auto* button = findChild<QToolButton*>(QString::fromLatin1(binding.button));
      if (!button || !button->isEnabled()) continue;
    }
    event->accept();
    // A held key records, stops or erases once, not again with every repeat.
    if (!event->isAutoRepeat() || binding.repeats) (this->*binding.command)();
    return;
  }
  if (known) {
    event->accept();  // its button is disabled: the key does nothing, as a click would
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::GiveTips() {
  for (const ButtonTip& row : kButtonTips) {
    auto* button = findChild<QToolButton*>(QString::fromLatin1(row.button));
    if (!button) continue;
    QStringList keys;
    for (const KeyBinding& binding : KeyBindings()) {
      if (binding.button && QLatin1String(binding.button) == QLatin1String(row.button))
        keys << KeyName(binding.key);
    }
    QString tip = QString::fromUtf8(row.tip);
    if (!keys.isEmpty()) tip += QStringLiteral(" (") + keys.join(QStringLiteral(" or ")) + ')';
    button->setToolTip(tip);
  }
  QStringList steps;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.command == &MainWindow::NextSlot || binding.command == &MainWindow::PreviousSlot)
      steps << KeyName(binding.key);
  }
  slot_label_->setToolTip(QString::fromUtf8(kSlotTip) + QStringLiteral(" (") +
                          steps.join(QStringLiteral(", ")) + QStringLiteral(" step through them)"));
}

}  // namespace parlotine
