#include "store/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace parlotine {

namespace {

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
  return ".";
}

// An XDG base directory: the variable when it holds an absolute path, otherwise the fallback
// under the home directory (a relative value is to be ignored).
std::string BaseDir(const char* variable, const char* under_home) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  return HomeDir() + "/" + under_home;
}

}  // namespace

std::string SettingsFilePath() {
  return BaseDir("XDG_CONFIG_HOME", ".config") + "/parlotine/" + kSettingsFileName;
}

std::string DefaultDataDir() {
  return BaseDir("XDG_DATA_HOME", ".local/share") + "/parlotine";
}

int HotkeyCodeFor(const std::string& name) {
  static const char* const kNames[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                       "F7", "F8", "F9", "F10", "F11", "F12"};
  for (int n = 1; n <= 12; ++n) {
    if (name == kNames[n - 1]) return 111 + n;
  }
  return kNoHotkey;
}

void GetHotkey(ProgramState& state, const ProfileFile& settings) {
  state.HotkeyName = settings.Read("SETUP", "HOTKEY", "disabled");
  state.HotkeyCode = HotkeyCodeFor(state.HotkeyName);
}

std::string ReadInstallDir(const ProfileFile& settings) {
  return settings.Read("DIRECTORY", "INSTALL", DefaultDataDir());
}

}  // namespace parlotine
