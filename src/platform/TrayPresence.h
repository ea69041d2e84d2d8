#pragma once
// Whether the desktop has a notification area, followed as it comes and goes without polling: a
// StatusNotifier host (the watcher's name on the session bus and its host registrations), and an
// XEmbed tray (the owner of the X screen's _NET_SYSTEM_TRAY selection, through XFixes).

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QDBusServiceWatcher;
struct _XDisplay;

namespace parlotine {

class TrayPresence : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // Reads both at once; calls changed after either has changed, from the event loop.
  explicit TrayPresence(std::function<void()> changed);
  ~TrayPresence() override;
  TrayPresence(const TrayPresence&) = delete;
  TrayPresence& operator=(const TrayPresence&) = delete;

  bool StatusNotifierHost() const { return sni_host_; }
  bool XEmbedTray() const { return xembed_tray_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void WatchBus();
  void WatchX();
  // Asks the watcher whether a host is registered; the answer comes back later.
  void AskForHost();
  void SetStatusNotifierHost(bool present);
  void SetXEmbedTray(bool present);

 private Q_SLOTS:
  // The watcher's signals that a host came or went.
  void HostsChanged();

 private:
  const std::function<void()> changed_;
  QDBusServiceWatcher* bus_watcher_ = nullptr;
  bool sni_host_ = false;
  bool xembed_tray_ = false;
  // The X side: the application's display, the selection's atom and XFixes' first event code.
  _XDisplay* display_ = nullptr;
  unsigned long selection_ = 0;
  int xfixes_event_ = -1;
};

}  // namespace parlotine
