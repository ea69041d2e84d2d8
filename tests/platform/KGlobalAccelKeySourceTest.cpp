// The key source through KDE's real global shortcuts service (kglobalaccel5 on this test
// desktop's bus, scripts/with-test-desktop --kglobalaccel): what it registers is read back from
// the service, and the service's own invokeShortcut, what a press of the key does, toggles.

#include "platform/KGlobalAccelKeySource.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QList>
#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "platform/DesktopKeySource.h"

namespace parlotine::testing {
namespace {

const QString kService = QStringLiteral("org.kde.kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
const QStringList kOurs{QStringLiteral("parlotine"), QStringLiteral("toggle-recording"),
                        QStringLiteral("Parlotine"), QStringLiteral("Start or stop a recording")};

QDBusMessage Ask(const QString& path, const QString& interface, const QString& method,
                 const QList<QVariant>& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

QDBusMessage AskService(const QString& method, const QList<QVariant>& arguments) {
  return Ask(QStringLiteral("/kglobalaccel"), kInterface, method, arguments);
}

// The keys the service gives an action now (its default with IsDefault), as Qt key codes.
QList<int> Keys(const QStringList& action, const char* method = "shortcut") {
  const QDBusMessage reply = AskService(QString::fromLatin1(method), {action});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  // 0 stands for a key the shortcut does not have.
  QList<int> keys = qdbus_cast<QList<int>>(reply.arguments().at(0));
  keys.removeAll(0);
  return keys;
}

QString ComponentPath() {
  const QDBusMessage reply = AskService(QStringLiteral("getComponent"), {kOurs.at(0)});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().at(0).value<QDBusObjectPath>().path();
}

// What a press of the shortcut's key does in the service.
void Invoke() {
  Ask(ComponentPath(), QStringLiteral("org.kde.kglobalaccel.Component"),
      QStringLiteral("invokeShortcut"), {kOurs.at(1)});
}

// A shortcut of another program that holds a key.
void RegisterOther(int key) {
  const QStringList other{QStringLiteral("other-program"), QStringLiteral("other-action"),
                          QStringLiteral("Other"), QStringLiteral("Something else")};
  AskService(QStringLiteral("doRegister"), {other});
  AskService(QStringLiteral("setShortcut"), {other, QVariant::fromValue(QList<int>{key}), 2u});
}

class KGlobalAccelKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!KGlobalAccelKeySource::Running())
      GTEST_SKIP() << "needs kglobalaccel5: run under scripts/with-test-desktop --kglobalaccel";
    qDBusRegisterMetaType<QList<int>>();
    // Every test starts with nothing of ours in the service.
    AskService(QStringLiteral("unregister"), {kOurs.at(0), kOurs.at(1)});
    AskService(QStringLiteral("unregister"),
               {QStringLiteral("other-program"), QStringLiteral("other-action")});
  }

  std::unique_ptr<KGlobalAccelKeySource> Make() {
    auto keys = std::make_unique<KGlobalAccelKeySource>();
    keys->OnPress([this] { ++presses; });
    keys->OnProblem([this] { ++problems; });
    return keys;
  }

  // Presses the key through the service until the source hears it (it listens once the service
  // has told it the component's path), then once more: one press each time.
  void ExpectPressesHeard() {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          Invoke();
          return QTest::qWaitFor([&] { return presses > 0; }, 200);
        },
        15000))
        << "no press heard from the service";
    presses = 0;
    Invoke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return presses > 0; }, 10000));
    Invoke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return presses > 1; }, 10000));
    QTest::qWait(100);
    EXPECT_EQ(presses, 2) << "one press of the key, one press told";
  }

  int presses = 0;
  int problems = 0;
};

