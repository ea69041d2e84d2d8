#include "platform/DBusRunningProgram.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdlib>

#include "platform/DBusApplicationService.h"
#include "store/Failure.h"

namespace parlotine {

namespace {

const char* const kConnectionName = "parlotine-hand-over";
// How long a call on the bus may wait: the launch stays quick even when a Parlotine hangs.
constexpr int kCallTimeoutMs = 5000;

constexpr const char* kInterface = "org.freedesktop.Application";

// What the desktop gave this launch to raise a window with, read before main: Qt's X11 and
// Wayland plugins take both out of the environment as the application starts. The strings of
// the environment the program was started with stay where they are when they are unset.
const char* const kStartupId = std::getenv("DESKTOP_STARTUP_ID");
const char* const kActivationToken = std::getenv("XDG_ACTIVATION_TOKEN");

// The launch's startup id and token, for the program that shows the window.
QVariantMap PlatformData() {
  QVariantMap data;
  if (kStartupId && *kStartupId)
    data.insert(QStringLiteral("desktop-startup-id"), QString::fromLocal8Bit(kStartupId));
  if (kActivationToken && *kActivationToken)
    data.insert(QStringLiteral("activation-token"), QString::fromLocal8Bit(kActivationToken));
  return data;
}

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
  SendCommands(bus_, commands);
}

void DBusRunningProgram::SendCommands(const QDBusConnection& bus,
                                      const std::vector<LaunchCommand>& commands) {
  using Service = DBusApplicationService;
  for (LaunchCommand command : commands) {
    const bool show = command == LaunchCommand::kShow;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Service::kName), QString::fromLatin1(Service::kPath),
        QString::fromLatin1(kInterface),
        show ? QStringLiteral("Activate") : QStringLiteral("ActivateAction"));
    if (show) {
      call << PlatformData();
    } else {
      const bool memos = command == LaunchCommand::kShowMemos;
      call << QString::fromLatin1(memos ? Service::kMemosAction : Service::kToggleRecordingAction)
           << QVariantList() << PlatformData();
    }
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
      // Under the service's name: the launcher has no QObject of its own to translate with.
      throw Failure(QCoreApplication::translate(
                        "parlotine::DBusApplicationService",
                        "The Parlotine that runs already did not take the command: %1")
                        .arg(reply.errorMessage())
                        .toStdString());
    }
  }
}

}  // namespace parlotine
