// The tray's rules against an icon and a window that log what the rules do to them.

#include "app/Tray.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TrayFakes.h"
#include "app/FolderOpener.h"
#include "store/Failure.h"
#include "store/Translate.h"
#include "support/FakeMessageBoxes.h"

namespace parlotine::testing {
namespace {

// The stage for most of the tests: icon and window write into one log, so the log gives the order
// of calls across both. The member order matters. The fakes hold a reference to the log, and the
// tray, declared last, is destroyed first, so the icon it removes on its way out still exists.
struct Env {
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  std::optional<Tray> tray;

  // Made and started as the main window makes its tray.
  void Make() {
    // Only the window and the icon are passed, so commands and clock keep their defaults. The
    // window gets its pointer before the start, which makes later minimizes and restores reach
    // this tray.
    tray.emplace(window, icon);
    window.tray = &*tray;
    tray->Start();
  }
  // The window's raw pointer goes first, or a later minimize would call into a destroyed tray.
  // With a null pointer the window still logs "minimized", which the rows that minimize between
  // Drop and Make rely on.
  void Drop() {
    window.tray = nullptr;
    tray.reset();
  }
  // Made again, for a row that needs the window as it is now at the making.
  void Remake() {
    Drop();
    Make();
  }

  // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, but the calling
  // row goes on.
  void Click(TrayClick click) {
    ASSERT_TRUE(icon.present) << "no icon in the tray to click";
    tray->Clicked(click);
  }
};

// One case of the table. Both functions run on an Env whose tray is already made and started, so a
// row that needs another beginning must call Drop or Remake itself.
struct Row {
  const char* name;
  bool trayAvailable;
  std::function<void(Env&)> arrange;  // its calls are not in the log
  std::function<void(Env&)> act;
  // What act alone must log, with entries parted by single spaces. An empty string demands that
  // act causes no logged call.
  std::string expected;
};

void Nothing(Env&) {}

TEST(TrayRules, TableOfCases) {
  // Parentheses, not braces: braces would make a string of two characters. A title of 70 bytes
  // must lose its last 7 to equal this tip.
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
         // Set before Remake so that the new tray is made with the long title; the one made by the
         // table's loop saw "Parlotine".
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
         // The fake logs each SetLook, even with an unchanged look, so a single entry shows that
         // the tray itself drops the repeat.
         e.tray->ShowRecording(true);
         e.tray->ShowRecording(true);
       },
       "modify[recording|Parlotine]"},
      {"a look written while the window is shown appears at the next minimize", true, Nothing,
       [](Env& e) {
         e.tray->ShowRecording(true);
         // The add entry has the recording look but still the plain title: the running tip with
         // the length is set only after the icon is added, and SetTip is not logged.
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
         // No tray exists at this point, so the minimize is logged without "hide". Make then finds
         // a minimized window and adds the icon, but the window keeps its place in the taskbar.
         e.window.Minimize();
         e.Make();
       },
       "minimized add[normal|Parlotine]"},
      {"a restore from the taskbar takes the icon away", true, Nothing,
       [](Env& e) {
         // The window writes "minimized" and "restored" after the tray's handler returns, so the
         // tray's own calls stand before them: add and hide, then show and delete.
         e.window.Minimize();
         e.window.RestoreFromTaskbar();
       },
       "add[normal|Parlotine] hide minimized show delete restored"},
      {"there is never a second icon", true, Nothing,
       [](Env& e) {
         e.tray->Start();
         e.window.Minimize();
         // With the icon present, a second Show would leave another add entry in the log, even
         // though the fake refuses it.
         e.tray->Start();
         // Stops inside the fake window, which is already minimized, so nothing is reported or
         // logged.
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
         // Minimizing with no tray leaves the window in the taskbar, and Make then adds the icon:
         // the one state where both are there at once.
         e.Drop();
         e.window.Minimize();
         e.Make();
       },
       [](Env& e) { e.Click(TrayClick::kRight); }, ""},
      {"a click when not minimized restores nothing", true,
       [](Env& e) {
         // The fields set below bypass RestoreFromTaskbar, so no report reaches the tray. The icon
         // is still present, and the click has to go by the window's own state.
         e.window.Minimize();
         // Back from the taskbar, before the tray has heard of it.
         e.window.minimized = false;
         e.window.visible = true;
       },
       [](Env& e) { e.Click(TrayClick::kLeft); }, ""},
      {"a refused icon leaves the window in the taskbar and is reported", true,
       [](Env& e) { e.icon.showSucceeds = false; },
       [](Env& e) {
         // The fake logs the add before it refuses. The tray's exception comes before any hide,
         // and Report turns it into the error entry, so "minimized" is missing. The later restore
         // still asks for a delete, though no icon was added.
         e.window.Minimize();
         ASSERT_TRUE(e.window.visible);
         e.window.RestoreFromTaskbar();
       },
       "add[normal|Parlotine] error:Cannot create shell notification icon show delete restored"},
      {"with no tray minimizing leaves the window in the taskbar", false, Nothing,
       [](Env& e) {
         // Without a tray no add is tried, so this is no error. The restore shows the window and,
         // unlike after a refused icon, deletes nothing.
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
         // Here the Failure comes straight out of Make, not through the window's Report, so the
         // log has no error entry.
         EXPECT_THROW(e.Make(), Failure);
         EXPECT_TRUE(e.window.visible);
       },
       "minimized add[normal|Parlotine]"},
  };
  // Each row gets a fresh Env, so no state carries over. Availability is set before Make because
  // the tray must find it at its start, and the log is cleared after arrange so that only act is
  // compared.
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
  // Set directly rather than through Minimize: there is no tray yet to report to, and the window
  // stays visible as a minimized one in the taskbar does.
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
  // The icon belongs to Env, not to the tray, so its state can still be read after the tray is
  // gone.
  e.Drop();
  EXPECT_FALSE(e.icon.present);
}

}  // namespace
}  // namespace parlotine::testing

