// The portal key source where the session bus has no global shortcuts portal (the test desktop's
// private bus starts only the services a test gives it): it says so, once, from the event loop.
// The portal itself, real, is driven by tests/e2e/portal.sh.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QTest>
#include <string>

#include "platform/PortalKeySource.h"

namespace parlotine::testing {
namespace {

TEST(PortalKeySource, SaysOnceThatTheDesktopHasNoPortal) {
  if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
  PortalKeySource keys("the desktop has no X11 display");
  int problems = 0;
  keys.OnProblem([&] { ++problems; });
  keys.Watch(FunctionKey::kF5);
  EXPECT_EQ(keys.WhyUnavailable(), std::nullopt) << "known before the bus answered";
  ASSERT_TRUE(QTest::qWaitFor([&] { return problems > 0; }, 15000));
  QTest::qWait(100);
  EXPECT_EQ(problems, 1);
  EXPECT_EQ(keys.WhyUnavailable().value_or(""),
            "the desktop has no X11 display, and it offers no global shortcuts portal "
            "(org.freedesktop.portal.GlobalShortcuts).");
  keys.Watch(FunctionKey::kF6);
  QTest::qWait(100);
  EXPECT_EQ(problems, 1) << "a new key is no new problem";
}

}  // namespace
}  // namespace parlotine::testing
