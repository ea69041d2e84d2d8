#include "platform/QtTray.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include "app/ErrorBox.h"
#include "platform/Text.h"

namespace parlotine {

namespace {

// Qt never reports a native Wayland window as minimized.
bool PlatformShowsMinimize() {
  return QGuiApplication::platformName() != QStringLiteral("wayland");
}

}  // namespace

QtTray::QtTray(QWidget& window, MessageBoxes& boxes, const QIcon& normal, const QIcon& recording,
               Tray::Commands commands, std::optional<bool> minimize_seen)
    : window_(window),
      boxes_(boxes),
      normal_(normal),
      recording_(recording),
      minimize_seen_(minimize_seen.value_or(PlatformShowsMinimize())),
      minimized_((window.windowState() & Qt::WindowMinimized) != 0),
      presence_([this] { PresenceChanged(); }),
      tray_(*this, *this, std::move(commands)) {
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, [this] { tray_.Tick(); });
  if (QtTray::Available()) MakeIcon();
  window_.installEventFilter(this);
  Guarded(boxes_, [this] { tray_.Start(); });
}

QtTray::~QtTray() {
  window_.removeEventFilter(this);
}

bool QtTray::StartInTray() {
  minimized_ = true;
  Guarded(boxes_, [this] { tray_.Start(); });
  if (!shown_) minimized_ = false;
  return shown_;
}

void QtTray::MakeIcon() {
  on_status_notifier_ = presence_.StatusNotifierHost();
  icon_ = std::make_unique<QSystemTrayIcon>(look_ == TrayLook::kRecording ? recording_ : normal_);
  icon_->setToolTip(tip_);
  icon_->setContextMenu(&menu_);
  connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTray::Activated);
  icon_->installEventFilter(this);
}

void QtTray::PresenceChanged() {
  if (!icon_ && Available()) MakeIcon();
  Guarded(boxes_, [this] { tray_.AvailabilityChanged(); });
}

bool QtTray::Available() const {
  // Before the icon is made either kind will do; after, only the kind Qt chose for it.
  if (!icon_) return presence_.StatusNotifierHost() || presence_.XEmbedTray();
  return on_status_notifier_ ? presence_.StatusNotifierHost() : presence_.XEmbedTray();
}

bool QtTray::Show() {
  // The one icon is there already, or there is no notification area (left) to put it in.
  if (shown_ || !icon_ || !Available()) return false;
  icon_->show();
  shown_ = true;
  return true;
}

void QtTray::Hide() {
  if (!shown_) return;
  icon_->hide();
  shown_ = false;
}

void QtTray::SetTip(const std::string& tip) {
  tip_ = ShowText(tip);
  if (icon_) icon_->setToolTip(tip_);
}

void QtTray::SetLook(TrayLook look) {
  look_ = look;
  if (icon_) icon_->setIcon(look == TrayLook::kRecording ? recording_ : normal_);
}

void QtTray::SetMenu(const std::vector<TrayMenuEntry>& entries) {
  // The entries are changed in place: a menu open on the desktop (over D-Bus) keeps its items.
  while (actions_.size() > entries.size()) {
    delete actions_.back();
    actions_.pop_back();
  }
  while (actions_.size() < entries.size()) {
    QAction* action = menu_.addAction(QString());
    connect(action, &QAction::triggered, this, [this, action] {
      const auto command = static_cast<TrayCommand>(action->data().toInt());
      // Run once the menu has closed: a command may open a dialog or end the program.
      QMetaObject::invokeMethod(
          this, [this, command] { Guarded(boxes_, [&] { tray_.Chosen(command); }); },
          Qt::QueuedConnection);
    });
    actions_.push_back(action);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    actions_[i]->setText(ShowText(entries[i].text));
    actions_[i]->setEnabled(entries[i].enabled);
    actions_[i]->setData(static_cast<int>(entries[i].command));
  }
}

void QtTray::SetTicking(bool on) {
  // A StatusNotifier host shows the tip it was last sent, so the running length is sent each
  // second. An XEmbed icon's tip is Qt's own, shown when the pointer rests on the icon: it is
  // brought up to date then, and nothing wakes the program for it meanwhile.
  if (on && on_status_notifier_) {
    tick_.start();
  } else {
    tick_.stop();
  }
}

std::string QtTray::Title() const {
  return QCoreApplication::applicationName().toUtf8().toStdString();
}

void QtTray::HideFromTaskbar() {
  // A dialog or box open over the window goes with it (hiding it would end its modal loop), and
  // comes back on top with it.
  open_over_.clear();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &window_ && top->isVisible() && top->windowModality() != Qt::NonModal)
      open_over_.emplace_back(top);
  }
  window_.hide();
}

void QtTray::Restore() {
  // Before the window changes state, so that the change is not taken for a restore of its own.
  minimized_ = false;
  // On Wayland no request undoes a minimize, and the compositor never says that it minimized the
  // window: asked back while none of its dialogs waits, a window that is not the active one is
  // mapped anew, which brings it back on every desktop. A state change that Qt reports is no
  // request to bring it back.
  if (!PlatformShowsMinimize() && !following_state_ && window_.isVisible() &&
      !window_.isActiveWindow() && !QApplication::activeModalWidget()) {
    window_.hide();
  }
  window_.showNormal();
  window_.raise();
  window_.activateWindow();
  for (const QPointer<QWidget>& over : open_over_) {
    if (!over) continue;  // closed meanwhile
    over->showNormal();
    over->raise();
    over->activateWindow();
  }
  open_over_.clear();
}

void QtTray::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (!shown_) return;
  TrayClick click;
  switch (reason) {
    // Qt reports a left click once per press, and a double-click after the click of its first
    // press.
    case QSystemTrayIcon::Trigger:
      click = TrayClick::kLeft;
      break;
    case QSystemTrayIcon::DoubleClick:
      click = TrayClick::kDouble;
      break;
    case QSystemTrayIcon::Context:
      click = TrayClick::kRight;
      // An XEmbed icon opens its menu itself. A StatusNotifier host that draws the menu never
      // asks for one; one that draws none (swaybar) asks for it with ContextMenu, which Qt
      // passes on as this and nothing more: the menu opens here then, at the pointer.
      if (on_status_notifier_ && !menu_.isVisible()) menu_.popup(QCursor::pos());
      break;
    case QSystemTrayIcon::MiddleClick:
      click = TrayClick::kMiddle;
      break;
    default:
      return;
  }
  Guarded(boxes_, [&] { tray_.Clicked(click); });
}

bool QtTray::eventFilter(QObject* watched, QEvent* event) {
  // Qt asks the icon before it shows the tip of an XEmbed icon.
  if (watched == icon_.get() && event->type() == QEvent::ToolTip) {
    Guarded(boxes_, [this] { tray_.Tick(); });
    return false;
  }
  // A hidden window's state says nothing: taking it out of the taskbar is no restore.
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isVisible()) {
    const bool minimized_now = (window_.windowState() & Qt::WindowMinimized) != 0;
    if (minimized_now != minimized_) {
      minimized_ = minimized_now;
      // Handled once the state change is through; a later change may have undone it by then.
      QMetaObject::invokeMethod(
          this,
          [this, minimized_now] {
            if (minimized_ != minimized_now) return;
            following_state_ = true;
            Guarded(boxes_, [&] { minimized_now ? tray_.Minimized() : tray_.Restored(); });
            following_state_ = false;
          },
          Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace parlotine
