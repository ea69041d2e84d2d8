/*
 * Puts up the main window and passes its clicks, timer ticks and device notifications to command
 * functions that share one Program. The constructor builds the widgets, the tray icon and the
 * hotkey poller, then opens the media device, then runs start-up. Commands answer through the
 * MainFace setters, which write straight to the widgets. Command calls go through Guard, so an
 * exception ends at the error box instead of escaping into Qt's event loop. The dialogs arrive
 * later, through SetDialogs. On closing, a recording may still be stored, because the device stays
 * open until the destructor.
 */
#include "ui/TForm1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Startup.h"
#include "audio/Transport.h"
#include "store/Erase.h"
#include "tray/HotkeyPoller.h"
#include "tray/QtAppPlatform.h"
#include "tray/QtNotifyShell.h"
#include "tray/TrayIcon.h"
#include "tray/TrayImages.h"
#include "tray/X11KeyState.h"
#include "ui/DialogLook.h"
#include "ui/Icons.h"
#include "ui/TForm2.h"
#include "ui/TForm4.h"
#include "ui/TForm5.h"
#include "ui/TForm6.h"
#include "ui/Text.h"

namespace parlotine {

namespace {

// A panel with a sunken edge that shows one line of text.
QLabel* SunkenPanel(QWidget* parent, const char* name, Qt::Alignment alignment, QRect place) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setAlignment(alignment | Qt::AlignVCenter);
  panel->setIndent(2);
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

TForm1::TForm1(Parts parts)
    : QWidget(nullptr),
      device_(std::move(parts.device)),
      program_{ProgramState{}, *this,       parts.boxes,
               *device_,       parts.clock, ProfileFile(std::move(parts.settingsPath)),
               nullptr},
      keys_(parts.keys ? std::move(parts.keys) : std::make_unique<X11KeyState>()) {
  // The layout must exist before any command runs: the MainFace setters use the label, button and
  // tray icon pointers without checking them for null.
  BuildLayout();
  // The device opens with the layout, before start-up; the program cannot go on without it.
  device_->SetFileName("");
  device_->Open();
  device_->SetOnNotify([this](NotifyResult result) { MediaPlayer1Notify(result); });
  Guard([this] { FormCreate(program_); });
}

// The timer is stopped and the notify handler removed before the device closes, so a notification
// raised by closing cannot start a command on a window that is being destroyed.
TForm1::~TForm1() {
  Timer1->stop();
  // The device goes with the window: a recording still running is dropped, a playback stops.
  device_->SetOnNotify({});
  device_->Close();
}

// Until this runs the dialog pointers and the prompt are null, and find and setup do nothing. Only
// plain pointers are kept, so the dialogs must stay alive for as long as the window can open them.
void TForm1::SetDialogs(TForm2* form2, TForm4* form4, TForm5* form5, TForm6* form6) {
  Form2 = form2;
  program_.prompt = form2;
  Form4 = form4;
  Form5 = form5;
  Form6 = form6;
}

// Needs program_ to be constructed, since failures are reported through its message boxes.
template <class Handler>
void TForm1::Guard(Handler&& handler) {
  Guarded(program_.boxes, std::forward<Handler>(handler));
}

void TForm1::BuildLayout() {
  setObjectName(QStringLiteral("Form1"));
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
  // The Disabled group is left out, so disabled buttons keep the greyed text that sets them apart.
  QPalette black = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    black.setColor(group, QPalette::WindowText, Qt::black);
    black.setColor(group, QPalette::ButtonText, Qt::black);
  }
  setPalette(black);

