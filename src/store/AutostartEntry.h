#pragma once
// The desktop's autostart entry that starts Parlotine into the tray at login.

#include <string>

namespace parlotine {

// $XDG_CONFIG_HOME/autostart/parlotine.desktop.
std::string AutostartEntryPath();
// The entry's bytes: a desktop entry that runs "parlotine --minimized".
std::string AutostartEntryText();

// Whether the entry exists, whatever it holds: one the user edited counts too.
bool HasAutostartEntry(const std::string& path);
// Writes the entry, the folder too when missing; an entry already there is left as it is.
// Raises Failure "Unable to write the autostart entry PATH: REASON".
void AddAutostartEntry(const std::string& path);
// Deletes the entry; a missing one is no failure. Raises Failure "Unable to remove the autostart
// entry PATH: REASON".
void RemoveAutostartEntry(const std::string& path);

}  // namespace parlotine
