// The tray's rules against an icon and a window that log what the rules do to them.

#include "app/Tray.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TrayFakes.h"
#include "store/Failure.h"

namespace parlotine::testing {
namespace {

struct Env {
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  std::optional<Tray> tray;

  // Made and started as the main window makes its tray.
  void Make() {
    tray.emplace(window, icon);
    window.tray = &*tray;
    tray->Start();
  }
  void Drop() {
    window.tray = nullptr;
    tray.reset();
  }
  // Made again, for a row that needs the window as it is now at the making.
  void Remake() {
    Drop();
    Make();
  }

  void Click(TrayClick click) {
    ASSERT_TRUE(icon.present) << "no icon in the tray to click";
    tray->Clicked(click);
  }
};

struct Row {
  const char* name;
  bool trayAvailable;
  std::function<void(Env&)> arrange;  // its calls are not in the log
  std::function<void(Env&)> act;
  std::string expected;
};

void Nothing(Env&) {}

TEST(TrayRules, TableOfCases) {
  const std::string tip63(63, 'h');
  const std::vector<Row> rows = {
      {"minimize puts the icon in the tray and hides the window", true, Nothing,
       [](Env& e) { e.window.Minimize(); }, "add[normal|Parlotine] hide minimized"},
      {"a click on the icon brings the window back", true, [](Env& e) { e.window.Minimize(); },
       [](Env& e) { e.Click(TrayClick::kLeft); }, "show delete"},
      {"a double-click does nothing of its own", true, [](Env& e) { e.window.Minimize(); },
       [](Env& e) { e.Click(TrayClick::kDouble); }, ""},
      {"other clicks do nothing", true, [](Env& e) { e.window.Minimize(); },
       [](Env& e) { e.Click(TrayClick::kMiddle); }, ""},
      {"a title longer than 63 bytes gives its first 63 as the tip", true,
       [](Env& e) {
         e.window.title = std::string(70, 'h');
         e.Remake();
       },
       [](Env& e) { e.window.Minimize(); }, "add[normal|" + tip63 + "] hide minimized"},
      {"an empty title leaves no tip", true,
       [](Env& e) {
         e.window.title = "";
         e.Remake();
       },
       [](Env& e) { e.window.Minimize(); }, "add[normal|-] hide minimized"},
      {"the same look twice changes the icon once", true, Nothing,
       [](Env& e) {
         e.tray->ShowRecording(true);
         e.tray->ShowRecording(true);
       },
       "modify[recording|Parlotine]"},
      {"a look written while the window is shown appears at the next minimize", true, Nothing,
       [](Env& e) {
         e.tray->ShowRecording(true);
         e.window.Minimize();
       },
       "modify[recording|Parlotine] add[recording|Parlotine] hide minimized"},
      {"a look written while in the tray changes it at once", true,
       [](Env& e) { e.window.Minimize(); }, [](Env& e) { e.tray->ShowRecording(true); },
       "modify[recording|Parlotine]"},
      {"the look it has written again does nothing", true, Nothing,
       [](Env& e) { e.tray->ShowRecording(false); }, ""},
      {"started while minimized it adds the icon and leaves the window", true,
       [](Env& e) { e.Drop(); },
       [](Env& e) {
         e.window.Minimize();
         e.Make();
       },
       "minimized add[normal|Parlotine]"},
      {"a restore from the taskbar takes the icon away", true, Nothing,
       [](Env& e) {
         e.window.Minimize();
         e.window.RestoreFromTaskbar();
       },
       "add[normal|Parlotine] hide minimized show delete restored"},
      {"there is never a second icon", true, Nothing,
       [](Env& e) {
         e.tray->Start();
         e.window.Minimize();
         e.tray->Start();
         e.window.Minimize();
       },
       "add[normal|Parlotine] hide minimized"},
      {"a right click does nothing", true, [](Env& e) { e.window.Minimize(); },
       [](Env& e) {
         e.Click(TrayClick::kRight);
         EXPECT_FALSE(e.window.visible);
       },
       ""},
      {"a right click while the window is still in the taskbar does nothing", true,
       [](Env& e) {
         e.Drop();
         e.window.Minimize();
         e.Make();
       },
       [](Env& e) { e.Click(TrayClick::kRight); }, ""},
      {"a click when not minimized restores nothing", true,
       [](Env& e) {
         e.window.Minimize();
         // Back from the taskbar, before the tray has heard of it.
         e.window.minimized = false;
         e.window.visible = true;
       },
       [](Env& e) { e.Click(TrayClick::kLeft); }, ""},
      {"a refused icon leaves the window in the taskbar and is reported", true,
       [](Env& e) { e.icon.showSucceeds = false; },
       [](Env& e) {
         e.window.Minimize();
         ASSERT_TRUE(e.window.visible);
         e.window.RestoreFromTaskbar();
       },
       "add[normal|Parlotine] error:Cannot create shell notification icon show delete restored"},
      {"with no tray minimizing leaves the window in the taskbar", false, Nothing,
       [](Env& e) {
         e.window.Minimize();
         ASSERT_TRUE(e.window.visible);
         e.window.RestoreFromTaskbar();
       },
       "minimized show restored"},
      {"a refused icon at the start is raised and leaves the window in the taskbar", true,
       [](Env& e) {
         e.Drop();
         e.icon.showSucceeds = false;
       },
       [](Env& e) {
         e.window.Minimize();
         EXPECT_THROW(e.Make(), Failure);
         EXPECT_TRUE(e.window.visible);
       },
       "minimized add[normal|Parlotine]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Env e;
    e.icon.available = row.trayAvailable;
    e.Make();
    row.arrange(e);
    e.log.Clear();
    row.act(e);
    EXPECT_EQ(e.log.Text(), row.expected);
    // Whatever happened, the user can get the window back.
    EXPECT_TRUE(e.window.Reachable(e.icon));
  }
}

TEST(TrayTip, TheFirstIconHasTheNormalLookAndTheTitleAsTip) {
  Env e;
  e.tray.emplace(e.window, e.icon);
  e.window.tray = &*e.tray;
  e.tray->Start();
  EXPECT_EQ(e.log.Text(), "") << "construction or the start shows or changes the icon";
  EXPECT_FALSE(e.icon.present);
  e.window.Minimize();
  ASSERT_TRUE(e.icon.present);
  EXPECT_EQ(e.icon.look, TrayLook::kNormal);
  EXPECT_EQ(e.icon.tip, "Parlotine");
}

TEST(TrayTip, AnEmptyTitleGivesNoTip) {
  Env e;
  e.window.title = "";
  e.Make();
  e.window.Minimize();
  ASSERT_TRUE(e.icon.present);
  EXPECT_EQ(e.icon.tip, "");
}

TEST(TrayLifetime, AStartInTheMinimizedStateCountsAsMinimized) {
  Env e;
  e.window.minimized = true;
  e.Make();
  EXPECT_TRUE(e.icon.present);
  EXPECT_TRUE(e.window.visible) << "the start must not hide the window";
}

TEST(TrayLifetime, DestructionRemovesTheIcon) {
  Env e;
  e.Make();
  e.window.Minimize();
  ASSERT_TRUE(e.icon.present);
  e.Drop();
  EXPECT_FALSE(e.icon.present);
}

}  // namespace
}  // namespace parlotine::testing
