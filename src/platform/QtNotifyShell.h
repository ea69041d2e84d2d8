#pragma once
// The notification shell over QSystemTrayIcon: one icon, whose activations come back to the
// record's hidden window as the tray message.

#include <QObject>
#include <QSystemTrayIcon>
#include <cstdint>

#include "app/MessageBoxes.h"
#include "app/NotifyShell.h"

namespace parlotine {

class QtNotifyShell : public QObject, public NotifyShell {
 public:
  // A failure raised by a handler of a click on the icon is shown in the error box.
  explicit QtNotifyShell(MessageBoxes& boxes, QObject* parent = nullptr);

  bool Supported() const override;
  bool Add(const NotifyIconData& record) override;
  bool Modify(const NotifyIconData& record) override;
  bool Delete(const NotifyIconData& record) override;

  // The icon itself, for checks of where it is and what it shows.
  const QSystemTrayIcon& TrayIcon() const { return icon_; }

 private:
  void Apply(const NotifyIconData& record);
  void Activated(QSystemTrayIcon::ActivationReason reason);

  MessageBoxes& boxes_;
  QSystemTrayIcon icon_;
  bool shown_ = false;
  // Where the clicks go while the icon is shown.
  TMessageWindow* window_ = nullptr;
  std::uint32_t message_ = 0;
};

}  // namespace parlotine
