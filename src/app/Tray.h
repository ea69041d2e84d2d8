#pragma once
// The tray's rules: the program's icon is in the notification area exactly while the program is
// minimized to it (always, where minimizing cannot be seen), the window leaves the taskbar only
// once the icon is there, a left click on the icon brings the window back, the icon's menu offers
// what the buttons allow, and the icon shows whether a recording is under way and for how long.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppWindow.h"
#include "app/ProgramEvents.h"
#include "app/TransportRow.h"
#include "app/TrayIcon.h"

namespace parlotine {

struct CommandFacts;

class Tray : public ProgramObserver {
 public:
  // What the menu's entries run, besides "Show Parlotine"; an empty one does nothing.
  struct Commands {
    std::function<void()> record;
    std::function<void()> stop;
    std::function<void()> open_folder;
    std::function<void()> quit;
    std::function<void()> show_memos;  // "All memos"
    // "Undo erase", in the menu while undo_offered says so.
    std::function<void()> undo_erase;
    std::function<bool()> undo_offered;
  };
  using Now = std::function<std::chrono::steady_clock::time_point()>;

  // Reads whether there is a notification area and gives the icon the window's title as its
  // tip, cut to 63 bytes, and the idle menu; shows nothing yet. Both parts must outlive the tray.
  Tray(AppWindow& window, TrayIcon& icon, Commands commands = {},
       Now now = std::chrono::steady_clock::now);
  // Takes the icon away.
  ~Tray() override;
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  // Puts the icon up when the window is minimized already, or always where minimizing cannot be
  // seen; the window stays in the taskbar. A refused icon raises a Failure.
  void Start();
  // The window has been minimized: the icon goes up, then the window leaves the taskbar. With no
  // notification area the window stays there, minimized; a refused icon leaves it there too and
  // raises a Failure.
  void Minimized();
  // The window has been restored (from the taskbar, or by a click on the icon): it is shown
  // again and the icon goes, unless it is always shown.
  void Restored();
  void Clicked(TrayClick click);
  // A notification area has appeared or gone. One that appears is used at once: a minimized
  // window moves into it. When the one holding the window goes, the window comes back. A refused
  // icon raises a Failure.
  void AvailabilityChanged();
  // The program's events: the icon shows the recording look exactly while a recording is under
  // way, and the menu offers what the transport's state allows.
  void Happened(const ProgramEvent& event) override;
  // Whether a recording is under way, however it was started.
  void ShowRecording(bool recording);
  // The row of the transport buttons: the menu offers what they allow.
  void ShowTransport(const TransportRow& row);
  // Runs an entry of the menu. Its command's failure escapes to the caller.
  void Chosen(TrayCommand command);
  // The icon's tick: the tip's running length.
  void Tick();

  // The menu as it is now: "Record" or "Stop", "Undo erase" while offered, "Show Parlotine",
  // "All memos", "Open memo folder", "Quit".
  std::vector<TrayMenuEntry> MenuEntries() const;

 private:
  void ShowIcon();
  void HideIcon();
  // The tip, the menu and the tick as the state now asks; each is changed only when it differs.
  void Refresh();
  std::string Tip() const;
  // What the commands' table decides the menu's entries from.
  CommandFacts Facts() const;

  AppWindow& window_;
  TrayIcon& icon_;
  const Commands commands_;
  const Now now_;
  // Without a notification area the icon is never shown nor hidden.
  bool available_;
  bool shown_ = false;
  // The window was taken out of the taskbar into the tray.
  bool in_tray_ = false;
  TrayLook look_ = TrayLook::kNormal;
  TransportRow row_ = TransportRow::Idle();
  std::chrono::steady_clock::time_point recording_since_;
  // What the icon was last given; nothing before the first.
  std::optional<std::string> tip_;
  std::vector<TrayMenuEntry> menu_;
  bool ticking_ = false;
};

}  // namespace parlotine
