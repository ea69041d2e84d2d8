#pragma once
// The tray over the real parts: the icon is a QSystemTrayIcon, the window the main QWidget, whose
// state changes are its minimize and restore.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <string>
#include <vector>

#include "app/AppWindow.h"
#include "app/MessageBoxes.h"
#include "app/Tray.h"
#include "app/TrayIcon.h"

class QWidget;

namespace parlotine {

class QtTray : public QObject, public TrayIcon, public AppWindow {
  // For tr(): the texts of the tray translate under this class's name.
  Q_OBJECT

 public:
  // Watches the window's state and starts the tray; the window must outlive this. The icon
  // shows the two pictures for the two looks. A failure of the tray's rules (a refused icon) is
  // shown in the error box.
  QtTray(QWidget& window, MessageBoxes& boxes, const QIcon& normal, const QIcon& recording);
  ~QtTray() override;

  // The rules, for the recording look.
  Tray& tray() { return tray_; }
  // The icon itself, for checks of where it is and what it shows.
  const QSystemTrayIcon& Icon() const { return icon_; }

  // TrayIcon
  bool Available() const override;
  bool Show() override;
  void Hide() override;
  void SetTip(const std::string& tip) override;
  void SetLook(TrayLook look) override;

  // AppWindow
  // The application's name.
  std::string Title() const override;
  bool IsMinimized() const override { return minimized_; }
  void HideFromTaskbar() override;
  void Restore() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);

  QWidget& window_;
  MessageBoxes& boxes_;
  const QIcon normal_;
  const QIcon recording_;
  QSystemTrayIcon icon_;
  bool shown_ = false;
  // Whether the window is minimized: set by a minimize, cleared by a restore.
  bool minimized_ = false;
  // The dialogs and boxes that were open over the window when it went into the tray.
  std::vector<QPointer<QWidget>> open_over_;
  // Last: its rules use the parts above from its construction to its end.
  Tray tray_;
};

}  // namespace parlotine