  // Widgets made with a parent are deleted by Qt together with that parent; the raw pointers kept
  // here need no delete.
  CoolBar1 = new QFrame(this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  CoolBar1->setGeometry(0, 0, 469, 56);

  BitBtn2 = FlatButton(CoolBar1, "BitBtn2", "play", {3, 4, 48, 45});
  BitBtn2->setIcon(PlayIcon());
  BitBtn3 = FlatButton(CoolBar1, "BitBtn3", "pause", {54, 4, 48, 45});
  BitBtn3->setIcon(PauseIcon());
  bitBtn4 = FlatButton(CoolBar1, "bitBtn4", "stop", {104, 4, 48, 45});
  bitBtn4->setIcon(StopIcon());
  bitBtn5 = FlatButton(CoolBar1, "bitBtn5", "record", {154, 4, 48, 45});
  bitBtn5->setIcon(RecordIcon());
  bitBtn6 = FlatButton(CoolBar1, "bitBtn6", "exit", {204, 4, 48, 45});
  bitBtn6->setIcon(ExitIcon());
  bitBtn1 = FlatButton(CoolBar1, "bitBtn1", "erase", {254, 4, 48, 45});
  bitBtn1->setIcon(EraseIcon());
  splitter1 = Separator(CoolBar1, "splitter1", {306, -1, 2, 55});
  bitBtn7 = FlatButton(CoolBar1, "bitBtn7", "next", {314, 4, 30, 45});
  bitBtn7->setIcon(NextIcon());

  Label1 = new QLabel(QStringLiteral("01"), CoolBar1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(DialogFont(19, /*bold=*/true));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setGeometry(348, 20, 23, 24);
  // Two digits in a desktop font wider than the designed one would lose their edges.
  FitInPlace(Label1);

  bitBtn8 = FlatButton(CoolBar1, "bitBtn8", "prev", {383, 4, 30, 45});
  bitBtn8->setIcon(PrevIcon());
  Splitter2 = Separator(CoolBar1, "Splitter2", {420, 0, 2, 53});
  SpeedButton2 = FlatButton(CoolBar1, "SpeedButton2", "setup", {424, 4, 41, 45});
  SpeedButton2->setIcon(SetupIcon());

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setLineWidth(1);
  // Top 56 plus height 38 gives 94, the fixed window height. Starting at -1 with width 470 ends at
  // 469, the window width, and leaves the left bevel line outside the window.
  Panel2->setGeometry(-1, 56, 470, 38);

  Panel4 = SunkenPanel(Panel2, "Panel4", Qt::AlignLeft, {4, 5, 249, 27});
  // QLabel has no double-click signal, so eventFilter watches the panel for one.
  Panel4->installEventFilter(this);
  SpeedButton1 = FlatButton(Panel2, "SpeedButton1", "find", {256, 4, 53, 29});
  SpeedButton1->setIcon(FindIcon());
  SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Panel3 = SunkenPanel(Panel2, "Panel3", Qt::AlignHCenter, {312, 5, 153, 27});

  connect(BitBtn2, &QToolButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn3, &QToolButton::clicked, this, &TForm1::BitBtn3Click);
  connect(bitBtn4, &QToolButton::clicked, this, &TForm1::BitBtn4Click);
  connect(bitBtn5, &QToolButton::clicked, this, &TForm1::BitBtn5Click);
  connect(bitBtn6, &QToolButton::clicked, this, &TForm1::BitBtn6Click);
  connect(bitBtn1, &QToolButton::clicked, this, &TForm1::BitBtn1Click);
  connect(bitBtn7, &QToolButton::clicked, this, &TForm1::BitBtn7Click);
  connect(bitBtn8, &QToolButton::clicked, this, &TForm1::BitBtn8Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);

  // The images are registered under their ids before looks_ and the tray icon refer to them by id.
  SetTrayImage(kMainImage, MainIcon());
  SetTrayImage(kRecordingImage, RecordingIcon());
  looks_ = TrayLooks{TIcon(kRecordingImage), TIcon(kMainImage)};
  platform_ = std::make_unique<QtAppPlatform>(*this, program_.boxes);
  shell_ = std::make_unique<QtNotifyShell>(program_.boxes);
  TrayIcon1 = std::make_unique<TTrayIcon>(*platform_, *shell_);
  TrayIcon1->OnClick = [this](TTrayIcon&) { TrayIcon1Click(); };
  // Guarded on its own, so that a failure to show the icon does not keep the poller and the timer
  // below from being made.
  Guard([this] { TrayIcon1->SetActive(true); });

  // The poller runs the commands themselves: their failures end the tick and reach its guard.
  poller_ = std::make_unique<HotkeyPoller>(HotkeyPoller::Parts{
      program_.state, *keys_, *TrayIcon1, looks_, [this] { parlotine::BitBtn5Click(program_); },
      [this] { parlotine::BitBtn4Click(program_); }});
  // The interval is in milliseconds, so the poller runs about four times a second. The timer
  // starts last because Timer1Timer uses poller_ without a null check.
  Timer1 = new QTimer(this);
  Timer1->setInterval(250);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1->start();
}

QToolButton* TForm1::FlatButton(QWidget* parent, const char* name, const char* caption,
                                QRect place) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // A click leaves the keyboard focus where it was, and Tab does not stop at these buttons.
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(place);
  return button;
}

// The parlotine:: qualifier is needed here and in the handlers below: inside the class the plain
// name finds the member, which takes no argument and hides the free function.
void TForm1::BitBtn2Click() {
  Guard([this] { parlotine::BitBtn2Click(program_); });
}
void TForm1::BitBtn3Click() {
  Guard([this] { parlotine::BitBtn3Click(program_); });
}
void TForm1::BitBtn4Click() {
  Guard([this] { parlotine::BitBtn4Click(program_); });
}
void TForm1::BitBtn5Click() {
  Guard([this] { parlotine::BitBtn5Click(program_); });
}
void TForm1::BitBtn6Click() {
  Guard([this] { parlotine::BitBtn6Click(program_); });
}
void TForm1::BitBtn1Click() {
  Guard([this] { parlotine::BitBtn1Click(program_); });
}
void TForm1::BitBtn7Click() {
  Guard([this] { parlotine::BitBtn7Click(program_); });
}
void TForm1::BitBtn8Click() {
  Guard([this] { parlotine::BitBtn8Click(program_); });
}

void TForm1::SpeedButton1Click() {
  Guard([this] {
    // exec runs its own event loop until the dialog closes, so Timer1 keeps ticking and the hotkey
    // is still polled meanwhile.
    if (Form5 != nullptr) Form5->exec();
  });
}

void TForm1::SpeedButton2Click() {
  Guard([this] {
    if (Form6 != nullptr) Form6->exec();
  });
}

void TForm1::Panel4DblClick() {
  Guard([this] {
    if (Form4 != nullptr) Form4->exec();
    // Runs however the dialog was closed, since the result of exec is not looked at, and also when
    // there is no dialog.
    Panel4DblClickDone(program_);
  });
}

void TForm1::MediaPlayer1Notify(NotifyResult result) {
  Guard([this, result] { parlotine::MediaPlayer1Notify(program_, result); });
}

void TForm1::FormActivate() {
  Guard([this] { parlotine::FormActivate(program_); });
}

void TForm1::Timer1Timer() {
  // A failure ends this tick only; the timer goes on and the next tick polls again.
  Guard([this] { poller_->Timer1Timer(); });
}

void TForm1::TrayIcon1Click() {
  platform_->Restore();
  // Clears the minimized bit alone, so other state bits are kept.
  setWindowState(windowState() & ~Qt::WindowMinimized);
}

std::string TForm1::KeyStateProblem() const {
  return keys_->Available() ? std::string() : keys_->WhyUnavailable();
}

void TForm1::SetRecordingLook(bool recording) {
  ShowRecordingLook(*TrayIcon1, recording, looks_);
}

void TForm1::SetDescriptionPanel(const std::string& text) {
  Panel4->setText(ShowText(text));
}
void TForm1::SetDatePanel(const std::string& text) {
  Panel3->setText(ShowText(text));
}
void TForm1::SetSlotLabel(const std::string& text) {
  Label1->setText(ShowText(text));
}
// The label is the only place in this class where the slot text is kept. Other code reads it back
// from here, as the edit dialog does to choose its slot, so a change to what the label shows also
// changes what they work on.
std::string TForm1::SlotLabel() const {
  return StoreText(Label1->text());
}
void TForm1::SetNextEnabled(bool enabled) {
  bitBtn7->setEnabled(enabled);
}
void TForm1::SetPrevEnabled(bool enabled) {
  bitBtn8->setEnabled(enabled);
}

void TForm1::SetTransport(const TransportRow& row) {
  BitBtn2->setEnabled(row.play);
  BitBtn3->setEnabled(row.pause);
  bitBtn4->setEnabled(row.stop);
  bitBtn5->setEnabled(row.record);
  // exit is optional: when the row gives no value, the exit button keeps the state it has. The
  // other four are set every time.
  if (row.exit) bitBtn6->setEnabled(*row.exit);
}

void TForm1::RepaintNow() {
  // repaint draws at once, where update would wait for the event loop, so a change shows even
  // while a command is still running.
  repaint();
}

void TForm1::CloseWindow() {
  // Set before close, which runs closeEvent before it returns. Closing from the title bar does not
  // come through here and leaves the flag false.
  exitConfirmed_ = true;
  close();
}

bool TForm1::event(QEvent* event) {
  // Only the first activation counts: not the return from a dialog or from another program.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // Set before FormActivate runs: if that opens a message box, the activation that follows its
    // closing must not run it a second time.
    activated_ = true;
    bool handled = QWidget::event(event);
    FormActivate();
    return handled;
  }
  return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel4 && event->type() == QEvent::MouseButtonDblClick) {
    Panel4DblClick();
    // Returning true consumes the double-click, so the label does not handle it as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A recording under way is kept rather than lost with the device; the command knows whether
  // one is.
  Guard([this] { StoreRecordingOnClose(program_); });
  // Reached even when storing failed, because Guard has already dealt with the exception: a failed
  // save does not keep the window open.
  event->accept();
}

}  // namespace parlotine
