// TTrayIcon's rules against a shell and an application that log what it does to them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TrayFakes.h"
#include "app/EOutOfResources.h"
#include "app/TrayIcon.h"

namespace parlotine::testing {
namespace {

struct Env {
  TrayLog log;
  FakeNotifyShell shell{log};
  FakeApplication app{log};
  FakePopupMenu menu{log};
  std::optional<TTrayIcon> tray;

  // Made as the main window makes its tray icon: active, the events logged, a click restores.
  void Make() {
    tray.emplace(app, shell);
    tray->OnClick = [this](TTrayIcon& sender) {
      log.Add(&sender == &*tray ? "click" : "click(wrong sender)");
      app.Restore();
    };
    tray->OnDblClick = [this](TTrayIcon&) { log.Add("dblclick"); };
    tray->OnRightClick = [this](TTrayIcon& sender, TMouseButton button, TShiftState shift, int x,
                                int y) {
      const bool right = &sender == &*tray && button == TMouseButton::mbRight && shift == 0;
      log.Add(std::string(right ? "right" : "wrong") + "(" + std::to_string(x) + "," +
              std::to_string(y) + ")");
    };
    tray->OnMinimize = [this](AppPlatform& sender) {
      log.Add(&sender == &app ? "minimized" : "minimized(wrong sender)");
    };
    tray->OnRestore = [this](AppPlatform& sender) {
      log.Add(&sender == &app ? "restored" : "restored(wrong sender)");
    };
    tray->SetActive(true);
  }

