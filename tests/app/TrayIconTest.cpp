// TTrayIcon's rules against a shell and an application that log what it does to them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TrayFakes.h"
#include "app/EOutOfResources.h"
#include "app/RecordingLook.h"
#include "app/TrayIcon.h"

namespace parlotine::testing {
namespace {

// The looks the program gives the icon; the normal one is the application's own icon.
const TrayLooks kLooks{TIcon("rec"), TIcon("app")};

// The log comes first because the shell and the application are built on it. The tray comes last,
// so it is destroyed while both are still there for it to take its icon away. It is optional so
// that a row can drop it, change the application and make it again.
struct Env {
  TrayLog log;
  FakeNotifyShell shell{log};
  FakeApplication app{log};
  std::optional<TTrayIcon> tray;

  // Made and started as the main window makes its tray icon.
  void Make() {
    tray.emplace(app, shell);
    tray->Start();
  }
  // Made again, for a row that needs the application as it is now at the making.
  void Remake() {
    // The title becomes the tip at the making, so a new title has no effect on a tray that already
    // exists.
    tray.reset();
    Make();
  }

  void Click(std::intptr_t mouse) {
    // A failed ASSERT leaves only this function. The row goes on, and its log is still compared.
    ASSERT_TRUE(shell.present) << "no icon in the tray to click";
    shell.Click(mouse);
  }
};

// One case: arrange sets the scene, act is what is tested, and expected is the whole log of act,
// in order, with a space between entries. An empty expected means that act caused no logged call
// at all.
struct Row {
  const char* name;
  bool trayAvailable;
  std::function<void(Env&)> arrange;  // its calls are not in the log
  std::function<void(Env&)> act;
  std::string expected;
};

void Nothing(Env&) {}

// The order inside the expected logs is part of the rules. The icon is added before the window is
// hidden, and the window is shown before the icon is deleted, so the user is never left with
// neither.
TEST(TrayIconRules, TableOfCases) {
  const std::string tip63(63, 'h');
  const std::vector<Row> rows = {
      {"minimize puts the icon in the tray and hides the window", true, Nothing,
       [](Env& e) { e.app.Minimize(); }, "add[app|Parlotine] hide minimized"},
      {"a click on the icon brings the window back", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) { e.Click(WM_LBUTTONUP); }, "show delete restored"},
      {"a double-click does nothing of its own", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) { e.Click(WM_LBUTTONDBLCLK); }, ""},
      {"other mouse messages do nothing", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) {
         // The left and right button releases and the left double-click have rows of their own.
         for (auto mouse :
              {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONUP})
           e.Click(mouse);
       },
       ""},
      {"a title longer than 63 bytes gives its first 63 as the tip", true,
       [](Env& e) {
         // The tip field holds 64 bytes with its closing null, so 63 of these 70 remain.
         e.app.title = std::string(70, 'h');
         e.Remake();
       },
       [](Env& e) { e.app.Minimize(); }, "add[app|" + tip63 + "] hide minimized"},
      {"an empty title leaves no tip", true,
       [](Env& e) {
         e.app.title = "";
         e.Remake();
       },
       [](Env& e) { e.app.Minimize(); }, "add[app|-] hide minimized"},
      {"the same look twice changes the icon once", true, Nothing,
       [](Env& e) {
         // The change is sent even with no icon in the tray; only the second call, which brings
         // nothing new, is dropped.
         ShowRecordingLook(*e.tray, true, kLooks);
         ShowRecordingLook(*e.tray, true, kLooks);
       },
       "modify[rec|Parlotine]"},
      {"a look written while the window is shown appears at the next minimize", true, Nothing,
       [](Env& e) {
         // The look is kept after the modify, so the later add already carries rec instead of app.
         ShowRecordingLook(*e.tray, true, kLooks);
         e.app.Minimize();
       },
       "modify[rec|Parlotine] add[rec|Parlotine] hide minimized"},
      {"a look written while in the tray changes it at once", true,
       [](Env& e) { e.app.Minimize(); }, [](Env& e) { ShowRecordingLook(*e.tray, true, kLooks); },
       "modify[rec|Parlotine]"},
      {"the look it has written again does nothing", true, Nothing,
       [](Env& e) { ShowRecordingLook(*e.tray, false, kLooks); }, ""},
      {"started while minimized it adds the icon and leaves the window", true,
       [](Env& e) { e.tray.reset(); },
       [](Env& e) {
         // With no tray made yet, the minimize logs only its own entry. The start then finds the
         // window minimized and adds the icon, but there is no hide.
         e.app.Minimize();
         e.Make();
       },
       "minimized add[app|Parlotine]"},
      {"a restore from the taskbar takes the icon away", true, Nothing,
       [](Env& e) {
         e.app.Minimize();
         e.app.Restore();
       },
       "add[app|Parlotine] hide minimized show delete restored"},
      {"there is never a second icon", true, Nothing,
       [](Env& e) {
         // Covers a start before the minimize, a start after it and a repeated minimize; together
         // they add one icon.
         e.tray->Start();
         e.app.Minimize();
         e.tray->Start();
         e.app.Minimize();
       },
       "add[app|Parlotine] hide minimized"},
      {"a right click does nothing", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) {
         e.Click(WM_RBUTTONUP);
         EXPECT_FALSE(e.app.visible);
       },
       ""},
      {"a right click while the window is still in the taskbar does nothing", true,
       [](Env& e) {
         // Starting while minimized gives the state with both an icon in the tray and a window in
         // the taskbar.
         e.tray.reset();
         e.app.Minimize();
         e.Make();
       },
       [](Env& e) { e.Click(WM_RBUTTONUP); }, ""},
      {"a click when not minimized restores nothing", true,
       [](Env& e) {
         e.app.Minimize();
         // Back from the taskbar, before the tray has heard of it.
         e.app.minimized = false;
         // The fields are set directly so that the tray is not told. The click must go by the
         // window's present state, not by the tray's memory of the minimize.
         e.app.visible = true;
       },
       [](Env& e) { e.Click(WM_LBUTTONUP); }, ""},
      {"a refused icon leaves the window in the taskbar and is reported", true,
       [](Env& e) { e.shell.addSucceeds = false; },
       [](Env& e) {
         // The refused add ends the handling before the hide, so the log has an error where
         // "minimized" would be. The restore afterwards works as usual, and its delete is logged
         // although no icon was added.
         e.app.Minimize();
         ASSERT_TRUE(e.app.visible);
         e.app.Restore();
       },
       "add[app|Parlotine] error:Cannot create shell notification icon show delete restored"},
      {"with no tray minimizing leaves the window in the taskbar", false, Nothing,
       [](Env& e) {
         // Neither add nor delete appears: without a tray, both events are handled with no call
         // for an icon.
         e.app.Minimize();
         ASSERT_TRUE(e.app.visible);
         e.app.Restore();
       },
       "minimized show restored"},
      {"a refused icon at the start is raised and leaves the window in the taskbar", true,
       [](Env& e) {
         e.tray.reset();
         e.shell.addSucceeds = false;
       },
       [](Env& e) {
         // Here the failure reaches the caller of Start as an exception, so the log has no error
         // entry.
         e.app.Minimize();
         EXPECT_THROW(e.Make(), EOutOfResources);
         EXPECT_TRUE(e.app.visible);
       },
       "minimized add[app|Parlotine]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Env e;
    // Set before Make, so that the tray starts with the row's availability.
    e.shell.supported = row.trayAvailable;
    e.Make();
    row.arrange(e);
    e.log.Clear();
    row.act(e);
    EXPECT_EQ(e.log.Text(), row.expected);
    // Whatever happened, the user can get the window back.
    EXPECT_TRUE(e.app.Reachable(e.shell));
  }
}

