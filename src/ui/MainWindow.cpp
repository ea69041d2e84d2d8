#include "ui/MainWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/HandOver.h"
#include "app/Hotkey.h"
#include "app/Navigation.h"
#include "app/Progress.h"
#include "app/Startup.h"
#include "app/Transport.h"
#include "platform/DesktopKeySource.h"
#include "platform/QtFolderOpener.h"
#include "platform/QtTray.h"
#include "platform/Text.h"
#include "store/Settings.h"
#include "ui/DescriptionPanel.h"
#include "ui/DialogLook.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/Icons.h"
#include "ui/MemoPrompt.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine {

namespace {

// A panel with a sunken edge that shows one line of text.
template <class Label = QLabel>
Label* SunkenPanel(QWidget* parent, const char* name, Qt::Alignment alignment, QRect place) {
  auto* panel = new Label(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setAlignment(alignment | Qt::AlignVCenter);
  panel->setIndent(2);
  // A description is text, even one that looks like markup.
  panel->setTextFormat(Qt::PlainText);
  panel->setGeometry(place);
  return panel;
}

// A separator drawn as a bevelled vertical line. Dragging it does nothing.
QFrame* Separator(QWidget* parent, const char* name, QRect place) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setLineWidth(1);
  line->setCursor(Qt::SplitHCursor);
  line->setGeometry(place);
  return line;
}

}  // namespace

