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

std::string ConfigHomeDir() {
  return BaseDir("XDG_CONFIG_HOME", ".config");
}

std::string SettingsFilePath() {
  return ConfigHomeDir() + "/parlotine/" + kSettingsFileName;
}

std::string DefaultDataDir() {
  return BaseDir("XDG_DATA_HOME", ".local/share") + "/parlotine";
}

std::string HandOverDir() {
  return BaseDir("XDG_CACHE_HOME", ".cache") + "/parlotine/handed-over";
}

std::string StateDir() {
  return BaseDir("XDG_STATE_HOME", ".local/state") + "/parlotine";
}

std::string ReadHotkeySetting(const ProfileFile& settings) {
  return settings.Read(kSetupSection, kHotkeyKey, kHotkeyDefault);
}

void WriteHotkeySetting(const ProfileFile& settings, const std::string& name) {
  settings.Write(kSetupSection, kHotkeyKey, name);
}

std::string ReadDataDir(const ProfileFile& settings) {
  std::string dir = settings.Read(kDirectorySection, kDataDirKey, DefaultDataDir());
  // Empty, it would put the memos at "/"; relative, it would depend on the folder the program
  // was started from, so the memos would seem gone when it is started from a menu.
  if (dir.empty()) return DefaultDataDir();
  if (dir.front() != '/') return HomeDir() + "/" + dir;
  return dir;
}

}  // namespace parlotine
