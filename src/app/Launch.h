#pragma once
// A launch of the program: what its command line asks for, and what it hands to the Parlotine
// that runs already, since one desktop login has one Parlotine.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotine {

// The command line's options.
struct LaunchOptions {
  bool show = false;              // --show
  bool toggle_recording = false;  // --toggle-recording
  bool minimized = false;         // --minimized
  bool memos = false;             // --memos
};

// A command one launch gives the running program.
enum class LaunchCommand {
  kShow,             // bring the window back from wherever it is, the tray included
  kToggleRecording,  // start or stop a recording as the hotkey does
  kShowMemos,        // show the memo list
};

// What a launch hands over, in this order: the toggle, the window, the memo list. A plain launch
// brings the window back; one that only asks to start minimized (the login's autostart) changes
// nothing; one that asks for the memo list shows it, leaving the window where it is.
std::vector<LaunchCommand> HandedOver(const LaunchOptions& options);

// Whether the program this launch starts goes straight into the tray: --show wins.
bool StartsMinimized(const LaunchOptions& options);

// The launcher starts the window program with its own path as the first argument, then this
// marker, the options as one word (LaunchWord), the running Parlotine's refusal of the hand-over
// (empty when there was none) and the rest of its own command line, for the application's options.
constexpr const char* kWindowMarker = "--from-parlotine";
std::string LaunchWord(const LaunchOptions& options);
// The options of a word LaunchWord made; nothing for any other word.
std::optional<LaunchOptions> LaunchOptionsOf(std::string_view word);

// Whether a startup id or an activation token that another process handed over can be passed on
// to the desktop: 1 to 255 printable ASCII bytes, no blank. Anything else came from no desktop.
bool UsableLaunchId(const std::string& id);

// The X11 startup notification message that ends the launch feedback of the startup id: "remove:
// ID=" and the id, quoted, with the bytes that would end the quote escaped.
std::string StartupRemoveMessage(const std::string& id);

}  // namespace parlotine
