/*
 * Gets the presses of one function key from the desktop's global shortcuts portal, with
 * asynchronous calls on the session bus. The constructor asks whether the portal has the
 * interface; once it has, a wanted key sets off a chain in which each Response sends the next
 * request: create a session, list its shortcuts, bind ours if it is not listed. One request at a
 * time is followed, in request_ and asked_, and session_ decides which Activated signals count. A
 * failure closes the session and leaves its reason in why_, after which Watch() starts nothing
 * more.
 */
#include "platform/PortalKeySource.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QList>
#include <QVariantMap>

#include "store/FunctionKey.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// Long enough for the bus to start the portal; no call waits on the window's thread.
constexpr int kCallTimeoutMs = 10000;

// One shortcut of BindShortcuts: its id and its properties, a(sa{sv}) on the bus.
struct Shortcut {
  QString id;
  QVariantMap properties;
};

// The order of the fields here is the wire format, and the reading operator below must take them
// in the same order. Qt also derives the D-Bus signature from what is written here.
QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.properties;
  argument.endStructure();
  return argument;
}

QDBusConnection Bus() {
  return QDBusConnection::sessionBus();
}

}  // namespace

}  // namespace parlotine

// Has to stand at global scope, and before the first code that puts a Shortcut into a QVariant or
// registers it.
Q_DECLARE_METATYPE(parlotine::Shortcut)

namespace parlotine {

// The context opens each message as "%1, and ...", so it must be a clause without a full stop at
// its end.
PortalKeySource::PortalKeySource(std::string context) : context_(std::move(context)) {
  // The struct and its list are registered separately, both before a message carries them.
  qDBusRegisterMetaType<Shortcut>();
  qDBusRegisterMetaType<QList<Shortcut>>();
  if (!Bus().isConnected()) {
    why_ =
        FillIn(PARLOTINE_TR("Hotkey",
                            "%1, and there is no session bus to reach a global shortcuts portal."),
               {context_});
    known_ = true;
    return;
  }
  // Subscribed once for all sessions; OnActivated() drops signals until there is a session and
  // sorts them by its path.
  Bus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                SLOT(OnActivated(QDBusMessage)));
  // The portal offers the interface only where a backend of the desktop implements it.
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kShortcuts << QStringLiteral("version");
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(get, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    // The version's value is not looked at: any answer but an error means that the interface is
    // there.
    Answered(!call->isError());
  });
}

PortalKeySource::~PortalKeySource() {
  CloseSession();
}

void PortalKeySource::Answered(bool portal) {
  known_ = true;
  portal_ = portal;
  if (!portal) {
    why_ = FillIn(PARLOTINE_TR("Hotkey",
                               "%1, and it offers no global shortcuts portal "
                               "(org.freedesktop.portal.GlobalShortcuts)."),
                  {context_});
    ProblemFound();
    return;
  }
  // A key that Watch() was given before this answer has been waiting in key_.
  if (key_ != FunctionKey::kNone) CreateSession();
}

void PortalKeySource::Watch(FunctionKey key) {
  if (key == key_) return;
  key_ = key;
  // Before the portal has answered the key is just stored, for Answered() to start with.
  if (!known_ || !portal_ || !why_.empty()) return;
  // The trigger is the desktop's to choose in a session's binding: a new key, a new session.
  CloseSession();
  if (key_ != FunctionKey::kNone) CreateSession();
}

// The token must be the handle_token inside the call, since the path listened on is built from it.
// For the sender ":1.42" and the token "parlotine3" that path ends in /request/1_42/parlotine3.
void PortalKeySource::Request(const QDBusMessage& call, const QString& token, Asked asked) {
  ForgetRequest();
  // The request's path is known before the call, so that its Response cannot come too soon.
  QString sender = Bus().baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  request_ = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
  asked_ = asked;
  Bus().connect(kService, request_, kRequest, QStringLiteral("Response"), this,
                SLOT(OnResponse(QDBusMessage)));
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call, kCallTimeoutMs), this);
  // Kept by value because request_ may belong to a later request when this reply comes; the error
  // of a call already given up must not fail the new one.
  const QString path = request_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, path](QDBusPendingCallWatcher* reply) {
            reply->deleteLater();
            if (reply->isError() && path == request_) {
              ForgetRequest();
              Fail(reply->error().message().toStdString());
            }
          });
}

void PortalKeySource::ForgetRequest() {
  if (request_.isEmpty()) return;
  Bus().disconnect(kService, request_, kRequest, QStringLiteral("Response"), this,
                   SLOT(OnResponse(QDBusMessage)));
  request_.clear();
  asked_ = Asked::kNothing;
}

void PortalKeySource::CreateSession() {
  // One counter serves all three kinds of request, so no two share a path and a late Response
  // cannot be mistaken for the current one.
  const QString token = QStringLiteral("parlotine%1").arg(++tokens_);
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("CreateSession"));
  call << QVariantMap{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("session_handle_token"), token}};
  Request(call, token, Asked::kSession);
}

