// The main window's keys and tooltips: one table of keys, and the tips that name them.
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

#include "ui/MainWindow.h"

namespace parlotine {

namespace {

constexpr const char* kSlotTip =
    QT_TRANSLATE_NOOP("parlotine::MainWindow", "The number of the slot shown, 1 to 99");

QString KeyName(QKeyCombination key) {
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

// What each button does, as its tooltip says it; the keys are added from the table of keys.
const std::vector<MainWindow::ButtonTip>& MainWindow::ButtonTips() {
  static const std::vector<ButtonTip> tips = {
      {&MainWindow::play_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Play the memo shown")},
      {&MainWindow::pause_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Pause the playback, or go on with it")},
      {&MainWindow::stop_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow",
                         "Stop recording or playing; a recording becomes a new memo")},
      {&MainWindow::record_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Record a new memo")},
      {&MainWindow::exit_button_, QT_TRANSLATE_NOOP("parlotine::MainWindow", "Leave Parlotine")},
      {&MainWindow::erase_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow",
                         "Erase the memo shown; later memos move down one slot")},
      {&MainWindow::next_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Step to the next slot")},
      {&MainWindow::prev_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Step to the previous slot")},
      {&MainWindow::find_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Find memos by a word in their descriptions")},
      {&MainWindow::setup_button_,
       QT_TRANSLATE_NOOP("parlotine::MainWindow", "Choose the hotkey that records from anywhere")},
  };
  return tips;
}

const std::vector<MainWindow::KeyBinding>& MainWindow::KeyBindings() {
  static const std::vector<KeyBinding> bindings = {
      {Qt::Key_Space, &MainWindow::play_button_, &MainWindow::Play, false},
      {Qt::Key_Space, &MainWindow::pause_button_, &MainWindow::Pause, false},
      {Qt::Key_R, &MainWindow::record_button_, &MainWindow::Record, false},
      {Qt::Key_S, &MainWindow::stop_button_, &MainWindow::Stop, false},
      {Qt::Key_Right, &MainWindow::next_button_, &MainWindow::NextSlot, true},
      {Qt::Key_PageDown, &MainWindow::next_button_, &MainWindow::NextSlot, true},
      {Qt::Key_Left, &MainWindow::prev_button_, &MainWindow::PreviousSlot, true},
      {Qt::Key_PageUp, &MainWindow::prev_button_, &MainWindow::PreviousSlot, true},
      {Qt::Key_F2, nullptr, &MainWindow::EditDescription, false},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_F), &MainWindow::find_button_,
       &MainWindow::Search, false},
      {Qt::Key_Delete, &MainWindow::erase_button_, &MainWindow::Erase, false},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_L), nullptr, &MainWindow::ShowMemoList, false},
      // The command itself knows whether there is an erase to undo.
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), nullptr, &MainWindow::UndoErase, false},
  };
  return bindings;
}

bool MainWindow::Allows(void (MainWindow::*command)()) const {
  bool bound = false;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.command != command) continue;
    if (binding.button == nullptr || (this->*binding.button)->isEnabled()) return true;
    bound = true;
  }
  return !bound;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The arrows and Page Up and Down of the number pad count as the others.
  const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
  bool known = false;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.key != key) continue;
    known = true;
    if (binding.button && !(this->*binding.button)->isEnabled()) continue;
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
  for (const ButtonTip& row : ButtonTips()) {
    QToolButton* button = this->*row.button;
    QStringList keys;
    for (const KeyBinding& binding : KeyBindings()) {
      if (binding.button == row.button) keys << KeyName(binding.key);
    }
    QString tip = tr(row.tip);
    if (!keys.isEmpty()) {
      // The keys join as "A or B", then follow the tip: each language puts its own words around.
      QString named = keys.takeFirst();
      for (const QString& key : keys)
        named = tr("%1 or %2", "two keys that do the same").arg(named, key);
      //: a button's tooltip, then the keys that do the same in brackets
      tip = tr("%1 (%2)").arg(tip, named);
    }
    button->setToolTip(tip);
  }
  QStringList steps;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.command == &MainWindow::NextSlot || binding.command == &MainWindow::PreviousSlot)
      steps << KeyName(binding.key);
  }
  // A click on the number shows the memo list, as its key does.
  QString list_key;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.command == &MainWindow::ShowMemoList) list_key = KeyName(binding.key);
  }
  const QString list_tip = tr("Show all memos (%1)").arg(list_key);
  slot_label_->setAccessibleDescription(list_tip);
  //: the slot number's tooltip, then the keys that step through the slots
  slot_label_->setToolTip(
      list_tip + QLatin1Char('\n') +
      tr("%1 (%2 step through them)").arg(tr(kSlotTip), steps.join(QStringLiteral(", "))));
}

}  // namespace parlotine
