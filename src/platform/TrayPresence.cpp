/*
 * Keeps two flags, one per kind of tray, and calls back when either flips. Construction reads the
 * current state of both sides straight into the flags, without calling back; after that, bus
 * signals and X events reach the two setters, which drop repeats. The application object must
 * exist before this one is built, or the X side stays unwatched and its flag stays false.
 */
#include "platform/TrayPresence.h"

// Qt's headers before X11's, whose macros (Status, Bool, None) clash with Qt's names.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace parlotine {

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// The longest the window's thread waits for the watcher's first answer.
constexpr int kBusTimeoutMs = 1000;

QDBusMessage HostQuestion() {
  QDBusMessage question = QDBusMessage::createMethodCall(
      kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  question << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
  return question;
}

bool HostAnswer(const QDBusMessage& answer) {
  // An error reply, a timeout included, counts as no host.
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return false;
  // Get hands its value back inside a D-Bus variant, so the QDBusVariant is unpacked before the
  // bool can be read.
  return qvariant_cast<QDBusVariant>(answer.arguments().first()).variant().toBool();
}

// Where an XFixes selection event carries its subtype, owner and selection: after type and the
// subtype byte, sequence, window.
constexpr std::size_t kSubtype = 1;
// One byte of type, one of subtype, two of sequence and four of window put the owner at 8; its own
// four bytes put the selection at 12.
constexpr std::size_t kOwner = 8;
constexpr std::size_t kSelection = 12;

}  // namespace

TrayPresence::TrayPresence(std::function<void()> changed) : changed_(std::move(changed)) {
  WatchBus();
  WatchX();
}

TrayPresence::~TrayPresence() {
  // Set only once XFixes has been found, so null means there is no filter or event selection to
  // undo.
  if (display_ == nullptr) return;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  XFixesSelectSelectionInput(display_, DefaultRootWindow(display_), selection_, 0);
  XFlush(display_);
}

void TrayPresence::WatchBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus there is no StatusNotifier tray, now or later.
  if (!bus.isConnected()) return;
  bus_watcher_ = new QDBusServiceWatcher(
      kWatcher, bus,
      QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
      this);
  connect(bus_watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { AskForHost(); });
  connect(bus_watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
          [this] { SetStatusNotifierHost(false); });
  // Both signals lead to a fresh question rather than to true or false, since one host leaving
  // does not mean that no other is left.
  for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
    bus.connect(QString(), kWatcherPath, kWatcher, QString::fromLatin1(signal), this,
                SLOT(HostsChanged()));
  }
  // Blocks only when the watcher's name has an owner; otherwise the flag stays false until
  // serviceRegistered asks. Assigned directly, not through the setter, so changed_ is not called
  // during construction.
  if (bus.interface() != nullptr && bus.interface()->isServiceRegistered(kWatcher).value())
    sni_host_ = HostAnswer(bus.call(HostQuestion(), QDBus::Block, kBusTimeoutMs));
}

void TrayPresence::HostsChanged() {
  AskForHost();
}

void TrayPresence::AskForHost() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(HostQuestion(), kBusTimeoutMs), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    // Deleted later, not here, because this object is still emitting the signal being handled.
    call->deleteLater();
    SetStatusNotifierHost(HostAnswer(call->reply()));
  });
}

void TrayPresence::SetStatusNotifierHost(bool present) {
  if (present == sni_host_) return;
  sni_host_ = present;
  changed_();
}

void TrayPresence::WatchX() {
  auto* app = qGuiApp;
  auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return;  // no X11 display: no XEmbed tray
  int event = 0;
  int error = 0;
  if (!XFixesQueryExtension(display, &event, &error)) return;
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
  // False creates the atom when it is not there yet, so a tray that starts later can still be
  // noticed. Screen 0 gives "_NET_SYSTEM_TRAY_S0".
  selection_ = XInternAtom(display, name.c_str(), False);
  xfixes_event_ = event + XFixesSelectionNotify;
  display_ = display;
  QCoreApplication::instance()->installNativeEventFilter(this);
  // Selected before the owner is read, so that no change between the two is missed.
  XFixesSelectSelectionInput(display, DefaultRootWindow(display), selection_,
                             XFixesSetSelectionOwnerNotifyMask |
                                 XFixesSelectionWindowDestroyNotifyMask |
                                 XFixesSelectionClientCloseNotifyMask);
  xembed_tray_ = XGetSelectionOwner(display, selection_) != 0;
}

bool TrayPresence::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const unsigned char*>(message);
  // The top bit marks an event sent by another client: code 87 would then arrive as 215, and the
  // mask brings it back to 87.
  if ((event[0] & 0x7f) != xfixes_event_) return false;
  std::uint32_t owner = 0;
  std::uint32_t selection = 0;
  std::memcpy(&owner, event + kOwner, sizeof owner);
  std::memcpy(&selection, event + kSelection, sizeof selection);
  if (selection != selection_) return false;
  // The other two subtypes report the owner's window destroyed or its client closed, so they mean
  // no tray whatever the owner field holds.
  const bool present = event[kSubtype] == XFixesSetSelectionOwnerNotify && owner != 0;
  // Handled from the event loop: the tray's rules may make windows, not to be done in here.
  QMetaObject::invokeMethod(
      this, [this, present] { SetXEmbedTray(present); }, Qt::QueuedConnection);
  return false;
}

void TrayPresence::SetXEmbedTray(bool present) {
  // A change between selecting the events and reading the owner is seen twice; the second sighting
  // ends here.
  if (present == xembed_tray_) return;
  xembed_tray_ = present;
  changed_();
}

}  // namespace parlotine