MainWindow::MainWindow(Parts parts)
    : QWidget(nullptr),
      device_(std::move(parts.device)),
      program_{ProgramState{}, *this,       parts.boxes,
               *device_,       parts.clock, ProfileFile(std::move(parts.settings_path)),
               this,           &trash_},
      folder_opener_(parts.folder_opener ? std::move(parts.folder_opener)
                                         : std::make_unique<QtFolderOpener>()),
      keys_(std::move(parts.keys)) {
  start_minimized_ = parts.minimized;
  TellLateFolderFailures(*folder_opener_, program_.boxes);
  BuildLayout();
  // The device opens with the layout, before start-up; the program cannot go on without it.
  device_->SetFileName("");
  device_->Open();
  device_->SetOnNotify([this](NotifyResult result) { OnDeviceNotice(result); });
  Guard([this] { StartUp(program_); });
  WatchHotkey();
  // Once the window is up: a key source that knows at once that it cannot watch says so now.
  if (keys_hooked_)
    QMetaObject::invokeMethod(
        this, [this] { TellKeyProblem(); }, Qt::QueuedConnection);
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

KeySource& MainWindow::Keys() {
  if (!keys_) keys_ = MakeDesktopKeySource();
  return *keys_;
}

Hotkey& MainWindow::Toggler() {
  if (!hotkey_) {
    // The commands themselves run, so that their failures reach the caller's guard.
    hotkey_ = std::make_unique<Hotkey>(Hotkey::Parts{program_.state, tray_->tray(),
                                                     [this] { parlotine::Record(program_); },
                                                     [this] { parlotine::Stop(program_); }});
  }
  return *hotkey_;
}

void MainWindow::WatchHotkey() {
  // No key source without a hotkey: nothing is opened, nothing wakes the program.
  if (program_.state.hotkey == FunctionKey::kNone && !keys_hooked_) return;
  if (!keys_hooked_) {
    // The key source tells each press as it comes.
    keys_hooked_ = true;
    Keys().OnPress([this] { OnHotkeyPress(); });
    Keys().OnProblem([this] { TellKeyProblem(); });
  }
  Keys().Watch(program_.state.hotkey);
}

void MainWindow::TellKeyProblem() {
  if (key_problem_told_ || program_.state.hotkey == FunctionKey::kNone) return;
  const std::string problem = KeyProblem();
  if (problem.empty()) return;
  key_problem_told_ = true;
  Guard(
      [&] { program_.boxes.Information(HotkeyProblemText(program_.state.hotkey_name, problem)); });
}

template <class Handler>
void MainWindow::Guard(Handler&& handler) {
  Guarded(program_.boxes, std::forward<Handler>(handler));
}

void MainWindow::BuildLayout() {
  setObjectName(QStringLiteral("main_window"));
  setWindowTitle(QStringLiteral("Parlotine V1.20"));
  // A fixed single border with minimize and close; no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(469, 94);
  move(211, 144);
  setWindowIcon(MainIcon());
  // One look for every window: "MS Sans Serif" at 11 pixels, or the nearest sans-serif.
  setFont(DialogFont(11));
  QPalette black = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    black.setColor(group, QPalette::WindowText, Qt::black);
    black.setColor(group, QPalette::ButtonText, Qt::black);
  }
  setPalette(black);

  button_bar_ = new QFrame(this);
  button_bar_->setObjectName(QStringLiteral("button_bar"));
  button_bar_->setGeometry(0, 0, 469, 56);

  play_button_ = FlatButton(button_bar_, "play_button", tr("play"), tr("Play"), {3, 4, 48, 45});
  play_button_->setIcon(PlayIcon());
  pause_button_ =
      FlatButton(button_bar_, "pause_button", tr("pause"), tr("Pause"), {54, 4, 48, 45});
  pause_button_->setIcon(PauseIcon());
  stop_button_ = FlatButton(button_bar_, "stop_button", tr("stop"), tr("Stop"), {104, 4, 48, 45});
  stop_button_->setIcon(StopIcon());
  record_button_ =
      FlatButton(button_bar_, "record_button", tr("record"), tr("Record"), {154, 4, 48, 45});
  record_button_->setIcon(RecordIcon());
  exit_button_ = FlatButton(button_bar_, "exit_button", tr("exit"), tr("Exit"), {204, 4, 48, 45});
  exit_button_->setIcon(ExitIcon());
  erase_button_ =
      FlatButton(button_bar_, "erase_button", tr("erase"), tr("Erase"), {254, 4, 48, 45});
  erase_button_->setIcon(EraseIcon());
  left_separator_ = Separator(button_bar_, "left_separator", {306, -1, 2, 55});
  next_button_ =
      FlatButton(button_bar_, "next_button", tr("next"), tr("Next slot"), {314, 4, 30, 45});
  next_button_->setIcon(NextIcon());

  slot_label_ = new QLabel(QStringLiteral("01"), button_bar_);
  slot_label_->setObjectName(QStringLiteral("slot_label"));
  slot_label_->setFont(DialogFont(19, /*bold=*/true));
  slot_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  slot_label_->setGeometry(348, 20, 23, 24);
  // Two digits in a desktop font wider than the designed one would lose their edges.
  FitInPlace(slot_label_);

  prev_button_ =
      FlatButton(button_bar_, "prev_button", tr("prev"), tr("Previous slot"), {383, 4, 30, 45});
  prev_button_->setIcon(PrevIcon());
  right_separator_ = Separator(button_bar_, "right_separator", {420, 0, 2, 53});
  setup_button_ =
      FlatButton(button_bar_, "setup_button", tr("setup"), tr("Setup"), {424, 4, 41, 45});
  setup_button_->setIcon(SetupIcon());

  info_bar_ = new QFrame(this);
  info_bar_->setObjectName(QStringLiteral("info_bar"));
  info_bar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  info_bar_->setLineWidth(1);
  info_bar_->setGeometry(-1, 56, 470, 38);

  description_panel_ =
      SunkenPanel<DescriptionPanel>(info_bar_, "description_panel", Qt::AlignLeft, {4, 5, 249, 27});
  description_panel_->installEventFilter(this);
  connect(description_panel_, &DescriptionPanel::DragStarted, this, &MainWindow::HandOver);
  find_button_ = FlatButton(info_bar_, "find_button", tr("find"), tr("Find"), {256, 4, 53, 29});
  find_button_->setIcon(FindIcon());
  find_button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FitCaption(find_button_);
  date_panel_ = SunkenPanel(info_bar_, "date_panel", Qt::AlignHCenter, {312, 5, 153, 27});
  date_font_ = date_panel_->font();
  GiveTips();

  // Not drawn: it carries what a screen reader should say when the state changes.
  status_label_ = new QLabel(this);
  status_label_->setObjectName(QStringLiteral("status_label"));
  status_label_->setGeometry(0, 0, 0, 0);
  status_label_->setAccessibleName(QStringLiteral(" "));

  connect(play_button_, &QToolButton::clicked, this, &MainWindow::Play);
  connect(pause_button_, &QToolButton::clicked, this, &MainWindow::Pause);
  connect(stop_button_, &QToolButton::clicked, this, &MainWindow::Stop);
  connect(record_button_, &QToolButton::clicked, this, &MainWindow::Record);
  connect(exit_button_, &QToolButton::clicked, this, &MainWindow::Exit);
  connect(erase_button_, &QToolButton::clicked, this, &MainWindow::Erase);
  connect(next_button_, &QToolButton::clicked, this, &MainWindow::NextSlot);
  connect(prev_button_, &QToolButton::clicked, this, &MainWindow::PreviousSlot);
  connect(find_button_, &QToolButton::clicked, this, &MainWindow::Search);
  connect(setup_button_, &QToolButton::clicked, this, &MainWindow::ChooseHotkey);

  // The menu's entries run the commands themselves, as the buttons' handlers do.
  tray_ = std::make_unique<QtTray>(
      *this, program_.boxes, MainIcon(), RecordingIcon(),
      Tray::Commands{[this] { parlotine::Record(program_); }, [this] { parlotine::Stop(program_); },
                     [this] { OpenMemoFolder(program_.state.data_dir, *folder_opener_); },
                     [this] { parlotine::Exit(program_); }});

  progress_timer_ = new QTimer(this);
  progress_timer_->setObjectName(QStringLiteral("progress_timer"));
  progress_timer_->setInterval(250);
  connect(progress_timer_, &QTimer::timeout, this, &MainWindow::OnProgressTick);
}

