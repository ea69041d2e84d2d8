#pragma once
// The D-Bus application service: the name io.github.parlotine.Parlotine on the session bus, with
// org.freedesktop.Application, through which later launches, docks and launchers reach Parlotine.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "app/ApplicationService.h"

namespace parlotine {

class DBusApplicationService : public QObject, protected QDBusContext, public ApplicationService {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  static constexpr const char* kName = "io.github.parlotine.Parlotine";
  static constexpr const char* kPath = "/io/github/parlotine/Parlotine";
  // The desktop entry's action of the same name.
  static constexpr const char* kToggleRecordingAction = "toggle-recording";
  static constexpr const char* kMemosAction = "memos";

  DBusApplicationService();
  ~DBusApplicationService() override;
  DBusApplicationService(const DBusApplicationService&) = delete;
  DBusApplicationService& operator=(const DBusApplicationService&) = delete;

  // ApplicationService. Each call on the bus waits a few seconds at most.
  Claim TakeName() override;
  void HandOver(const std::vector<LaunchCommand>& commands) override;
  void Serve(std::function<void(LaunchCommand)> run) override;

  // org.freedesktop.Application. Each answers at once; the command runs after it.
 public Q_SLOTS:
  Q_SCRIPTABLE void Activate(const QVariantMap& platform_data);
  Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platform_data);
  Q_SCRIPTABLE void ActivateAction(const QString& action_name, const QVariantList& parameter,
                                   const QVariantMap& platform_data);

 private:
  void Receive(LaunchCommand command, const QVariantMap& platform_data);
  void Run(LaunchCommand command);

  bool registered_ = false;
  std::function<void(LaunchCommand)> run_;
  // Commands that came before Serve.
  std::vector<LaunchCommand> waiting_;
};

}  // namespace parlotine
