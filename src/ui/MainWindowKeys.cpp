// The main window's actions: its keys, tooltips and context menu, all from the commands' table.
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/Erase.h"
#include "ui/Actions.h"
#include "ui/AskedTexts.h"
#include "ui/MainWindow.h"

namespace parlotine {

namespace {

constexpr const char* kSlotTip =
    QT_TRANSLATE_NOOP("parlotine::MainWindow", "The number of the slot shown, 1 to 99");

// The arrows and Page Up and Down of the number pad count as the others.
QKeyCombination KeyOf(const QKeyEvent* event) {
  return QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
}

}  // namespace

void MainWindow::MakeActions() {
  actions_ = new Actions(this);
  const struct {
    Command command;
    void (MainWindow::*run)();
  } runs[] = {
      {Command::kPlay, &MainWindow::Play},
      {Command::kPause, &MainWindow::Pause},
      {Command::kStop, &MainWindow::Stop},
      {Command::kRecord, &MainWindow::Record},
      {Command::kQuit, &MainWindow::Exit},
      {Command::kErase, &MainWindow::Erase},
      {Command::kUndoErase, &MainWindow::UndoErase},
      {Command::kNextSlot, &MainWindow::NextSlot},
      {Command::kPreviousSlot, &MainWindow::PreviousSlot},
      {Command::kFirstSlot, &MainWindow::FirstSlot},
      {Command::kLastSlot, &MainWindow::LastSlot},
      {Command::kEditDescription, &MainWindow::EditDescription},
      {Command::kSearch, &MainWindow::Search},
      {Command::kAllMemos, &MainWindow::ShowMemoList},
      {Command::kSetup, &MainWindow::ChooseHotkey},
      {Command::kCopyMemo, &MainWindow::CopyMemo},
  };
  // Opening the memo folder and showing the window are the desktop's: its wiring connects them.
  for (const auto& run : runs)
    connect(actions_->Of(run.command), &QAction::triggered, this, run.run);
  const struct {
    QToolButton* button;
    Command command;
  } buttons[] = {
      {play_button_, Command::kPlay},     {pause_button_, Command::kPause},
      {stop_button_, Command::kStop},     {record_button_, Command::kRecord},
      {exit_button_, Command::kQuit},     {erase_button_, Command::kErase},
      {next_button_, Command::kNextSlot}, {prev_button_, Command::kPreviousSlot},
      {find_button_, Command::kSearch},   {setup_button_, Command::kSetup},
  };
  for (const auto& [button, command] : buttons) {
    QAction* action = actions_->Of(command);
    // Not setDefaultAction: the button keeps its own caption, picture and spoken name.
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button,
            [button = button, action] { button->setEnabled(action->isEnabled()); });
    button->setEnabled(action->isEnabled());
    asked_->Add(button, [this, command = command] {
      return AskedTexts::Texts{.tip = actions_->Tip(command)};
    });
    button->installEventFilter(this);
  }
  asked_->Add(slot_label_, [this] {
    const QString steps =
        (actions_->KeyNames(Command::kNextSlot) + actions_->KeyNames(Command::kPreviousSlot))
            .join(QStringLiteral(", "));
    // A click on the number shows the memo list, as its key does.
    const QString list_tip = tr("Show all memos (%1)").arg(actions_->KeysText(Command::kAllMemos));
    //: the slot number's tooltip, then the keys that step through the slots
    const QString tip =
        list_tip + QLatin1Char('\n') + tr("%1 (%2 step through them)").arg(tr(kSlotTip), steps);
    return AskedTexts::Texts{.tip = tip, .description = list_tip};
  });
  RefreshActions();
  RebindKeys();
}

CommandFacts MainWindow::Facts() const {
  CommandFacts facts = FactsOf(program_.state, row_, UndoAllowed(program_));
  // Next and prev as the program last set them.
  facts.next = next_;
  facts.prev = prev_;
  return facts;
}

bool MainWindow::Allows(Command command) const {
  return Enabled(command, Facts());
}

void MainWindow::RefreshActions() {
  if (actions_) actions_->SetFacts(Facts());
}

void MainWindow::Trigger(Command command) {
  // Whether an undo is still offered depends on the time, so the table is asked first.
  RefreshActions();
  actions_->Of(command)->trigger();
}

void MainWindow::RebindKeys() {
  bound_hotkey_ = program_.state.hotkey;
  actions_->SetHotkey(bound_hotkey_);
  asked_->Renew();
}

bool MainWindow::RunKey(QKeyEvent* event) {
  const QKeyCombination key = KeyOf(event);
  if (key.key() == Qt::Key_Menu || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
    QWidget* focus = focusWidget() ? focusWidget() : this;
    ShowContextMenu(focus->mapToGlobal(focus->rect().center()));
    return true;
  }
  // Whether an undo is still offered depends on the time, so the table is asked at each key.
  RefreshActions();
  const Actions::Match match = actions_->ForKey(key);
  if (!match.known) return false;
  // A key whose commands are all off does nothing, as a click on a disabled button. A held key
  // records, stops or erases once, not again with every repeat.
  if (match.enabled && (!event->isAutoRepeat() || Repeats(match.command)))
    actions_->Of(match.command)->trigger();
  return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (RunKey(event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

QMenu* MainWindow::ContextMenu() {
  if (!context_menu_) {
    context_menu_ = new QMenu(this);
    context_menu_->setObjectName(QStringLiteral("main_menu"));
    for (Command command : kAllCommands) {
      // The window is in sight: showing it is the tray's.
      if (command == Command::kShow) continue;
      if (command == Command::kErase || command == Command::kNextSlot ||
          command == Command::kEditDescription || command == Command::kCopyMemo ||
          command == Command::kSetup)
        context_menu_->addSeparator();
      context_menu_->addAction(actions_->Of(command));
    }
    connect(context_menu_, &QMenu::aboutToShow, this, [this] { RefreshActions(); });
  }
  RefreshActions();
  return context_menu_;
}

void MainWindow::ShowContextMenu(QPoint at) {
  ContextMenu()->popup(at);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(event->globalPos());
  event->accept();
}

}  // namespace parlotine