namespace parlotine::testing {
namespace {

// The menu as one line, to compare at a glance: an enabled Stop and a disabled Quit give "Stop,
// Quit (off)".
std::string MenuText(const std::vector<TrayMenuEntry>& menu) {
  std::string text;
  for (const TrayMenuEntry& entry : menu)
    text += (text.empty() ? "" : ", ") + entry.text + (entry.enabled ? "" : " (off)");
  return text;
}

// The menu depends on the rows before the last one too. Paused keeps the exit as it found it, so
// after Playing it gives "Quit (off)", while Activated on a new tray leaves Quit enabled.
TEST(TrayMenu, TheEntriesFollowTheTransportButtons) {
  const struct {
    const char* name;
    std::vector<TransportRow> rows;  // shown in this order
    std::string menu;
  } cases[] = {
      {"idle", {TransportRow::Idle()}, "Record, Show Parlotine, All memos, Open memo folder, Quit"},
      {"recording",
       {TransportRow::Recording()},
       "Stop, Show Parlotine, All memos, Open memo folder, Quit (off)"},
      {"playing",
       {TransportRow::Playing()},
       "Stop, Show Parlotine, All memos, Open memo folder, Quit (off)"},
      {"paused after playing: exit stays as it was",
       {TransportRow::Playing(), TransportRow::Paused()},
       "Stop, Show Parlotine, All memos, Open memo folder, Quit (off)"},
      {"the first activation keeps the exit as it was",
       {TransportRow::Activated()},
       "Record, Show Parlotine, All memos, Open memo folder, Quit"},
      {"record and stop both off",
       {TransportRow{true, false, false, false, true}},
       "Record (off), Show Parlotine, All memos, Open memo folder, Quit"},
      {"back to idle after a recording",
       {TransportRow::Recording(), TransportRow::Idle()},
       "Record, Show Parlotine, All memos, Open memo folder, Quit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Env e;
    e.Make();
    for (const TransportRow& row : c.rows)
      e.tray->ShowTransport(row);
    EXPECT_EQ(MenuText(e.icon.menu), c.menu);
    // The menu handed to the icon must equal the one the tray gives on request, or the two could
    // drift apart.
    EXPECT_EQ(e.icon.menu, e.tray->MenuEntries());
  }
}

TEST(TrayMenu, AnEntryRunsItsCommandOnlyWhileItsButtonIsEnabled) {
  std::string ran;
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  // The commands are given by position: record, stop, folder, quit, memos, undo, and last the
  // question whether an undo is offered. Each adds its name to the string, so the order of runs
  // can be checked.
  Tray tray(window, icon,
            Tray::Commands{[&] { ran += "record "; },
                           [&] { ran += "stop "; },
                           [&] { ran += "folder "; },
                           [&] { ran += "quit "; },
                           [&] { ran += "memos "; },
                           {},
                           {}});
  // Nothing has been shown to the tray yet, so this and the next line also check that it begins as
  // idle: Record runs and Stop does not.
  tray.Chosen(TrayCommand::kRecord);
  tray.Chosen(TrayCommand::kStop);  // off while idle
  tray.ShowTransport(TransportRow::Recording());
  tray.Chosen(TrayCommand::kRecord);  // off while recording
  tray.Chosen(TrayCommand::kQuit);    // off as the exit button is
  tray.Chosen(TrayCommand::kStop);
  tray.Chosen(TrayCommand::kOpenFolder);
  tray.Chosen(TrayCommand::kShowMemos);  // whatever runs
  tray.ShowTransport(TransportRow::Idle());
  tray.Chosen(TrayCommand::kQuit);
  // Eight choices, five runs: Stop while idle, and Record and Quit while recording, leave nothing
  // behind.
  EXPECT_EQ(ran, "record stop folder memos quit ");
}

// "Undo erase" is in the menu exactly while the core offers an undo, and it runs the command;
// the menu follows each change of the slot table.
TEST(TrayMenu, UndoEraseIsOfferedWhileTheCoreOffersIt) {
  std::string ran;
  // Stands for the core's offer. The tray asks for it through the last command, and the undo
  // command withdraws it as it runs.
  bool offered = false;
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  Tray tray(window, icon,
            Tray::Commands{{},
                           {},
                           {},
                           {},
                           {},
                           [&] {
                             ran += "undo ";
                             offered = false;
                           },
                           [&] { return offered; }});
  tray.Start();
  tray.ShowTransport(TransportRow::Idle());
  EXPECT_EQ(MenuText(icon.menu), "Record, Show Parlotine, All memos, Open memo folder, Quit");
  offered = true;
  // Changing the flag tells the tray nothing, and the icon keeps the menu it was last given. This
  // event is what brings the new entry in.
  tray.Happened({ProgramEvent::Kind::kMemoErased, 3});
  EXPECT_EQ(MenuText(icon.menu),
            "Record, Undo erase, Show Parlotine, All memos, Open memo folder, Quit");
  tray.Chosen(TrayCommand::kUndoErase);
  EXPECT_EQ(ran, "undo ");
  // No event follows the undo here, so the tray must renew the menu itself after running the
  // command.
  EXPECT_EQ(MenuText(icon.menu), "Record, Show Parlotine, All memos, Open memo folder, Quit");
  for (const auto kind : {ProgramEvent::Kind::kMemoStored, ProgramEvent::Kind::kMemoAdopted,
                          ProgramEvent::Kind::kDescriptionChanged}) {
    // The entry is first put back by an erase. Without that the menu would already lack it, and
    // the check would pass even if the event of this kind renewed nothing.
    offered = true;
    tray.Happened({ProgramEvent::Kind::kMemoErased, 1});
    offered = false;
    tray.Happened({kind, 1});
    EXPECT_EQ(MenuText(icon.menu), "Record, Show Parlotine, All memos, Open memo folder, Quit")
        << Describe({kind, 1});
  }
}

TEST(TrayMenu, ShowParlotineBringsTheWindowBackFromTheTrayOrToTheFront) {
  Env e;
  e.Make();
  e.window.Minimize();
  e.log.Clear();
  e.tray->Chosen(TrayCommand::kShow);
  EXPECT_EQ(e.log.Text(), "show delete");
  e.log.Clear();
  // The window is already back and the icon gone, so only "show" is left: the command raises a
  // shown window, where a left click on the icon of a window that is not minimized does nothing.
  e.tray->Chosen(TrayCommand::kShow);
  EXPECT_EQ(e.log.Text(), "show");
}

// A clock the test moves by hand.
struct FakeNow {
  std::chrono::steady_clock::time_point now{};
  Tray::Now Function() {
    return [this] { return now; };
  }
};

TEST(TrayTip, WhileRecordingInTheTrayTheTipRunsWithTheLength) {
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  FakeNow clock;
  Tray tray(window, icon, {}, clock.Function());
  window.tray = &tray;
  tray.ShowRecording(true);
  EXPECT_FALSE(icon.ticking) << "nothing to update with no icon shown";
  EXPECT_EQ(icon.tip, "Parlotine");
  // Time passes before the icon appears, and it counts: the length runs from the start of the
  // recording, not from the minimize. 3.5 seconds show as 0:03, the fraction being dropped.
  clock.now += std::chrono::milliseconds(3500);
  window.Minimize();
  EXPECT_TRUE(icon.ticking);
  EXPECT_EQ(icon.tip, "Parlotine: recording 0:03");
  clock.now += std::chrono::seconds(4);
  // The fake icon only notes that ticking is on, so the test plays the timer. 3.5 + 4 = 7.5
  // seconds give 0:07.
  tray.Tick();
  EXPECT_EQ(icon.tip, "Parlotine: recording 0:07");
  // Adds 722 seconds to 7.5, so 729.5 in all: 12 minutes and 9 seconds.
  clock.now += std::chrono::seconds(60 * 12 + 2);
  tray.Tick();
  EXPECT_EQ(icon.tip, "Parlotine: recording 12:09");
  tray.ShowRecording(false);
  EXPECT_FALSE(icon.ticking) << "no ticks when idle";
  EXPECT_EQ(icon.tip, "Parlotine");
  // A new recording counts from its own start.
  tray.ShowRecording(true);
  EXPECT_EQ(icon.tip, "Parlotine: recording 0:00");
  window.RestoreFromTaskbar();
  EXPECT_FALSE(icon.ticking) << "no ticks while the icon is not shown";
}

// The tray may come and go while the program runs. A window that was moved into it must come back
// when it goes, and one that was never hidden needs no "show".
TEST(TrayPresence, ATrayThatAppearsLaterIsUsedAndOneThatGoesGivesTheWindowBack) {
  const struct {
    const char* name;
    bool minimize_seen;
    bool minimized_before;  // the window is minimized (in the taskbar) when the tray appears
    std::string appears;    // the log when the tray appears
    std::string goes;       // then when it goes
  } cases[] = {
      {"shown window: nothing until the next minimize", true, false, "", ""},
      {"minimized window moves into the tray, and back when it goes", true, true,
       "add[normal|Parlotine] hide", "delete show"},
      {"where minimizing cannot be seen the icon is always there", false, false,
       "add[normal|Parlotine]", "delete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Env e;
    // Set before Make, so the tray object starts with nowhere to put an icon, and a minimize
    // leaves the window in the taskbar.
    e.icon.available = false;
    e.window.minimize_seen = c.minimize_seen;
    e.Make();
    if (c.minimized_before) e.window.Minimize();
    EXPECT_TRUE(e.window.visible);
    e.log.Clear();
    e.icon.available = true;
    e.tray->AvailabilityChanged();
    EXPECT_EQ(e.log.Text(), c.appears);
    e.tray->AvailabilityChanged();  // told twice: nothing more
    EXPECT_EQ(e.log.Text(), c.appears);
    e.log.Clear();
    e.icon.available = false;
    // The fake does not drop its icon by itself when the tray goes. Cleared here, it makes the
    // last check depend on the window alone.
    e.icon.present = false;  // gone with the tray
    e.tray->AvailabilityChanged();
    EXPECT_EQ(e.log.Text(), c.goes);
    EXPECT_TRUE(e.window.Reachable(e.icon));
  }
}

TEST(TrayPresence, AfterALateTrayAMinimizeGoesIntoIt) {
  Env e;
  e.icon.available = false;
  e.Make();
  e.icon.available = true;
  e.tray->AvailabilityChanged();
  e.window.Minimize();
  // The log was never cleared, so this also shows that the tray's late arrival did nothing to a
  // shown window.
  EXPECT_EQ(e.log.Text(), "add[normal|Parlotine] hide minimized");
}

TEST(TrayWithoutMinimize, TheIconIsShownFromTheStartAndAClickRaisesTheWindow) {
  Env e;
  e.window.minimize_seen = false;
  e.Make();
  EXPECT_EQ(e.log.Text(), "add[normal|Parlotine]");
  e.log.Clear();
  e.Click(TrayClick::kLeft);
  EXPECT_EQ(e.log.Text(), "show") << "the window comes to the front; the icon stays";
  e.log.Clear();
  e.Click(TrayClick::kRight);
  EXPECT_EQ(e.log.Text(), "");
  // A minimize the desktop did report still goes into the tray, and a click brings it back
  // without taking the icon away.
  e.window.Minimize();
  // The icon has been there since the start, so the minimize logs no add, and the click shows the
  // window without a delete.
  e.Click(TrayClick::kLeft);
  EXPECT_EQ(e.log.Text(), "hide minimized show");
  EXPECT_TRUE(e.icon.present);
}

}  // namespace
}  // namespace parlotine::testing

namespace parlotine::testing {
namespace {

// Notes the folder even when it answers false. FailLate reports the folder last opened, so it
// belongs after an Open.
class FakeOpener : public FolderOpener {
 public:
  bool Open(const std::string& folder) override {
    opened = folder;
    return answer;
  }
  // What the desktop's handler does when it finds no program for folders only after a while.
  void FailLate() const { LateFailure(opened); }
  bool answer = true;
  std::string opened;
};

TEST(OpenMemoFolder, OpensTheDataDirectoryOrSaysWhyNot) {
  FakeOpener opener;
  OpenMemoFolder("/home/u/.local/share/parlotine", opener);
  EXPECT_EQ(opener.opened, "/home/u/.local/share/parlotine");
  opener.answer = false;
  try {
    OpenMemoFolder("/home/u/memos", opener);
    // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW because
    // the message has to be compared as well.
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "Cannot open the memo folder /home/u/memos in a file manager: the desktop has "
                 "none for folders");
  }
}

TEST(OpenMemoFolder, AFailureFoundLaterReachesTheErrorBoxAsTheSameMessage) {
  FakeOpener opener;
  FakeMessageBoxes boxes;
  // Must come before the failure, since this is what leads a late report to the boxes.
  TellLateFolderFailures(opener, boxes);
  OpenMemoFolder("/home/u/memos", opener);
  EXPECT_TRUE(boxes.shown.empty()) << "told before the handler failed";
  opener.FailLate();
  // ASSERT rather than EXPECT, as the lines below read the first box and must not run on an empty
  // list.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "error");
  // The same sentence as the exception's text, but the box ends it with a full stop.
  EXPECT_EQ(boxes.shown[0].text,
            "Cannot open the memo folder /home/u/memos in a file manager: the desktop has none "
            "for folders.");
}

// Every word of the menu and the tip through the translation hook; the title is the window's own.
std::string Bracketed(const char* /*context*/, const char* text) {
  // Text that skips the hook shows up without brackets. The " (off)" mark stays outside them
  // because MenuText adds it.
  return std::string("[") + text + "]";
}

TEST(TrayTip, TheMenuAndTheRunningTipAreTranslated) {
  // The translator is shared by the whole process, so it is reset at the end for the tests that
  // expect plain words. Keep the checks between as EXPECT: a failed ASSERT would return before the
  // reset.
  SetTranslator(&Bracketed);
  TrayLog log;
  FakeTrayIcon icon{log};
  FakeWindow window{log};
  FakeNow clock;
  Tray tray(window, icon, {}, clock.Function());
  window.tray = &tray;
  tray.ShowTransport(TransportRow::Idle());
  EXPECT_EQ(MenuText(icon.menu),
            "[Record], [Show Parlotine], [All memos], [Open memo folder], [Quit]");
  tray.ShowTransport(TransportRow::Recording());
  EXPECT_EQ(MenuText(icon.menu),
            "[Stop], [Show Parlotine], [All memos], [Open memo folder], [Quit] (off)");
  tray.ShowRecording(true);
  clock.now += std::chrono::milliseconds(7200);
  window.Minimize();
  // One pair of brackets round the whole tip shows that it is translated as one text, not word by
  // word. 7.2 seconds give 0:07.
  EXPECT_EQ(icon.tip, "[Parlotine: recording 0:07]");
  SetTranslator(nullptr);
}

}  // namespace
}  // namespace parlotine::testing
