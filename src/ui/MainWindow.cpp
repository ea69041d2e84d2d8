#include "ui/MainWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/Startup.h"
#include "app/Transport.h"
#include "platform/Text.h"
#include "ui/AccessibleRoles.h"
#include "ui/Actions.h"
#include "ui/Announcer.h"
#include "ui/DescriptionPanel.h"
#include "ui/DialogLook.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/HandOverData.h"
#include "ui/Icons.h"
#include "ui/MemoListWindow.h"
#include "ui/MemoPrompt.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine {

MainWindow::MainWindow(Needs needs)
    : QWidget(nullptr),
      device_(std::move(needs.device)),
      program_{ProgramState{}, *this,       needs.boxes,
               *device_,       needs.clock, ProfileFile(std::move(needs.settings_path)),
               this,           &trash_} {
  // Before the first accessible object is made: Qt keeps each one it made.
  InstallAccessibleRoles();
  BuildLayout();
  program_.events.Watch(*this);
  // The device opens with the layout, before start-up; the program cannot go on without it.
  device_->SetFileName("");
  device_->Open();
  device_->SetOnNotify([this](NotifyResult result, const std::optional<std::string>& failure) {
    OnDeviceNotice(result, failure);
  });
  if (needs.before_start_up) needs.before_start_up();
  Guard([this] { StartUp(program_); });
  // Start-up read the hotkey: its key is no window key.
  RebindKeys();
}

MainWindow::~MainWindow() {
  // The device goes with the window: a recording still running is dropped, a playback stops.
  device_->SetOnNotify({});
  device_->Close();
}

DescriptionPrompt::Result MainWindow::Ask() {
  if (!prompt_) prompt_ = std::make_unique<MemoPrompt>(this);
  return prompt_->Ask();
}

void MainWindow::EndWithWhatIsTyped() {
  if (prompt_) prompt_->EndWithWhatIsTyped();
}

void MainWindow::SetKeyProblem(std::function<std::optional<std::string>()> key_problem) {
  key_problem_ = std::move(key_problem);
}

template <class Handler>
void MainWindow::Guard(Handler&& handler) {
  Guarded(program_.boxes, std::forward<Handler>(handler));
}

void MainWindow::Play() {
  Guard([this] { parlotine::Play(program_); });
}
void MainWindow::Pause() {
  Guard([this] { parlotine::Pause(program_); });
}
void MainWindow::Stop() {
  Guard([this] { parlotine::Stop(program_); });
}
void MainWindow::Record() {
  Guard([this] { parlotine::Record(program_); });
}
void MainWindow::Exit() {
  Guard([this] { parlotine::Exit(program_); });
}
void MainWindow::Erase() {
  Guard([this] { parlotine::Erase(program_); });
}
void MainWindow::UndoErase() {
  Guard([this] { parlotine::UndoErase(program_); });
}

void MainWindow::Happened(const ProgramEvent& /*event*/) {
  // An erase, its undo, a memo stored: what the commands allow may have changed.
  RefreshActions();
}

void MainWindow::NextSlot() {
  Guard([this] { parlotine::NextSlot(program_); });
}
void MainWindow::PreviousSlot() {
  Guard([this] { parlotine::PreviousSlot(program_); });
}

void MainWindow::Search() {
  Guard([this] {
    if (!search_dialog_)
      search_dialog_ = std::make_unique<SearchDialog>(
          program_, [this] { Play(); }, this);
    search_dialog_->exec();
  });
}

void MainWindow::ChooseHotkey() {
  Guard([this] {
    if (!setup_dialog_) {
      setup_dialog_ = std::make_unique<SetupDialog>(
          program_, [this] { return key_problem_ ? key_problem_() : std::optional<std::string>(); },
          this);
    }
    setup_dialog_->exec();
    // The key that is the hotkey now is no window key; the one that was is again.
    if (program_.state.hotkey != bound_hotkey_) RebindKeys();
    emit SetupClosed();
  });
}

void MainWindow::EditDescription() {
  Guard([this] {
    if (!edit_dialog_) edit_dialog_ = std::make_unique<EditDescriptionDialog>(program_, this);
    edit_dialog_->exec();
    DescriptionEdited(program_);
  });
}

void MainWindow::FirstSlot() {
  Guard([this] { parlotine::FirstSlot(program_); });
}
void MainWindow::LastSlot() {
  Guard([this] { parlotine::LastSlot(program_); });
}

void MainWindow::CopyMemo() {
  Guard([this] {
    std::unique_ptr<QMimeData> data = HandOverData();
    if (!data) return;
    // The clipboard owns the data from here: a paste into a file manager or a mail takes the file.
    QGuiApplication::clipboard()->setMimeData(data.release());
  });
}

void MainWindow::ShowMemoList() {
  Guard([this] {
    // Made at its first showing: start-up shows only this window.
    if (!memo_list_) memo_list_ = std::make_unique<MemoListWindow>(*this);
    memo_list_->ShowList();
  });
}

