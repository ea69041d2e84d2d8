#include "ui/MemoListWindow.h"

#include <QAction>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "store/FileOps.h"
#include "store/Settings.h"
#include "ui/Actions.h"
#include "ui/MainWindow.h"
#include "ui/MemoListModel.h"

namespace parlotine {

namespace {

// Where the list's size and place are kept between runs: the desktop's state folder, not the
// settings file.
constexpr const char* kPlaceSection = "MemoList";
constexpr const char* kGeometryKey = "Geometry";
constexpr const char* kColumnsKey = "Columns";

ProfileFile PlaceFile() {
  return ProfileFile(StateDir() + "/memo-list.ini");
}

QByteArray ReadPlace(const char* key) {
  return QByteArray::fromBase64(
      QByteArray::fromStdString(PlaceFile().Read(kPlaceSection, key, "")));
}

QString KeyName(QKeyCombination key) {
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

const std::vector<MemoListWindow::KeyBinding>& MemoListWindow::KeyBindings() {
  static const std::vector<KeyBinding> bindings = {
      {Qt::Key_Return, Command::kPlay},
      {Qt::Key_Enter, Command::kPlay},
      {Qt::Key_Space, Command::kPlayOrPause},
      {Qt::Key_S, Command::kStop},
      {Qt::Key_R, Command::kRecord},
      {Qt::Key_F2, Command::kRename},
      {Qt::Key_Delete, Command::kErase},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), Command::kUndoErase},
      {QKeyCombination(Qt::ControlModifier, Qt::Key_F), Command::kFind},
  };
  return bindings;
}

MemoListWindow::MemoListWindow(MainWindow& main) : QWidget(nullptr), main_(main) {
  setObjectName(QStringLiteral("memo_list"));
  setWindowTitle(tr("Parlotine memos"));
  setWindowFlag(Qt::Window);
  // Closing the list never ends the program, even with the main window in the tray.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowIcon(main.windowIcon());
  resize(560, 380);

  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("memo_filter"));
  filter_->setPlaceholderText(tr("Find as you type"));
  filter_->setAccessibleName(tr("Find memos"));
  filter_->setClearButtonEnabled(true);

  model_ = new MemoListModel(main_.program(), this);
  view_ = new QTreeView(this);
  view_->setObjectName(QStringLiteral("memo_view"));
  view_->setAccessibleName(tr("Memos"));
  view_->setModel(model_);
  view_->setRootIsDecorated(false);
  view_->setItemsExpandable(false);
  view_->setUniformRowHeights(true);
  view_->setAllColumnsShowFocus(true);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // F2 renames through the list's own key; a double-click plays.
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setDragEnabled(true);
  view_->setDragDropMode(QAbstractItemView::DragOnly);
  view_->setDefaultDropAction(Qt::CopyAction);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  view_->header()->setStretchLastSection(false);
  view_->header()->setSectionResizeMode(MemoListModel::kDescriptionColumn, QHeaderView::Stretch);
  view_->header()->resizeSection(MemoListModel::kNumberColumn, 40);
  view_->header()->resizeSection(MemoListModel::kDateColumn, 150);
  view_->header()->resizeSection(MemoListModel::kLengthColumn, 70);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filter_);
  layout->addWidget(view_);
  setTabOrder(view_, filter_);

  recording_tick_ = new QTimer(this);
  recording_tick_->setObjectName(QStringLiteral("recording_tick"));
  recording_tick_->setInterval(1000);
  connect(recording_tick_, &QTimer::timeout, model_, &MemoListModel::Refresh);
  // Ticks only while a recording runs and the list is shown: idle, nothing wakes the program.
  connect(model_, &MemoListModel::RecordingRunning, this, [this](bool running) {
    if (running && isVisible()) {
      recording_tick_->start();
    } else {
      recording_tick_->stop();
    }
  });
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { RowChosen(current); });
  connect(view_, &QTreeView::doubleClicked, this, [this] { Run(Command::kPlay); });
  connect(view_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = MakeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view_->viewport()->mapToGlobal(at));
  });
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->SetFilter(text);
    FollowShownSlot();
  });
  view_->installEventFilter(this);
  filter_->installEventFilter(this);
  main_.program().events.Watch(*this);
  RestorePlace();
}

