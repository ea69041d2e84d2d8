// The main window's layout: its panels, buttons and separators, placed as they always were.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "ui/Announcer.h"
#include "ui/AskedTexts.h"
#include "ui/DescriptionPanel.h"
#include "ui/DialogLook.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/SlotNumber.h"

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

  asked_ = new AskedTexts(this);
  button_bar_ = new QFrame(this);
  button_bar_->setObjectName(QStringLiteral("button_bar"));
  button_bar_->setGeometry(0, 0, 469, 56);

  play_button_ =
      FlatButton(button_bar_, "play_button", tr("play"), QT_TR_NOOP("Play"), {3, 4, 48, 45});
  play_button_->setIcon(PlayIcon());
  pause_button_ =
      FlatButton(button_bar_, "pause_button", tr("pause"), QT_TR_NOOP("Pause"), {54, 4, 48, 45});
  pause_button_->setIcon(PauseIcon());
  stop_button_ =
      FlatButton(button_bar_, "stop_button", tr("stop"), QT_TR_NOOP("Stop"), {104, 4, 48, 45});
  stop_button_->setIcon(StopIcon());
  record_button_ = FlatButton(button_bar_, "record_button", tr("record"), QT_TR_NOOP("Record"),
                              {154, 4, 48, 45});
  record_button_->setIcon(RecordIcon());
  exit_button_ =
      FlatButton(button_bar_, "exit_button", tr("exit"), QT_TR_NOOP("Exit"), {204, 4, 48, 45});
  exit_button_->setIcon(ExitIcon());
  erase_button_ =
      FlatButton(button_bar_, "erase_button", tr("erase"), QT_TR_NOOP("Erase"), {254, 4, 48, 45});
  erase_button_->setIcon(EraseIcon());
  left_separator_ = Separator(button_bar_, "left_separator", {306, -1, 2, 55});
  next_button_ =
      FlatButton(button_bar_, "next_button", tr("next"), QT_TR_NOOP("Next slot"), {314, 4, 30, 45});
  next_button_->setIcon(NextIcon());

  auto* slot_number = new SlotNumber(button_bar_);
  slot_number->setText(QStringLiteral("01"));
  connect(slot_number, &SlotNumber::Clicked, this, &MainWindow::ShowMemoList);
  slot_label_ = slot_number;
  slot_label_->setObjectName(QStringLiteral("slot_label"));
  slot_label_->setFont(DialogFont(19, /*bold=*/true));
  slot_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  slot_label_->setGeometry(348, 20, 23, 24);
  // Two digits in a desktop font wider than MS Sans Serif would lose their edges.
  FitInPlace(slot_label_);

  prev_button_ = FlatButton(button_bar_, "prev_button", tr("prev"), QT_TR_NOOP("Previous slot"),
                            {383, 4, 30, 45});
  prev_button_->setIcon(PrevIcon());
  right_separator_ = Separator(button_bar_, "right_separator", {420, 0, 2, 53});
  setup_button_ =
      FlatButton(button_bar_, "setup_button", tr("setup"), QT_TR_NOOP("Setup"), {424, 4, 41, 45});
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
  find_button_ =
      FlatButton(info_bar_, "find_button", tr("find"), QT_TR_NOOP("Find"), {256, 4, 53, 29});
  find_button_->setIcon(FindIcon());
  find_button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FitCaption(find_button_);
  date_panel_ = SunkenPanel(info_bar_, "date_panel", Qt::AlignHCenter, {312, 5, 153, 27});
  date_font_ = date_panel_->font();
  // Tab and Shift+Tab go through the buttons in the order they are seen.
  QWidget* previous = nullptr;
  for (QWidget* button : std::initializer_list<QWidget*>{
           play_button_, pause_button_, stop_button_, record_button_, exit_button_, erase_button_,
           next_button_, prev_button_, setup_button_, find_button_}) {
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  MakeActions();

  // Not drawn: it has a screen reader say what changes.
  announcer_ = std::make_unique<Announcer>(program_, this);

  progress_timer_ = new QTimer(this);
  progress_timer_->setObjectName(QStringLiteral("progress_timer"));
  progress_timer_->setInterval(250);
  connect(progress_timer_, &QTimer::timeout, this, &MainWindow::OnProgressTick);
}

QToolButton* MainWindow::FlatButton(QWidget* parent, const char* name, const QString& caption,
                                    const char* spoken, QRect place) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  // The caption is a short word under a picture; a screen reader says what the button does.
  asked_->Add(button, [spoken] { return AskedTexts::Texts{.name = tr(spoken)}; });
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Tab reaches it, with the style's focus frame; a click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  button->setIconSize(QSize(16, 16));
  button->setGeometry(place);
  FitCaption(button);
  return button;
}

}  // namespace parlotine
