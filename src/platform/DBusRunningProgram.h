#pragma once
// The running Parlotine as a later launch reaches it over the session bus before it has a
// QApplication: on a connection of its own, closed again before the QCoreApplication it needs
// ends, since the shared session connection made under one application is not served under the
// next.

#include <QDBusConnection>
#include <vector>

#include "app/ApplicationService.h"

namespace parlotine {

class DBusRunningProgram : public RunningProgram {
 public:
  // Needs a QCoreApplication for as long as it lives.
  DBusRunningProgram();
  ~DBusRunningProgram() override;
  DBusRunningProgram(const DBusRunningProgram&) = delete;
  DBusRunningProgram& operator=(const DBusRunningProgram&) = delete;

  // False without a session bus: the launch then goes on and finds that out itself.
  bool Runs() override;
  void HandOver(const std::vector<LaunchCommand>& commands) override;
  // The commands, as calls on the application service of the bus given; the service's own
  // hand-over, once it has a QApplication, makes them on the shared session connection.
  static void SendCommands(const QDBusConnection& bus, const std::vector<LaunchCommand>& commands);

 private:
  QDBusConnection bus_;
};

}  // namespace parlotine