MemoListWindow::~MemoListWindow() {
  main_.program().events.Unwatch(*this);
  if (isVisible()) SavePlace();
}

void MemoListWindow::ShowList() {
  if (!isVisible()) show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  FollowShownSlot();
  view_->setFocus();
}

void MemoListWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (main_.program().state.transport.IsRecording()) recording_tick_->start();
}

void MemoListWindow::closeEvent(QCloseEvent* event) {
  SavePlace();
  recording_tick_->stop();
  event->accept();
}

void MemoListWindow::SavePlace() {
  // The place is a comfort: a state folder that cannot be written costs it, nothing else, so a
  // failure is not put in a box at every closing.
  // Both values in one write of the whole file: it holds nothing else.
  try {
    std::string bytes = ProfileFile::WriteInto({}, kPlaceSection, kGeometryKey,
                                               saveGeometry().toBase64().toStdString());
    bytes = ProfileFile::WriteInto(bytes, kPlaceSection, kColumnsKey,
                                   view_->header()->saveState().toBase64().toStdString());
    MakeDirectories(StateDir());
    WriteFileAtomically(PlaceFile().Path(), bytes);
  } catch (const Failure&) {
  }
}

void MemoListWindow::RestorePlace() {
  if (const QByteArray geometry = ReadPlace(kGeometryKey); !geometry.isEmpty())
    restoreGeometry(geometry);
  if (const QByteArray columns = ReadPlace(kColumnsKey); !columns.isEmpty())
    view_->header()->restoreState(columns);
}

void MemoListWindow::Happened(const ProgramEvent& /*event*/) {
  // The model has followed the event already: it watches from before this window.
  FollowShownSlot();
}

