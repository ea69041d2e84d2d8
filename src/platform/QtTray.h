#pragma once
// The tray over the real parts: the icon is a QSystemTrayIcon with a QMenu, made once the desktop
// has a notification area; the window the main QWidget, whose state changes are its minimize and
// restore.

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppWindow.h"
#include "app/MessageBoxes.h"
#include "app/Tray.h"
#include "app/TrayIcon.h"
#include "platform/TrayPresence.h"

class QAction;
class QWidget;

namespace parlotine {

class QtTray : public QObject, public TrayIcon, public AppWindow {
  // For tr(): the texts of the tray translate under this class's name.
  Q_OBJECT

 public:
  // Watches the window's state and the desktop's notification areas, and starts the tray; the
  // window must outlive this. The icon shows the two pictures for the two looks; its menu runs
  // the commands. A failure of the tray's rules (a refused icon) or of a command is shown in the
  // error box. Whether minimizing can be seen is the platform's (not on Wayland) unless given.
  QtTray(QWidget& window, MessageBoxes& boxes, const QIcon& normal, const QIcon& recording,
         Tray::Commands commands = {}, std::optional<bool> minimize_seen = std::nullopt);
  ~QtTray() override;

  // The rules, for the recording look and the menu's state.
  Tray& tray() { return tray_; }
  // The program starts in the tray (--minimized): the window, never shown yet, counts as
  // minimized and the icon goes up. False, and nothing changed, where there is no tray.
  bool StartInTray();
  // The icon itself, for checks of where it is and what it shows; none before the desktop had a
  // notification area.
  const QSystemTrayIcon* Icon() const { return icon_.get(); }
  // The icon's menu, for checks of its entries.
  const QMenu& Menu() const { return menu_; }

  // TrayIcon
  bool Available() const override;
  bool Show() override;
  void Hide() override;
  void SetTip(const std::string& tip) override;
  void SetLook(TrayLook look) override;
  void SetMenu(const std::vector<TrayMenuEntry>& entries) override;
  void SetTicking(bool on) override;

  // AppWindow
  // The application's name.
  std::string Title() const override;
  bool IsMinimized() const override { return minimized_; }
  bool MinimizeSeen() const override { return minimize_seen_; }
  void HideFromTaskbar() override;
  void Restore() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Qt looks for a StatusNotifier host once, when its first tray icon is made: so the icon is
  // made only once there is a notification area, and then keeps the kind Qt found.
  void MakeIcon();
  void PresenceChanged();
  void Activated(QSystemTrayIcon::ActivationReason reason);

  QWidget& window_;
  MessageBoxes& boxes_;
  const QIcon normal_;
  const QIcon recording_;
  const bool minimize_seen_;
  QMenu menu_;
  std::vector<QAction*> actions_;
  QTimer tick_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  // The kind of notification area the icon went to: a StatusNotifier host, else XEmbed.
  bool on_status_notifier_ = false;
  QString tip_;
  TrayLook look_ = TrayLook::kNormal;
  bool shown_ = false;
  // Whether the window is minimized: set by a minimize, cleared by a restore.
  bool minimized_ = false;
  // The tray's rules follow a state change of the window that Qt reported.
  bool following_state_ = false;
  // The dialogs and boxes that were open over the window when it went into the tray.
  std::vector<QPointer<QWidget>> open_over_;
  TrayPresence presence_;
  // Last: its rules use the parts above from its construction to its end.
  Tray tray_;
};

}  // namespace parlotine