TEST(TrayIconRecord, IsFilledAtConstructionWithTheTitleAsTip) {
  Env e;
  e.tray.emplace(e.app, e.shell);
  e.tray->Start();
  // The record is ready by now, but the shell first gets it at the minimize.
  EXPECT_EQ(e.log.Text(), "") << "construction or the start calls the shell";
  e.app.Minimize();
  ASSERT_TRUE(e.shell.present);
  const NotifyIconData& record = e.shell.shown;
  // Six fields of four bytes make 24, and the 64 bytes of the tip bring it to 88.
  EXPECT_EQ(record.cbSize, 88u);
  EXPECT_EQ(record.uID, 0u);
  EXPECT_EQ(record.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  // The message number that carries the icon's mouse events. The last check sends 1024, one below
  // it, with a left button release as the parameter.
  EXPECT_EQ(record.uCallbackMessage, 1025u);
  EXPECT_EQ(record.hIcon, TIcon("app"));
  EXPECT_EQ(e.tray->Icon(), TIcon("app"));
  EXPECT_STREQ(record.szTip, "Parlotine");
  ASSERT_NE(record.hWnd, nullptr);
  // Messages other than the tray's go to the default procedure.
  EXPECT_EQ(record.hWnd->Send(1024, 0, WM_LBUTTONUP), 0);
}

TEST(TrayIconRecord, AnEmptyTitleGivesNoTip) {
  Env e;
  e.app.title = "";
  e.Make();
  e.app.Minimize();
  // The missing NIF_TIP is what tells the shell that there is no tip; the empty text alone would
  // not.
  EXPECT_EQ(e.shell.shown.uFlags, NIF_MESSAGE | NIF_ICON);
  EXPECT_STREQ(e.shell.shown.szTip, "");
}

TEST(TrayIconLifetime, AStartInTheMinimizedStateCountsAsMinimized) {
  Env e;
  // Set without Minimize, so no event is sent and the start has to read the state itself.
  e.app.minimized = true;
  e.Make();
  EXPECT_TRUE(e.shell.present);
  EXPECT_TRUE(e.app.visible) << "the start must not hide the window";
}

TEST(TrayIconLifetime, DestructionRemovesTheIconAndHandsTheEventsBack) {
  Env e;
  e.Make();
  e.app.Minimize();
  ASSERT_TRUE(e.shell.present);
  e.tray.reset();
  EXPECT_FALSE(e.shell.present);
  // The application outlives the tray here, so a handler left behind would call into a destroyed
  // object.
  EXPECT_FALSE(e.app.onMinimize);
  EXPECT_FALSE(e.app.onRestore);
}

}  // namespace
}  // namespace parlotine::testing