void PortalKeySource::List() {
  const QString token = QStringLiteral("parlotine%1").arg(++tokens_);
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("ListShortcuts"));
  call << QVariant::fromValue(QDBusObjectPath(session_))
       << QVariantMap{{QStringLiteral("handle_token"), token}};
  Request(call, token, Asked::kListing);
}

// Tells whether our shortcut is among the results, and apart from that whether it has a key: a
// trigger description that is absent or empty means none. Results without a list count as not
// listed.
bool PortalKeySource::Listed(const QVariantMap& results, bool* with_trigger) {
  *with_trigger = false;
  const QList<Shortcut> shortcuts =
      qdbus_cast<QList<Shortcut>>(results.value(QStringLiteral("shortcuts")));
  for (const Shortcut& shortcut : shortcuts) {
    if (shortcut.id != QLatin1String(kShortcutId)) continue;
    *with_trigger =
        !shortcut.properties.value(QStringLiteral("trigger_description")).toString().isEmpty();
    return true;
  }
  return false;
}

// Needs an open session and a key other than kNone. The key goes along as a preference, which the
// desktop may replace with another or with none.
void PortalKeySource::Bind() {
  const QString token = QStringLiteral("parlotine%1").arg(++tokens_);
  const QList<Shortcut> shortcuts{
      {QString::fromLatin1(kShortcutId),
       {{QStringLiteral("description"), tr(kShortcutDescription)},
        {QStringLiteral("preferred_trigger"), QString::fromStdString(FunctionKeyName(key_))}}}};
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("BindShortcuts"));
  call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts)
       << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  Request(call, token, Asked::kBinding);
}

void PortalKeySource::OnResponse(const QDBusMessage& message) {
  if (message.path() != request_ || message.arguments().size() < 2) return;
  // Copied first, as ForgetRequest() resets it. The request must be forgotten before the steps
  // below, which may set up the next one in the same fields.
  const Asked asked = asked_;
  ForgetRequest();
  const uint response = message.arguments().at(0).toUInt();
  const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
  if (asked == Asked::kSession) {
    // Older portals hand the session's path as a string, newer ones as an object path.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    session_ = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                    : handle.toString();
    // Zero is the portal's code for success. A success without a handle is of no use either, as
    // the later calls name the session by it.
    if (response != 0 || session_.isEmpty()) {
      session_.clear();
      Fail(PARLOTINE_TR("Hotkey", "no session was granted"));
      return;
    }
    List();
  } else if (asked == Asked::kListing) {
    // Kept from before: bound again it would only open the desktop's settings once more. A
    // listing that failed lists nothing.
    bool with_trigger = false;
    if (response != 0 || !Listed(results, &with_trigger)) {
      Bind();
    } else if (!with_trigger) {
      Fail(PARLOTINE_TR("Hotkey", "it gave the shortcut no key"));
    }
  } else if (asked == Asked::kBinding) {
    bool with_trigger = false;
    if (response != 0) {
      // The portal answers 1 when the user cancelled, and other codes when the request ended in
      // some other way.
      Fail(response == 1 ? PARLOTINE_TR("Hotkey", "the shortcut was declined")
                         : PARLOTINE_TR("Hotkey", "the shortcut could not be bound"));
    } else if (!Listed(results, &with_trigger) || !with_trigger) {
      // Success with nothing bound, as KDE Plasma 5.27's portal answers: no press will come.
      Fail(PARLOTINE_TR("Hotkey", "it gave the shortcut no key"));
    }
  }
}

void PortalKeySource::OnActivated(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (session_.isEmpty() || arguments.size() < 2) return;
  // The signal reaches every session's listener alike, so a press for a session closed at a change
  // of key is dropped here.
  if (arguments.at(0).value<QDBusObjectPath>().path() != session_) return;
  if (arguments.at(1).toString() != QLatin1String(kShortcutId)) return;
  Pressed();
}

// The pending request is forgotten even when there is no session yet, so that its Response no
// longer moves the chain on. Calling this twice does no harm.
void PortalKeySource::CloseSession() {
  ForgetRequest();
  if (session_.isEmpty()) return;
  Bus().asyncCall(
      QDBusMessage::createMethodCall(kService, session_, kSession, QStringLiteral("Close")));
  session_.clear();
}

// Takes the reason as a short clause, since it lands in the brackets of the message. The reason is
// stored before ProblemFound(), so it can be read from there.
void PortalKeySource::Fail(const std::string& what) {
  CloseSession();
  why_ = FillIn(
      PARLOTINE_TR("Hotkey", "%1, and its global shortcuts portal did not take the shortcut (%2)."),
      {context_, what});
  ProblemFound();
}

}  // namespace parlotine
