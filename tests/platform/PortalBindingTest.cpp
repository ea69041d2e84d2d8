// The portal key source against the real xdg-desktop-portal and our test backend
// (tests/e2e/portal_backend.py), in a desktop of its own per backend mode
// (tests/platform/portal-desktop.sh): a binding counts only when the answer lists the shortcut
// with a trigger, and a shortcut the desktop keeps from before is not bound again.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "DesktopSupport.h"
#include "platform/PortalKeySource.h"

namespace parlotine::testing {
namespace {

QStringList BackendLog() {
  const char* path = getenv("PARLOTINE_TEST_PORTAL_LOG");
  QFile file(QString::fromLocal8Bit(path != nullptr ? path : ""));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

qsizetype Logged(const QString& line) {
  return BackendLog().count(line);
}

// What a press of the shortcut's trigger does: the backend emits Activated.
void Activate() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.impl.portal.desktop.parlotinetest"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("io.github.parlotine.TestPortal"), QStringLiteral("Activate"));
  call << QStringLiteral("toggle-recording");
  QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
}

class PortalBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* mode = getenv("PARLOTINE_TEST_PORTAL_MODE");
    if (mode == nullptr)
      GTEST_SKIP() << "needs the test portal: run under tests/platform/portal-desktop.sh";
    mode_ = mode;
  }

  std::unique_ptr<PortalKeySource> Make() {
    auto keys = std::make_unique<PortalKeySource>("the desktop has no X11 display");
    keys->OnPress([this] { ++presses; });
    keys->OnProblem([this] { ++problems; });
    return keys;
  }

  // Activates the shortcut once the backend has bound or listed it; one press comes.
  void ExpectAPress() {
    const int before = presses;
    Activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return presses > before; }, 10000)) << "no press came";
    ASSERT_TRUE(RunQueuedCalls());
    EXPECT_EQ(presses, before + 1);
  }

  std::string mode_;
  int presses = 0;
  int problems = 0;
};

TEST_F(PortalBinding, AnAnswerThatListsTheShortcutWithItsTriggerIsABinding) {
  if (mode_ != "bind") GTEST_SKIP() << "for the backend that binds";
  auto keys = Make();
  keys->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([] { return Logged("BIND toggle-recording F5") == 1; }, 20000));
  ExpectAPress();
  EXPECT_EQ(Logged(QStringLiteral("LIST 0")), 1) << "not listed before the binding";
  EXPECT_EQ(problems, 0);
  EXPECT_EQ(keys->WhyUnavailable(), std::nullopt);
}

TEST_F(PortalBinding, ASuccessThatBindsNothingIsToldOnce) {
  if (mode_ != "empty") GTEST_SKIP() << "for the backend that binds nothing";
  auto keys = Make();
  keys->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return problems > 0; }, 20000)) << "nothing was told";
  ASSERT_TRUE(RunQueuedCalls());
  EXPECT_EQ(problems, 1);
  EXPECT_EQ(keys->WhyUnavailable(),
            "the desktop has no X11 display, and its global shortcuts portal did not take the "
            "shortcut (it gave the shortcut no key).");
  EXPECT_EQ(Logged(QStringLiteral("BIND toggle-recording F5")), 1) << "bound more than once";
}

TEST_F(PortalBinding, AShortcutTheDesktopKeptIsNotBoundAgain) {
  if (mode_ != "remember") GTEST_SKIP() << "for the backend that keeps shortcuts";
  {
    auto first = Make();
    first->Watch(FunctionKey::kF5);
    ASSERT_TRUE(QTest::qWaitFor([] { return Logged("BIND toggle-recording F5") == 1; }, 20000));
    ExpectAPress();
  }
  auto next = Make();
  next->Watch(FunctionKey::kF5);
  ASSERT_TRUE(QTest::qWaitFor([] { return Logged("LIST 1") == 1; }, 20000))
      << "the shortcut kept from before was not listed";
  ExpectAPress();
  EXPECT_EQ(Logged(QStringLiteral("BIND toggle-recording F5")), 1) << "bound again";
  EXPECT_EQ(problems, 0);
  EXPECT_EQ(next->WhyUnavailable(), std::nullopt);
}

}  // namespace
}  // namespace parlotine::testing
