#include "platform/DBusRunningProgram.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QString>

#include "platform/DBusApplicationService.h"

namespace parlotine {

namespace {

const char* const kConnectionName = "parlotine-hand-over";
// As long as the application service's own calls may wait.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

DBusRunningProgram::DBusRunningProgram()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                         QString::fromLatin1(kConnectionName))) {}

DBusRunningProgram::~DBusRunningProgram() {
  QDBusConnection::disconnectFromBus(QString::fromLatin1(kConnectionName));
}

bool DBusRunningProgram::Runs() {
  if (!bus_.isConnected()) return false;
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  ask << QString::fromLatin1(DBusApplicationService::kName);
  const QDBusReply<bool> owned = bus_.call(ask, QDBus::Block, kCallTimeoutMs);
  return owned.isValid() && owned.value();
}

void DBusRunningProgram::HandOver(const std::vector<LaunchCommand>& commands) {
  DBusApplicationService::SendCommands(bus_, commands);
}

}  // namespace parlotine
