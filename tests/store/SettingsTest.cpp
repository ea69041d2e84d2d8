#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "app/ProgramState.h"
#include "store/Settings.h"

namespace parlotine {
namespace {

struct HotkeyCase {
  std::string name;
  std::optional<std::string> file;  // the settings file's bytes; none for no file
  std::string hotkey_name;
  int hotkey_code;
};

std::vector<HotkeyCase> HotkeyCases() {
  std::vector<HotkeyCase> cases;
  for (int n = 1; n <= 12; ++n) {
    std::string key = "F" + std::to_string(n);
    cases.push_back({key, "[SETUP]\r\nHOTKEY=" + key + "\r\n", key, 111 + n});
  }
  const std::string long_value = "F1" + std::string(1998, 'x');
  std::vector<HotkeyCase> others = {
      {"NoFile", std::nullopt, "disabled", kNoHotkey},
      {"NoKey", "[SETUP]\nOTHER=F5\n", "disabled", kNoHotkey},
      {"Disabled", "[SETUP]\nHOTKEY=disabled\n", "disabled", kNoHotkey},
      {"EmptyValue", "[SETUP]\nHOTKEY=\n", "", kNoHotkey},
      {"SmallLetter", "[SETUP]\nHOTKEY=f7\n", "f7", kNoHotkey},
      {"F13", "[SETUP]\nHOTKEY=F13\n", "F13", kNoHotkey},
      {"F0", "[SETUP]\nHOTKEY=F0\n", "F0", kNoHotkey},
      {"BlankInside", "[SETUP]\nHOTKEY=F 7\n", "F 7", kNoHotkey},
      {"TrailingBlank", "[SETUP]\nHOTKEY=F7 \n", "F7 ", kNoHotkey},
      {"LeadingZero", "[SETUP]\nHOTKEY=F07\n", "F07", kNoHotkey},
      {"SectionAndKeyInSmallLetters", "[setup]\nhotkey=F7\n", "F7", 118},
      {"Value2000Chars", "[SETUP]\nHOTKEY=" + long_value + "\n", long_value.substr(0, 1023),
       kNoHotkey},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  return cases;
}

class SettingsTest : public testing::StoreTest {};

class GetHotkeyTable : public SettingsTest, public ::testing::WithParamInterface<HotkeyCase> {};

TEST_P(GetHotkeyTable, SetsNameAndCode) {
  if (GetParam().file) Put("PARLOTINE.INI", *GetParam().file);
  ProgramState state;
  state.HotkeyCode = 112;
  GetHotkey(state, ProfileFile(Path("PARLOTINE.INI")));
  EXPECT_EQ(state.HotkeyName, GetParam().hotkey_name);
  EXPECT_EQ(state.HotkeyCode, GetParam().hotkey_code);
}

INSTANTIATE_TEST_SUITE_P(Values, GetHotkeyTable, ::testing::ValuesIn(HotkeyCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, SetupWriteIsReadBackByGetHotkey) {
  ProfileFile settings(SettingsFilePath());
  settings.Write("SETUP", "HOTKEY", "F5");
  ProgramState state;
  GetHotkey(state, ProfileFile(SettingsFilePath()));
  EXPECT_EQ(state.HotkeyName, "F5");
  EXPECT_EQ(state.HotkeyCode, 116);
}

TEST_F(SettingsTest, PathsFollowTheXdgVariables) {
  EXPECT_EQ(SettingsFilePath(), Path("config/parlotine/PARLOTINE.INI"));
  EXPECT_EQ(DefaultDataDir(), Path("data/parlotine"));
}

TEST_F(SettingsTest, PathsFallBackToHomeWhenUnsetEmptyOrRelative) {
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    SCOPED_TRACE(value == nullptr ? "unset" : value);
    if (value == nullptr) {
      unsetenv("XDG_CONFIG_HOME");
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_CONFIG_HOME", value, 1);
      setenv("XDG_DATA_HOME", value, 1);
    }
    EXPECT_EQ(SettingsFilePath(), Path("home/.config/parlotine/PARLOTINE.INI"));
    EXPECT_EQ(DefaultDataDir(), Path("home/.local/share/parlotine"));
  }
}

TEST_F(SettingsTest, InstallDirAsStoredOrTheDefaultDataDir) {
  ProfileFile settings(Path("PARLOTINE.INI"));
  EXPECT_EQ(ReadInstallDir(settings), Path("data/parlotine"));
  EXPECT_FALSE(Exists(Path("PARLOTINE.INI")));
  Put("PARLOTINE.INI", "[DIRECTORY]\nINSTALL=\n");
  EXPECT_EQ(ReadInstallDir(settings), "");
  Put("PARLOTINE.INI", "[directory]\r\ninstall=/srv/memos/\r\n");
  EXPECT_EQ(ReadInstallDir(settings), "/srv/memos/");
}

}  // namespace
}  // namespace parlotine
