#pragma once
// The desktop's autostart entry that starts Parlotine into the tray at login.

#include <string>

namespace parlotine {

// $XDG_CONFIG_HOME/autostart/parlotine.desktop.
std::string AutostartEntryPath();
// How the entry names the program at path: "parlotine" where the search path finds that very
// file under that name, else its full path (quoted as a desktop entry wants), so that a login
// starts a program installed where PATH does not reach yet, as ~/.local/bin before the next login.
std::string AutostartCommand(const std::string& program, const char* search_path);
// The entry's bytes: a desktop entry that runs "COMMAND --minimized".
std::string AutostartEntryText(const std::string& command);

// Whether the entry is there: a plain file of the user's own under that very name, whatever it
// holds (one the user edited counts too). A link, a named pipe, a folder or another user's file
// under its name is none.
bool HasAutostartEntry(const std::string& path);
// Writes the entry, the folder too when missing, as a file of its own: a temporary beside it,
// flushed, then renamed into the free name, so it is never written through a link. An entry
// already there is left as it is. Raises Failure "Unable to write the autostart entry PATH:
// REASON", and for anything but an entry under its name (left as it is) "The autostart entry
// PATH is a named pipe, not a file Parlotine wrote, so it is left as it is."
void AddAutostartEntry(const std::string& path, const std::string& command);
// Deletes the entry; a missing one is no failure, anything but an entry under its name is left
// and named as above. Raises Failure "Unable to remove the autostart entry PATH: REASON".
void RemoveAutostartEntry(const std::string& path);

}  // namespace parlotine
