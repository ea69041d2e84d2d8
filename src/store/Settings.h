#pragma once
// Where the settings file and the data directory live, and the settings' names and defaults.

#include <string>

#include "store/ProfileFile.h"

namespace parlotine {

inline constexpr const char* kSetupSection = "SETUP";
inline constexpr const char* kHotkeyKey = "HOTKEY";
inline constexpr const char* kHotkeyDefault = "disabled";
inline constexpr const char* kDirectorySection = "DIRECTORY";
inline constexpr const char* kDataDirKey = "INSTALL";

// $XDG_CONFIG_HOME, ~/.config when unset or not an absolute path.
std::string ConfigHomeDir();
// $XDG_CONFIG_HOME/parlotine/PARLOTINE.INI, ~/.config/parlotine/PARLOTINE.INI when unset.
std::string SettingsFilePath();
// $XDG_DATA_HOME/parlotine, ~/.local/share/parlotine when unset.
std::string DefaultDataDir();
// $XDG_CACHE_HOME/parlotine/handed-over, ~/.cache/parlotine/handed-over when unset: the copies of
// memos dragged out of the window.
std::string HandOverDir();
// $XDG_STATE_HOME/parlotine, ~/.local/state/parlotine when unset: what the program keeps of its
// windows between runs (the memo list's size and place), which is no setting.
std::string StateDir();

// SETUP/HOTKEY as stored; "disabled" when missing.
std::string ReadHotkeySetting(const ProfileFile& settings);
// Raises Failure "Unable to write to PARLOTINE.INI".
void WriteHotkeySetting(const ProfileFile& settings, const std::string& name);
// DIRECTORY/INSTALL as stored; the default data directory when the key is missing or empty, and
// a relative one taken from the home folder.
std::string ReadDataDir(const ProfileFile& settings);

}  // namespace parlotine