TEST_F(KGlobalAccelKeys, RegistersTheShortcutWithTheKeyAndHearsEachPress) {
  auto keys = Make();
  keys->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F5}; }, 10000))
      << "the service gives the shortcut no F5";
  EXPECT_EQ(Keys(kOurs, "defaultShortcut"), QList<int>{Qt::Key_F5});
  // As System Settings lists it: the component's action with its names and the key.
  const QDBusMessage infos = Ask(ComponentPath(), QStringLiteral("org.kde.kglobalaccel.Component"),
                                 QStringLiteral("allShortcutInfos"), {});
  ASSERT_EQ(infos.type(), QDBusMessage::ReplyMessage) << infos.errorMessage().toStdString();
  QStringList listed;
  const auto all = infos.arguments().at(0).value<QDBusArgument>();
  all.beginArray();
  while (!all.atEnd()) {
    QString unique, friendly, component, component_friendly, context, context_friendly;
    QList<int> now, fallback;
    all.beginStructure();
    all >> unique >> friendly >> component >> component_friendly >> context >> context_friendly >>
        now >> fallback;
    all.endStructure();
    listed << QStringList{component, unique, component_friendly, friendly}.join(QLatin1Char('|'))
           << QString::number(now.value(0));
  }
  all.endArray();
  EXPECT_EQ(listed, (QStringList{kOurs.join(QLatin1Char('|')), QString::number(Qt::Key_F5)}));
  const QDBusMessage names = AskService(QStringLiteral("allActionsForComponent"), {kOurs});
  ASSERT_EQ(names.type(), QDBusMessage::ReplyMessage);
  const auto actions = qdbus_cast<QList<QStringList>>(names.arguments().at(0));
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions.at(0), kOurs);

  ExpectPressesHeard();
  EXPECT_EQ(problems, 0);
  EXPECT_EQ(keys->WhyUnavailable(), std::nullopt);
}

TEST_F(KGlobalAccelKeys, AKeyChosenLaterReplacesTheOneBefore) {
  auto keys = Make();
  keys->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F5}; }, 10000));
  keys->Watch(FunctionKey::kF12);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F12}; }, 10000))
      << "the new key did not replace F5";
  EXPECT_EQ(Keys(kOurs, "defaultShortcut"), QList<int>{Qt::Key_F12});
  ExpectPressesHeard();
  // No hotkey: the key goes back to the desktop, and a press does nothing.
  keys->Watch(FunctionKey::kNone);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs).isEmpty(); }, 10000));
  presses = 0;
  Invoke();
  QTest::qWait(200);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(problems, 0);
}

TEST_F(KGlobalAccelKeys, AKeyGivenInSystemSettingsStaysAtTheNextStart) {
  {
    auto first = Make();
    first->Watch(FunctionKey::kF5);
    ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F5}; }, 10000));
    // As System Settings changes another program's shortcut.
    AskService(QStringLiteral("setForeignShortcut"),
               {kOurs, QVariant::fromValue(QList<int>{Qt::Key_F9})});
    ASSERT_EQ(Keys(kOurs), QList<int>{Qt::Key_F9});
  }
  // Gone, the program no longer takes the key's presses.
  const QDBusMessage active = Ask(ComponentPath(), QStringLiteral("org.kde.kglobalaccel.Component"),
                                  QStringLiteral("isActive"), {});
  ASSERT_EQ(active.type(), QDBusMessage::ReplyMessage);
  EXPECT_FALSE(active.arguments().at(0).toBool()) << "the shortcut is still held after the end";

  auto next = Make();
  next->Watch(FunctionKey::kF5);
  ExpectPressesHeard();
  EXPECT_EQ(Keys(kOurs), QList<int>{Qt::Key_F9}) << "the start took back the key given to it";
  EXPECT_EQ(problems, 0);
}

TEST_F(KGlobalAccelKeys, AKeyHeldByAnotherShortcutIsToldOnce) {
  RegisterOther(Qt::Key_F7);
  auto keys = Make();
  keys->Watch(FunctionKey::kF7);
  EXPECT_EQ(keys->WhyUnavailable(), std::nullopt) << "known before the service answered";
  ASSERT_TRUE(QTest::qWaitFor([&] { return problems > 0; }, 10000));
  QTest::qWait(100);
  EXPECT_EQ(problems, 1);
  EXPECT_EQ(keys->WhyUnavailable(),
            "KDE's global shortcuts (org.kde.kglobalaccel) gave Parlotine's shortcut no key: "
            "another shortcut holds it, or it was taken off in System Settings.");
  // A free key works again.
  keys->Watch(FunctionKey::kF8);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F8}; }, 10000));
  EXPECT_EQ(keys->WhyUnavailable(), std::nullopt);
}