QToolButton* MainWindow::FlatButton(QWidget* parent, const char* name, const QString& caption,
                                    const QString& spoken, QRect place) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  // The caption is a short word under a picture; a screen reader says what the button does.
  button->setAccessibleName(spoken);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(place);
  FitCaption(button);
  return button;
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
  Guard([this] {
    const SlotTable before = program_.state.table;
    parlotine::Erase(program_);
    if (program_.state.table.descriptions != before.descriptions) Announce(tr("Memo erased"));
  });
}

void MainWindow::Announce(const QString& text) {
  // Qt 6.4 has no announcement event: a name change of the status object is what screen readers
  // are told, and the alert marks it as one to speak at once.
  status_label_->setAccessibleName(text);
  QAccessibleEvent changed(status_label_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent alert(status_label_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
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
          program_, [this] { return KeyProblem(); }, this);
    }
    setup_dialog_->exec();
    WatchHotkey();
  });
}

void MainWindow::EditDescription() {
  Guard([this] {
    if (!edit_dialog_) edit_dialog_ = std::make_unique<EditDescriptionDialog>(program_, this);
    edit_dialog_->exec();
    DescriptionEdited(program_);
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
  const ProgramState& state = program_.state;
  const int slot = state.current_slot;
  // The panel shows "Untitled recording", or an empty slot: there is nothing to hand over.
  const bool shows_recording = state.recording && state.recording_started && state.running_figure;
  if (shows_recording || slot < 1 || slot > kSlotCount || state.table.IsEmpty(slot)) return {};
  const std::string copy = HandOverCopy(state, slot, HandOverDir());
  auto data = std::make_unique<QMimeData>();
  data->setUrls({QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(copy)))});
  return data;
}

void MainWindow::OnProgressTick() {
  Guard([this] { ShowProgress(program_); });
}

