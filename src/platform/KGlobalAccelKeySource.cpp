#include "platform/KGlobalAccelKeySource.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QList>

#include "platform/PortalKeySource.h"
#include "store/FunctionKey.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

const QString kPath = QStringLiteral("/kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString kComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");
// Long enough for a busy kwin; no call waits on the window's thread but the last one.
constexpr int kCallTimeoutMs = 10000;
constexpr int kLastCallTimeoutMs = 1000;
// setShortcut's flags: the program runs and takes the presses; the keys given replace the ones
// kept from before; the keys are the action's default.
constexpr uint kSetPresent = 2;
constexpr uint kNoAutoloading = 4;
constexpr uint kIsDefault = 8;
// Qt's key codes, which the service takes: F1..F12 follow each other.
constexpr int kQtKeyF1 = Qt::Key_F1;

QDBusConnection Bus() {
  return QDBusConnection::sessionBus();
}

QString Service() {
  return QString::fromLatin1(KGlobalAccelKeySource::kService);
}

QDBusMessage Call(const QString& method) {
  return QDBusMessage::createMethodCall(Service(), kPath, kInterface, method);
}

}  // namespace

bool KGlobalAccelKeySource::Running() {
  if (!Bus().isConnected()) return false;
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  ask << Service();
  // The bus itself answers, at once.
  const QDBusMessage reply = Bus().call(ask, QDBus::Block, kLastCallTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().at(0).toBool();
}

KGlobalAccelKeySource::KGlobalAccelKeySource() {
  qDBusRegisterMetaType<QList<int>>();
  // A service that starts again (kwin restarted) has forgotten the program: it registers again,
  // as KDE programs do.
  watcher_ =
      new QDBusServiceWatcher(Service(), Bus(), QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& owner) {
            if (owner.isEmpty() || !registered_) return;
            if (!component_path_.isEmpty()) {
              Bus().disconnect(Service(), component_path_, kComponentInterface,
                               QStringLiteral("globalShortcutPressed"), this,
                               SLOT(OnPressed(QString, QString, qlonglong)));
              component_path_.clear();
            }
            Register();
            SetKeys(key_, false);
          });
}

KGlobalAccelKeySource::~KGlobalAccelKeySource() {
  if (!registered_) return;
  // The key goes back to the other programs while Parlotine does not run; the shortcut stays
  // listed in System Settings with its key.
  QDBusMessage inactive = Call(QStringLiteral("setInactive"));
  inactive << ActionId();
  inactive.setAutoStartService(false);
  Bus().call(inactive, QDBus::Block, kLastCallTimeoutMs);
}

QStringList KGlobalAccelKeySource::ActionId() {
  return {QString::fromLatin1(kComponent), QString::fromLatin1(kAction),
          QStringLiteral("Parlotine"),
          QCoreApplication::translate("parlotine::PortalKeySource",
                                      PortalKeySource::kShortcutDescription)};
}

void KGlobalAccelKeySource::Watch(FunctionKey key) {
  if (key == key_) return;
  const bool first = !registered_;
  key_ = key;
  // No hotkey yet: nothing is registered, nothing is listed in System Settings.
  if (first && key_ == FunctionKey::kNone) return;
  why_.clear();
  if (first) Register();
  SetKeys(key_, !first);
}

void KGlobalAccelKeySource::Register() {
  registered_ = true;
  QDBusMessage doRegister = Call(QStringLiteral("doRegister"));
  doRegister << ActionId();
  Bus().asyncCall(doRegister, kCallTimeoutMs);
  // The bus keeps the order of one program's calls: the component is there by now.
  QDBusMessage component = Call(QStringLiteral("getComponent"));
  component << QString::fromLatin1(kComponent);
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(component, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      Fail(FillIn(PARLOTINE_TR("Hotkey",
                               "KDE's global shortcuts (org.kde.kglobalaccel) did not take the "
                               "shortcut (%1)."),
                  {reply.errorMessage().toStdString()}));
      return;
    }
    ListenOn(reply.arguments().at(0).value<QDBusObjectPath>().path());
  });
}

void KGlobalAccelKeySource::ListenOn(const QString& path) {
  if (path.isEmpty() || path == component_path_) return;
  component_path_ = path;
  Bus().connect(Service(), component_path_, kComponentInterface,
                QStringLiteral("globalShortcutPressed"), this,
                SLOT(OnPressed(QString, QString, qlonglong)));
}

void KGlobalAccelKeySource::SetKeys(FunctionKey key, bool replace) {
  QList<int> keys;
  if (key != FunctionKey::kNone) keys << kQtKeyF1 + FunctionKeyNumber(key) - 1;
  const int generation = ++generation_;
  // As KDE programs set a shortcut: the keys in use first, then the same as the default, which
  // System Settings offers to go back to.
  QDBusMessage active = Call(QStringLiteral("setShortcut"));
  active << ActionId() << QVariant::fromValue(keys)
         << (replace ? kSetPresent | kNoAutoloading : kSetPresent);
  QDBusMessage fallback = Call(QStringLiteral("setShortcut"));
  fallback << ActionId() << QVariant::fromValue(keys) << kIsDefault;
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(active, kCallTimeoutMs), this);
  Bus().asyncCall(fallback, kCallTimeoutMs);
  const bool wanted = !keys.isEmpty();
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, generation, wanted](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (generation != generation_) return;
            const QDBusMessage reply = call->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
              Fail(FillIn(PARLOTINE_TR("Hotkey",
                                       "KDE's global shortcuts (org.kde.kglobalaccel) did not "
                                       "take the shortcut (%1)."),
                          {reply.errorMessage().toStdString()}));
              return;
            }
            // The keys the shortcut has now: another key the user gave it works as well; none
            // (an empty list, or 0 in the key's place) means another shortcut holds the key, or
            // the user took it off.
            QList<int> now = qdbus_cast<QList<int>>(reply.arguments().at(0));
            now.removeAll(0);
            if (wanted && now.isEmpty())
              Fail(PARLOTINE_TR("Hotkey",
                                "KDE's global shortcuts (org.kde.kglobalaccel) gave Parlotine's "
                                "shortcut no key: another shortcut holds it, or it was taken off "
                                "in System Settings."));
          });
}

void KGlobalAccelKeySource::OnPressed(const QString& component, const QString& action,
                                      qlonglong /*timestamp*/) {
  if (component != QLatin1String(kComponent) || action != QLatin1String(kAction)) return;
  if (key_ == FunctionKey::kNone) return;
  Pressed();
}

void KGlobalAccelKeySource::Fail(const std::string& why) {
  if (!why_.empty()) return;
  why_ = why;
  ProblemFound();
}

}  // namespace parlotine