// Started by a KDE program on another Wayland desktop, the service sees no keys: it is KDE's own
// only on X11 and in Plasma.
TEST_F(KGlobalAccelKeys, TheDesktopsKeySourceIsKdesOnX11AndInPlasma) {
  struct Row {
    const char* wayland_display;  // nullptr: unset
    const char* desktop;
    bool kde;
  };
  const Row rows[] = {
      {nullptr, nullptr, true},          {"", "GNOME", true},
      {nullptr, "XFCE", true},           {"wayland-0", "KDE", true},
      {"wayland-0", "ubuntu:KDE", true}, {"wayland-0", "GNOME", false},
      {"wayland-0", nullptr, false},     {"wayland-0", "KDEX", false},
  };
  const char* wayland_before = getenv("WAYLAND_DISPLAY");
  const char* desktop_before = getenv("XDG_CURRENT_DESKTOP");
  const std::string wayland_kept = wayland_before ? wayland_before : "";
  const std::string desktop_kept = desktop_before ? desktop_before : "";
  const auto set = [](const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.wayland_display ? row.wayland_display : "(unset)") + " " +
                 (row.desktop ? row.desktop : "(unset)"));
    set("WAYLAND_DISPLAY", row.wayland_display);
    set("XDG_CURRENT_DESKTOP", row.desktop);
    const std::unique_ptr<KeySource> keys = MakeDesktopKeySource();
    EXPECT_EQ(dynamic_cast<KGlobalAccelKeySource*>(keys.get()) != nullptr, row.kde);
  }
  set("WAYLAND_DISPLAY", wayland_before ? wayland_kept.c_str() : nullptr);
  set("XDG_CURRENT_DESKTOP", desktop_before ? desktop_kept.c_str() : nullptr);
}

// kwin restarted: the service comes back knowing nothing of the program, which registers again.
TEST_F(KGlobalAccelKeys, AServiceStartedAgainGetsTheShortcutAgain) {
  auto keys = Make();
  keys->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([] { return Keys(kOurs) == QList<int>{Qt::Key_F5}; }, 10000));
  // The service of this test desktop ends, and another takes its place.
  QDBusMessage pid_of = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
  pid_of << kService;
  const QDBusMessage pid = QDBusConnection::sessionBus().call(pid_of, QDBus::Block, 10000);
  ASSERT_EQ(pid.type(), QDBusMessage::ReplyMessage);
  ASSERT_EQ(kill(static_cast<pid_t>(pid.arguments().at(0).toUInt()), SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([] { return !KGlobalAccelKeySource::Running(); }, 10000));
  QProcess again;
  again.setProcessChannelMode(QProcess::ForwardedChannels);
  again.start(QStringLiteral("kglobalaccel5"), {});
  ASSERT_TRUE(again.waitForStarted(10000));
  ASSERT_TRUE(QTest::qWaitFor([] { return KGlobalAccelKeySource::Running(); }, 10000));
  // Active again: the program's, not only what the service read back from its file.
  ASSERT_TRUE(QTest::qWaitFor(
      [] {
        const QDBusMessage active =
            Ask(ComponentPath(), QStringLiteral("org.kde.kglobalaccel.Component"),
                QStringLiteral("isActive"), {});
        return active.type() == QDBusMessage::ReplyMessage && active.arguments().at(0).toBool();
      },
      10000))
      << "not registered again";
  EXPECT_EQ(Keys(kOurs), QList<int>{Qt::Key_F5});
  ExpectPressesHeard();
  EXPECT_EQ(problems, 0);
  keys.reset();
  again.terminate();
  ASSERT_TRUE(again.waitForFinished(10000));
}

}  // namespace
}  // namespace parlotine::testing
