#include "platform/DBusApplicationService.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <iostream>
#include <string>

#include "platform/DBusRunningProgram.h"
#include "platform/StartupNotice.h"
#include "store/Failure.h"

namespace parlotine {

namespace {

// How long a call on the bus may wait: the launch stays quick even when a Parlotine hangs.
constexpr int kCallTimeoutMs = 5000;

// RequestName's flag and answers, as D-Bus numbers them.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;

}  // namespace

DBusApplicationService::DBusApplicationService() = default;

DBusApplicationService::~DBusApplicationService() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterObject(QString::fromLatin1(kPath));
}

ApplicationService::Claim DBusApplicationService::TakeName() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Claim::kNoService;
  // The object is there before the name, so that no call finds the name without it.
  if (!registered_) {
    registered_ = bus.registerObject(QString::fromLatin1(kPath), this,
                                     QDBusConnection::ExportScriptableSlots);
    if (!registered_) return Claim::kNoService;
  }
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
  request << QString::fromLatin1(kName) << kDoNotQueue;
  const QDBusReply<uint> reply = bus.call(request, QDBus::Block, kCallTimeoutMs);
  if (!reply.isValid()) {
    std::cerr << "parlotine: the session bus did not give the name " << kName << " ("
              << reply.error().message().toStdString() << "); running alone\n";
    return Claim::kNoService;
  }
  if (reply.value() == kPrimaryOwner || reply.value() == kAlreadyOwner) return Claim::kTaken;
  return Claim::kHeld;
}

void DBusApplicationService::HandOver(const std::vector<LaunchCommand>& commands) {
  DBusRunningProgram::SendCommands(QDBusConnection::sessionBus(), commands);
}

void DBusApplicationService::Serve(std::function<void(LaunchCommand)> run) {
  run_ = std::move(run);
  std::vector<LaunchCommand> waiting;
  waiting.swap(waiting_);
  for (LaunchCommand command : waiting)
    QMetaObject::invokeMethod(
        this, [this, command] { Run(command); }, Qt::QueuedConnection);
}

void DBusApplicationService::Activate(const QVariantMap& platform_data) {
  Receive(LaunchCommand::kShow, platform_data);
}

void DBusApplicationService::Open(const QStringList& uris, const QVariantMap& platform_data) {
  // The program opens no files; its desktop entry names no file types.
  if (!uris.isEmpty()) {
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("Parlotine opens no files"));
    return;
  }
  Receive(LaunchCommand::kShow, platform_data);
}

void DBusApplicationService::ActivateAction(const QString& action_name,
                                            const QVariantList& /*parameter*/,
                                            const QVariantMap& platform_data) {
  if (action_name == QLatin1String(kMemosAction)) {
    Receive(LaunchCommand::kShowMemos, platform_data);
    return;
  }
  if (action_name != QLatin1String(kToggleRecordingAction)) {
    sendErrorReply(QDBusError::InvalidArgs,
                   QStringLiteral("Parlotine has no action \"%1\"").arg(action_name));
    return;
  }
  Receive(LaunchCommand::kToggleRecording, platform_data);
}

void DBusApplicationService::Receive(LaunchCommand command, const QVariantMap& platform_data) {
  // What the caller gives is used only when a desktop could have made it.
  auto usable = [&platform_data](const char* key) {
    const std::string id = platform_data.value(QLatin1String(key)).toString().toStdString();
    return UsableLaunchId(id) ? id : std::string();
  };
  const std::string startup_id = usable("desktop-startup-id");
  std::string token = usable("activation-token");
  // On Wayland a launcher may give the token as the startup id only.
  if (token.empty() && QGuiApplication::platformName() == QLatin1String("wayland"))
    token = startup_id;
  // The window that comes up takes the launch's token, so the desktop lets it take the focus:
  // Qt's Wayland window hands it to the compositor as the window is activated.
  if (!token.empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
  // After the reply: a command can show a dialog, whose loop must not hold the caller. The
  // launch's feedback ends as its command runs, not once a dialog it opens has closed.
  QMetaObject::invokeMethod(
      this,
      [this, command, startup_id] {
        if (!startup_id.empty()) EndStartupSequence(startup_id);
        Run(command);
      },
      Qt::QueuedConnection);
}

void DBusApplicationService::Run(LaunchCommand command) {
  if (run_) {
    run_(command);
  } else {
    waiting_.push_back(command);
  }
}

}  // namespace parlotine