  void Click(std::intptr_t mouse) {
    ASSERT_TRUE(shell.present) << "no icon in the tray to click";
    shell.Click(mouse);
  }
};

struct Row {
  const char* name;
  bool trayAvailable;
  std::function<void(Env&)> arrange;  // its calls are not in the log
  std::function<void(Env&)> act;
  std::string expected;
};

const TIcon kRecordingLook("rec");

void Nothing(Env&) {}

TEST(TrayIconRules, TableOfCases) {
  const std::string tip63(63, 'h');
  const std::vector<Row> rows = {
      {"minimize puts the icon in the tray and hides the window", true, Nothing,
       [](Env& e) { e.app.Minimize(); }, "add[app|Parlotine] hide minimized"},
      {"a click on the icon brings the window back", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) { e.Click(WM_LBUTTONUP); }, "click show delete restored"},
      {"a double-click fires its event", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) { e.Click(WM_LBUTTONDBLCLK); }, "dblclick"},
      {"other mouse messages do nothing", true, [](Env& e) { e.app.Minimize(); },
       [](Env& e) {
         for (auto mouse :
              {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONUP})
           e.Click(mouse);
       },
       ""},
      {"a hint longer than 63 bytes gives its first 63 as the tip", true, Nothing,
       [](Env& e) { e.tray->SetHint(std::string(70, 'h')); }, "modify[app|" + tip63 + "]"},
      {"an empty hint after a non-empty one leaves no tip", true, Nothing,
       [](Env& e) {
         e.tray->SetHint("memo");
         e.tray->SetHint("");
       },
       "modify[app|memo] modify[app|-]"},
      {"the same hint twice modifies once", true, Nothing,
       [](Env& e) {
         e.tray->SetHint("memo");
         e.tray->SetHint("memo");
       },
       "modify[app|memo]"},
      {"an icon written while shown appears at the next minimize", true, Nothing,
       [](Env& e) {
         e.tray->SetIcon(kRecordingLook);
         e.app.Minimize();
       },
       "modify[rec|Parlotine] add[rec|Parlotine] hide minimized"},
      {"an icon written while in the tray changes it at once", true,
       [](Env& e) { e.app.Minimize(); }, [](Env& e) { e.tray->SetIcon(kRecordingLook); },
       "modify[rec|Parlotine]"},
      {"the component's own icon written back does nothing", true, Nothing,
       [](Env& e) { e.tray->SetIcon(e.tray->Icon()); }, ""},
      {"active written while minimized adds the icon and leaves the window", true,
       [](Env& e) { e.tray->SetActive(false); },
       [](Env& e) {
         e.app.Minimize();
         e.tray->SetActive(true);
       },
       "minimized add[app|Parlotine]"},
      {"a separate icon stays while the window is shown", true, Nothing,
       [](Env& e) {
         e.tray->SetSeparateIcon(true);
         e.app.Minimize();
         e.app.Restore();
       },
       "add[app|Parlotine] hide minimized show restored"},
      {"separate icon off while minimized leaves the icon", true, Nothing,
       [](Env& e) {
         e.tray->SetSeparateIcon(true);
         e.app.Minimize();
         e.tray->SetSeparateIcon(false);
       },
       "add[app|Parlotine] hide minimized"},
      {"separate icon off while shown removes the icon", true, Nothing,
       [](Env& e) {
         e.tray->SetSeparateIcon(true);
         e.tray->SetSeparateIcon(false);
       },
       "add[app|Parlotine] delete"},
      {"there is never a second icon", true, Nothing,
       [](Env& e) {
         e.tray->SetSeparateIcon(true);
         e.tray->SetActive(true);
         e.tray->SetSeparateIcon(true);
         e.app.Minimize();
         e.app.Minimize();
       },
       "add[app|Parlotine] hide minimized"},
      {"a right click with neither menu nor handler does nothing", true,
       [](Env& e) {
         e.tray->OnRightClick = nullptr;
         e.app.Minimize();
       },
       [](Env& e) { e.Click(WM_RBUTTONUP); }, ""},
      {"a right click in the tray opens the menu at the cursor", true,
       [](Env& e) {
         e.tray->SetPopupMenu(&e.menu);
         e.app.Minimize();
       },
       [](Env& e) { e.Click(WM_RBUTTONUP); }, "popup(640,12) right(640,12)"},
      {"a right click while the taskbar window is visible opens no menu", true,
       [](Env& e) {
         e.tray->SetPopupMenu(&e.menu);
         e.tray->SetActive(false);
         e.app.Minimize();
         e.tray->SetActive(true);
       },
       [](Env& e) { e.Click(WM_RBUTTONUP); }, "right(640,12)"},
      {"a right click on a separate icon opens the menu while shown", true,
       [](Env& e) {
         e.tray->SetPopupMenu(&e.menu);
         e.tray->SetSeparateIcon(true);
       },
       [](Env& e) { e.Click(WM_RBUTTONUP); }, "popup(640,12) right(640,12)"},
      {"a click when not minimized restores nothing", true,
       [](Env& e) { e.tray->SetSeparateIcon(true); }, [](Env& e) { e.Click(WM_LBUTTONUP); },
       "click"},
      {"a refused icon leaves the window in the taskbar and is reported", true,
       [](Env& e) { e.shell.addSucceeds = false; },
       [](Env& e) {
         e.app.Minimize();
         ASSERT_TRUE(e.app.visible);
         e.app.Restore();
       },
       "add[app|Parlotine] error:Cannot create shell notification icon show delete restored"},
      {"with no tray minimizing leaves the window in the taskbar", false, Nothing,
       [](Env& e) {
         e.app.Minimize();
         ASSERT_TRUE(e.app.visible);
         e.app.Restore();
       },
       "minimized show restored"},
      {"a refused icon on writing a property comes after the value is stored", true,
       [](Env& e) { e.shell.addSucceeds = false; },
       [](Env& e) {
         EXPECT_THROW(e.tray->SetSeparateIcon(true), EOutOfResources);
         EXPECT_TRUE(e.tray->SeparateIcon());
       },
       "add[app|Parlotine]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Env e;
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
  EXPECT_FALSE(e.tray->Active());
  EXPECT_EQ(e.log.Text(), "") << "construction calls the shell";
  e.tray->SetSeparateIcon(true);
  e.tray->SetActive(true);
  ASSERT_TRUE(e.shell.present);
  const NotifyIconData& record = e.shell.shown;
  EXPECT_EQ(record.cbSize, 88u);
  EXPECT_EQ(record.uID, 0u);
  EXPECT_EQ(record.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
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
  EXPECT_EQ(e.shell.shown.uFlags, NIF_MESSAGE | NIF_ICON);
  EXPECT_STREQ(e.shell.shown.szTip, "");
}

TEST(TrayIconLifetime, AStartInTheMinimizedStateCountsAsMinimized) {
  Env e;
  e.app.minimized = true;
  e.Make();
  EXPECT_TRUE(e.shell.present);
  EXPECT_TRUE(e.app.visible) << "writing Active must not hide the window";
}

TEST(TrayIconLifetime, DestructionRemovesTheIconAndHandsTheEventsBack) {
  Env e;
  e.Make();
  e.app.Minimize();
  ASSERT_TRUE(e.shell.present);
  e.tray.reset();
  EXPECT_FALSE(e.shell.present);
  EXPECT_FALSE(e.app.onMinimize);
  EXPECT_FALSE(e.app.onRestore);
}

}  // namespace
}  // namespace parlotine::testing