void MainWindow::OnDeviceNotice(NotifyResult result) {
  Guard([this, result] { parlotine::OnDeviceNotice(program_, result); });
}

void MainWindow::Activate() {
  Guard([this] { parlotine::Activate(program_); });
}

void MainWindow::OnHotkeyPress() {
  Guard([this] { Toggler().Press(); });
}

void MainWindow::ToggleRecording() {
  Guard([this] { Toggler().Toggle(); });
}

void MainWindow::ShowFromAnywhere() {
  // The tray's own way back: the window comes back shown and active, and the icon goes.
  Guard([this] { tray_->tray().Restored(); });
}

void MainWindow::ShowAtStart() {
  // In the tray the window waits, not shown, until a click on the icon shows it.
  if (start_minimized_ && tray_->StartInTray()) return;
  // Window managers map a new window normal whatever its first state says (openbox does): it
  // is shown, then minimized once it is on the screen, as the user would.
  minimize_when_painted_ = start_minimized_;
  show();
}

std::string MainWindow::KeyProblem() {
  return Keys().WhyUnavailable();
}

void MainWindow::SetRecordingLook(bool recording) {
  tray_->tray().ShowRecording(recording);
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
  date_panel_->setAccessibleName(text.empty() ? tr("Not recorded") : tr("Recorded %1").arg(shown));
}
void MainWindow::SetDateTip(const std::string& text) {
  date_panel_->setToolTip(ShowText(text));
}
void MainWindow::SetInputLevel(std::optional<double> level) {
  description_panel_->SetLevel(level);
}
void MainWindow::SetProgressTicking(bool on) {
  if (!on) {
    progress_timer_->stop();
  } else if (!progress_timer_->isActive()) {
    progress_timer_->start();
  }
}
void MainWindow::SetSlotLabel(const std::string& text) {
  slot_label_->setText(ShowText(text));
  slot_label_->setAccessibleName(tr("Slot %1").arg(slot_label_->text()));
}
std::string MainWindow::SlotLabel() const {
  return StoreText(slot_label_->text());
}
void MainWindow::SetNextEnabled(bool enabled) {
  next_button_->setEnabled(enabled);
}
void MainWindow::SetPrevEnabled(bool enabled) {
  prev_button_->setEnabled(enabled);
}

void MainWindow::SetTransport(const TransportRow& row) {
  // The row tells a recording's start and end: only the recording row enables stop and not record.
  const bool recording_row = row.stop && !row.record && !row.pause;
  const bool was_recording_row =
      stop_button_->isEnabled() && !record_button_->isEnabled() && !pause_button_->isEnabled();
  if (recording_row && !was_recording_row) Announce(tr("Recording started"));
  if (was_recording_row && !recording_row) Announce(tr("Recording stopped"));
  play_button_->setEnabled(row.play);
  pause_button_->setEnabled(row.pause);
  stop_button_->setEnabled(row.stop);
  record_button_->setEnabled(row.record);
  if (row.exit) exit_button_->setEnabled(*row.exit);
  tray_->tray().ShowTransport(row);
}

void MainWindow::RepaintNow() {
  repaint();
}

void MainWindow::CloseWindow() {
  close();
}

bool MainWindow::event(QEvent* event) {
  // Painted means mapped: the window manager now takes a minimize.
  if (event->type() == QEvent::Paint && minimize_when_painted_) {
    minimize_when_painted_ = false;
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() | Qt::WindowMinimized); },
        Qt::QueuedConnection);
  }
  // Only the first activation counts: not the return from a dialog or from another program.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    bool handled = QWidget::event(event);
    Activate();
    return handled;
  }
  return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == description_panel_ && event->type() == QEvent::MouseButtonDblClick) {
    EditDescription();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::EndSession() {
  Guard([this] { StoreRecordingOnClose(program_); });
  // Every event loop returns, the modal ones first, so a command waiting in a dialog finishes.
  QCoreApplication::exit(0);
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