void MainWindow::HandOver() {
  Guard([this] {
    std::unique_ptr<QMimeData> data = HandOverData();
    if (!data) return;
    // Not deleted here: the receiver asks for the data after the drop, when this call has
    // returned. The platform lets it go when its drop is over, the window at the latest.
    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
    drag->setPixmap(MainIcon().pixmap(32, 32));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
  });
}

std::unique_ptr<QMimeData> MainWindow::HandOverData() {
  const int slot = program_.state.ShownMemo();
  if (slot == 0) return {};
  return parlotine::HandOverData(program_.state, program_.boxes, {slot});
}

void MainWindow::OnProgressTick() {
  Guard([this] { ShowProgress(program_); });
}

void MainWindow::OnDeviceNotice(NotifyResult result, const std::optional<std::string>& failure) {
  Guard([&] { parlotine::OnDeviceNotice(program_, result, failure); });
}

void MainWindow::Activate() {
  Guard([this] { parlotine::Activate(program_); });
}

void MainWindow::SetDescriptionPanel(const std::string& text) {
  description_panel_->SetDescription(ShowText(text));
  description_panel_->setAccessibleName(
      tr("Description: %1").arg(description_panel_->Description()));
}
void MainWindow::SetDatePanel(const std::string& text) {
  const QString shown = ShowText(text);
  // A figure that only counts on keeps its fitted letters; another text starts afresh.
  if (shown.size() != date_panel_->text().size()) date_panel_->setFont(date_font_);
  date_panel_->setText(shown);
  FitInPlace(date_panel_);
  // The running figure changes a few times a second; a screen reader is told only what it stands
  // for, which changes once: while a recording runs, when it started; while a memo plays, the
  // memo's date.
  const ProgramState& state = program_.state;
  QString name;
  if (state.transport.IsRecording() && !state.recording_stamp.empty() &&
      text.rfind(state.recording_stamp, 0) == 0) {
    name = tr("Recording since %1").arg(ShowText(state.recording_stamp));
  } else {
    const std::string& date =
        state.transport.IsPlaying() && state.running_figure
            ? state.table.dates.at(static_cast<std::size_t>(state.current_slot))
            : text;
    name = date.empty() ? tr("Not recorded") : tr("Recorded %1").arg(ShowText(date));
  }
  if (name != date_panel_->accessibleName()) date_panel_->setAccessibleName(name);
}
void MainWindow::SetDateTip(const std::string& text) {
  date_panel_->setToolTip(ShowText(text));
}
void MainWindow::SetInputLevel(std::optional<double> level) {
  description_panel_->SetLevel(level);
}
void MainWindow::SetProgressTicking(bool on) {
  progress_wanted_ = on;
  FollowProgressTick();
}
void MainWindow::FollowProgressTick() {
  // Hidden in the tray or minimized, nobody sees the figures: no tick until the window is back,
  // when it shows them at once.
  const bool unseen = hidden_ || isMinimized();
  if (!progress_wanted_ || unseen) {
    progress_timer_->stop();
  } else if (!progress_timer_->isActive()) {
    progress_timer_->start();
    if (resumed_) OnProgressTick();
  }
  resumed_ = unseen;
}
void MainWindow::SetSlotLabel(const std::string& text) {
  slot_label_->setText(ShowText(text));
  slot_label_->setAccessibleName(tr("Slot %1").arg(slot_label_->text()));
}
// The buttons follow their actions, which follow the table.
void MainWindow::SetNextEnabled(bool enabled) {
  next_ = enabled;
  RefreshActions();
}
void MainWindow::SetPrevEnabled(bool enabled) {
  prev_ = enabled;
  RefreshActions();
}

void MainWindow::SetTransport(const TransportRow& row) {
  // A row without exit leaves it as it was.
  const std::optional<bool> exit = row_.exit;
  row_ = row;
  if (!row_.exit) row_.exit = exit;
  RefreshActions();
}

void MainWindow::RepaintNow() {
  repaint();
}

void MainWindow::CloseWindow() {
  close();
}

bool MainWindow::event(QEvent* event) {
  // Only the first activation counts: not the return from a dialog or from another program.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    bool handled = QWidget::event(event);
    Activate();
    return handled;
  }
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Hide || event->type() == QEvent::Show ||
      event->type() == QEvent::WindowStateChange) {
    hidden_ = event->type() == QEvent::Hide || (hidden_ && event->type() != QEvent::Show);
    FollowProgressTick();
  }
  return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (auto* button = qobject_cast<QToolButton*>(watched)) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Return presses the button that has the focus; every other key of the window's table
      // (Space too) runs as anywhere in the window.
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!key->isAutoRepeat()) button->click();
        return true;
      }
      if (RunKey(key)) return true;
    }
  }
  if (watched == description_panel_ && event->type() == QEvent::MouseButtonDblClick) {
    EditDescription();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A recording under way is kept rather than lost with the device; the command knows whether
  // one is.
  Guard([this] { StoreRecordingOnClose(program_); });
  event->accept();
  // The close box ends the program, wherever the window is: closed from the tray, hidden, it is
  // no last window closing for Qt's rule.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

}  // namespace parlotine
