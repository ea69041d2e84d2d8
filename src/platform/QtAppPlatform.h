#pragma once
// The application object for the tray icon component over a QWidget main window: it is both the
// taskbar window and the main window, and its window-state change is the minimize and restore.

#include <QObject>

#include "app/AppPlatform.h"
#include "app/MessageBoxes.h"

class QWidget;

namespace parlotine {

class QtAppPlatform : public QObject, public AppPlatform {
 public:
  // Watches the window's state; the window must outlive this. A failure raised by a minimize
  // or restore handler is shown in the error box.
  QtAppPlatform(QWidget& mainWindow, MessageBoxes& boxes);
  ~QtAppPlatform() override;

  TIcon Icon() const override;
  // The application's name.
  std::string Title() const override;
  void ShowTaskbarWindow(int command) override;
  bool StartsMinimized() const override;
  void SetOnMinimize(EventHandler handler) override { onMinimize_ = std::move(handler); }
  void SetOnRestore(EventHandler handler) override { onRestore_ = std::move(handler); }
  void Restore() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fire(const EventHandler& handler);

  QWidget& window_;
  MessageBoxes& boxes_;
  // Whether the application is minimized: set by a minimize, cleared by a restore.
  bool minimized_ = false;
  EventHandler onMinimize_;
  EventHandler onRestore_;
};

}  // namespace parlotine
