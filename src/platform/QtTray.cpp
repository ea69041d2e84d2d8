#include "platform/QtTray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "app/ErrorBox.h"
#include "platform/Text.h"

namespace parlotine {

QtTray::QtTray(QWidget& window, MessageBoxes& boxes, const QIcon& normal, const QIcon& recording)
    : window_(window),
      boxes_(boxes),
      normal_(normal),
      recording_(recording),
      icon_(normal, this),
      minimized_((window.windowState() & Qt::WindowMinimized) != 0),
      tray_(*this, *this) {
  connect(&icon_, &QSystemTrayIcon::activated, this, &QtTray::Activated);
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

bool QtTray::Available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtTray::Show() {
  // The one icon is there already, or there is no notification area (left) to put it in.
  if (shown_ || !Available()) return false;
  icon_.show();
  shown_ = true;
  return true;
}

void QtTray::Hide() {
  if (!shown_) return;
  icon_.hide();
  shown_ = false;
}

void QtTray::SetTip(const std::string& tip) {
  icon_.setToolTip(ShowText(tip));
}

void QtTray::SetLook(TrayLook look) {
  icon_.setIcon(look == TrayLook::kRecording ? recording_ : normal_);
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
            Guarded(boxes_, [&] { minimized_now ? tray_.Minimized() : tray_.Restored(); });
          },
          Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace parlotine
