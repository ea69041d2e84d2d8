#pragma once
// Where the settings file and the data directory live, and the two settings the program reads.

#include <string>

#include "app/ProgramState.h"
#include "store/ProfileFile.h"

namespace parlotine {

// $XDG_CONFIG_HOME/parlotine/PARLOTINE.INI, ~/.config/parlotine/PARLOTINE.INI when unset.
std::string SettingsFilePath();
// $XDG_DATA_HOME/parlotine, ~/.local/share/parlotine when unset.
std::string DefaultDataDir();

// "F1".."F12" give 112..123, exactly as written; anything else gives 999.
int HotkeyCodeFor(const std::string& name);
// Reads SETUP/HOTKEY (default "disabled") into HotkeyName and HotkeyCode.
void GetHotkey(ProgramState& state, const ProfileFile& settings);
// DIRECTORY/INSTALL as stored; the default data directory when the key is missing.
std::string ReadInstallDir(const ProfileFile& settings);

}  // namespace parlotine
