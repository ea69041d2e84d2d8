#include "platform/QtAppPlatform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "app/ErrorBox.h"
#include "platform/TrayImages.h"

namespace parlotine {

QtAppPlatform::QtAppPlatform(QWidget& mainWindow, MessageBoxes& boxes)
    : window_(mainWindow), boxes_(boxes) {
  minimized_ = (window_.windowState() & Qt::WindowMinimized) != 0;
  window_.installEventFilter(this);
}

QtAppPlatform::~QtAppPlatform() {
  window_.removeEventFilter(this);
}

TIcon QtAppPlatform::Icon() const {
  return TIcon(kMainImage);
}

std::string QtAppPlatform::Title() const {
  return QCoreApplication::applicationName().toUtf8().toStdString();
}

void QtAppPlatform::ShowTaskbarWindow(int command) {
  if (command == SW_HIDE) {
    window_.hide();
  } else if (command == SW_RESTORE) {
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
  }
}

bool QtAppPlatform::StartsMinimized() const {
  return (window_.windowState() & Qt::WindowMinimized) != 0;
}

void QtAppPlatform::Fire(const EventHandler& handler) {
  if (handler) Guarded(boxes_, [&] { handler(*this); });
}

void QtAppPlatform::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  window_.showNormal();
  window_.raise();
  window_.activateWindow();
  Fire(onRestore_);
}

bool QtAppPlatform::eventFilter(QObject* watched, QEvent* event) {
  // A hidden window's state says nothing: taking it out of the taskbar is no restore.
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isVisible()) {
    const bool minimizedNow = (window_.windowState() & Qt::WindowMinimized) != 0;
    if (minimizedNow != minimized_) {
      minimized_ = minimizedNow;
      // Handled once the state change is through, as the application does after minimizing
      // itself; a later change may have undone it by then.
      QMetaObject::invokeMethod(
          this,
          [this, minimizedNow] {
            if (minimized_ == minimizedNow) Fire(minimizedNow ? onMinimize_ : onRestore_);
          },
          Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace parlotine