void MemoListWindow::FollowShownSlot() {
  const QModelIndex shown = model_->IndexOfShownSlot();
  QItemSelectionModel* selection = view_->selectionModel();
  if (shown.isValid() && selection->currentIndex().row() == shown.row()) return;
  following_ = true;
  if (shown.isValid()) {
    selection->setCurrentIndex(shown,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(shown);
  } else {
    selection->clearSelection();
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  following_ = false;
}

void MemoListWindow::RowChosen(const QModelIndex& current) {
  // Only the user's choice: not the list following the window, nor rows moving as they change.
  if (following_ || model_->Refreshing() || !current.isValid()) return;
  const int slot = model_->SlotAt(current);
  Program& program = main_.program();
  if (slot < 1 || slot == program.state.current_slot) return;
  Guarded(program.boxes, [&] { ShowSlot(program, slot); });
}

bool MemoListWindow::Allows(Command command) const {
  // While a dialog or a box waits over the main window (the prompt naming a new memo, say), its
  // buttons take no clicks: nor do the list's commands, so that nothing moves the memo being named.
  if (QApplication::activeModalWidget() != nullptr) return false;
  const QModelIndex current = view_->selectionModel()->currentIndex();
  // A row's command acts on the slot shown, which is the current row's.
  const bool on_row =
      current.isValid() && model_->SlotAt(current) == main_.program().state.current_slot;
  switch (command) {
    case Command::kPlay:
      return on_row && main_.Allows(parlotine::Command::kPlay);
    case Command::kPlayOrPause:
      return Allows(Command::kPlay) || Allows(Command::kPause);
    case Command::kPause:
      return main_.Allows(parlotine::Command::kPause);
    case Command::kStop:
      return main_.Allows(parlotine::Command::kStop);
    case Command::kRecord:
      return main_.Allows(parlotine::Command::kRecord);
    case Command::kRename:
      return on_row && main_.Allows(parlotine::Command::kEditDescription) &&
             (model_->flags(model_->index(current.row(), MemoListModel::kDescriptionColumn)) &
              Qt::ItemIsEditable);
    case Command::kErase:
      return on_row && main_.Allows(parlotine::Command::kErase);
    case Command::kUndoErase:
      return main_.Allows(parlotine::Command::kUndoErase);
    case Command::kFind:
      return true;
  }
  return false;
}

std::optional<parlotine::Command> MemoListWindow::Shared(Command command) {
  switch (command) {
    case Command::kPlay:
      return parlotine::Command::kPlay;
    case Command::kPause:
      return parlotine::Command::kPause;
    case Command::kStop:
      return parlotine::Command::kStop;
    case Command::kRecord:
      return parlotine::Command::kRecord;
    case Command::kErase:
      return parlotine::Command::kErase;
    case Command::kUndoErase:
      return parlotine::Command::kUndoErase;
    case Command::kPlayOrPause:
    case Command::kRename:
    case Command::kFind:
      break;
  }
  return std::nullopt;
}

void MemoListWindow::Run(Command command) {
  if (!Allows(command)) return;
  // The main window's own action runs a command that is the same there, so that the list, the
  // window's keys and every menu run it alike.
  if (const auto shared = Shared(command)) {
    main_.Trigger(*shared);
    return;
  }
  switch (command) {
    case Command::kPlayOrPause:
      Run(Allows(Command::kPlay) ? Command::kPlay : Command::kPause);
      break;
    case Command::kRename:
      // Edits the row itself: the list's own.
      view_->edit(model_->index(view_->selectionModel()->currentIndex().row(),
                                MemoListModel::kDescriptionColumn));
      break;
    case Command::kFind:
      filter_->setFocus();
      filter_->selectAll();
      break;
    default:
      break;
  }
}

bool MemoListWindow::IsHotkey(QKeyCombination key) const {
  // One press must not do two things: the hotkey's key is no key of the list.
  const FunctionKey hotkey = main_.program().state.hotkey;
  return hotkey != FunctionKey::kNone &&
         key == QKeyCombination(Qt::Key(Qt::Key_F1 + FunctionKeyNumber(hotkey) - 1));
}

QMenu* MemoListWindow::MakeContextMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("memo_menu"));
  // The commands the main window has are named as its actions are; none: that action's text.
  const struct {
    Command command;
    const char* text;
  } entries[] = {
      {Command::kPlay, nullptr},
      {Command::kPause, QT_TR_NOOP("Pause or go on")},
      {Command::kStop, nullptr},
      {Command::kRecord, nullptr},
      {Command::kRename, QT_TR_NOOP("Rename")},
      {Command::kErase, nullptr},
      {Command::kUndoErase, nullptr},
  };
  for (const auto& entry : entries) {
    QStringList keys;
    for (const KeyBinding& binding : KeyBindings()) {
      if (IsHotkey(binding.key)) continue;
      const bool same =
          binding.command == entry.command ||
          (binding.command == Command::kPlayOrPause && entry.command == Command::kPause);
      if (same && !keys.contains(KeyName(binding.key))) keys << KeyName(binding.key);
    }
    // The key after a tab: the menu shows it as the entry's key without taking it.
    const QString text =
        entry.text != nullptr ? tr(entry.text) : main_.actions().Of(*Shared(entry.command))->text();
    QAction* action = menu->addAction(text + QLatin1Char('\t') + keys.join(QStringLiteral(", ")));
    action->setEnabled(Allows(entry.command));
    const Command command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
  }
  return menu;
}

bool MemoListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key_event = static_cast<QKeyEvent*>(event);
  const QKeyCombination key(key_event->modifiers() & ~Qt::KeypadModifier,
                            Qt::Key(key_event->key()));
  if (watched == filter_) {
    // Typing goes into the filter; Up and Down go on into the list, Return plays.
    if (key_event->key() == Qt::Key_Down || key_event->key() == Qt::Key_Up) {
      view_->setFocus();
      QCoreApplication::sendEvent(view_, event);
      return true;
    }
    const bool enter = key_event->key() == Qt::Key_Return || key_event->key() == Qt::Key_Enter;
    if (!enter) return QWidget::eventFilter(watched, event);
  }
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.key != key || IsHotkey(key)) continue;
    // A held key records, stops or erases once.
    if (!key_event->isAutoRepeat()) Run(binding.command);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MemoListWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace parlotine
