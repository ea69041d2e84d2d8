/*
 * Checks what the program gets from its settings: the hotkey's name and the key it stands for, the
 * places of the settings file and the data folder, and the stored data folder. Files are written
 * byte for byte into the scratch folder and read through ProfileFile. The environment is shared by
 * the whole process, but StoreTest's SetUp sets HOME and the XDG variables anew for each test, so
 * a test may change them without restoring them.
 */
#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/FunctionKey.h"
#include "store/Settings.h"

namespace parlotine {
namespace {

// The name and the key are expected separately because a stored name is returned even when it
// names no key: "f7" is read as "f7" but gives kNone.
struct HotkeyCase {
  std::string name;
  std::optional<std::string> file;  // the settings file's bytes; none for no file
  std::string hotkey_name;
  FunctionKey key;
};

// Names the row in ctest's output instead of its bytes.
void PrintTo(const HotkeyCase& row, std::ostream* out) {
  *out << row.name;
}

std::vector<HotkeyCase> HotkeyCases() {
  std::vector<HotkeyCase> cases;
  // For n = 7 the row stores HOTKEY=F7 and expects the name "F7" with FunctionKeyOfNumber(7).
  // These rows use CRLF, those below LF.
  for (int n = 1; n <= 12; ++n) {
    std::string key = "F" + std::to_string(n);
    cases.push_back({key, "[SETUP]\r\nHOTKEY=" + key + "\r\n", key, FunctionKeyOfNumber(n)});
  }
  // 2 + 1998 = 2000 characters. Cut to 1023 it still starts with "F1", so the row also shows that
  // a key's name must match whole, not just at its start.
  const std::string long_value = "F1" + std::string(1998, 'x');
  // A missing file or key reads as "disabled", but an empty value stays empty. Section and key
  // ignore case, the value does not.
  std::vector<HotkeyCase> others = {
      {"NoFile", std::nullopt, "disabled", FunctionKey::kNone},
      {"NoKey", "[SETUP]\nOTHER=F5\n", "disabled", FunctionKey::kNone},
      {"Disabled", "[SETUP]\nHOTKEY=disabled\n", "disabled", FunctionKey::kNone},
      {"EmptyValue", "[SETUP]\nHOTKEY=\n", "", FunctionKey::kNone},
      {"SmallLetter", "[SETUP]\nHOTKEY=f7\n", "f7", FunctionKey::kNone},
      {"F13", "[SETUP]\nHOTKEY=F13\n", "F13", FunctionKey::kNone},
      {"F0", "[SETUP]\nHOTKEY=F0\n", "F0", FunctionKey::kNone},
      {"BlankInside", "[SETUP]\nHOTKEY=F 7\n", "F 7", FunctionKey::kNone},
      {"TrailingBlank", "[SETUP]\nHOTKEY=F7 \n", "F7 ", FunctionKey::kNone},
      {"LeadingZero", "[SETUP]\nHOTKEY=F07\n", "F07", FunctionKey::kNone},
      {"SectionAndKeyInSmallLetters", "[setup]\nhotkey=F7\n", "F7", FunctionKey::kF7},
      {"Value2000Chars", "[SETUP]\nHOTKEY=" + long_value + "\n", long_value.substr(0, 1023),
       FunctionKey::kNone},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  return cases;
}

class SettingsTest : public testing::StoreTest {};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one SettingsTest already has.
class HotkeyTable : public SettingsTest, public ::testing::WithParamInterface<HotkeyCase> {};

TEST_P(HotkeyTable, ReadsTheNameAndTheKeyItNames) {
  if (GetParam().file) Put("PARLOTINE.INI", *GetParam().file);
  const std::string name = ReadHotkeySetting(ProfileFile(Path("PARLOTINE.INI")));
  EXPECT_EQ(name, GetParam().hotkey_name);
  EXPECT_EQ(FunctionKeyNamed(name), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Values, HotkeyTable, ::testing::ValuesIn(HotkeyCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, HotkeyWrittenIsReadBack) {
  // SetUp makes no config folder, so this write has to create it. Reading through a new
  // ProfileFile shows that the value went by way of the disk.
  WriteHotkeySetting(ProfileFile(SettingsFilePath()), "F5");
  const std::string name = ReadHotkeySetting(ProfileFile(SettingsFilePath()));
  EXPECT_EQ(name, "F5");
  EXPECT_EQ(FunctionKeyNamed(name), FunctionKey::kF5);
}

TEST_F(SettingsTest, PathsFollowTheXdgVariables) {
  EXPECT_EQ(SettingsFilePath(), Path("config/parlotine/PARLOTINE.INI"));
  EXPECT_EQ(DefaultDataDir(), Path("data/parlotine"));
}

TEST_F(SettingsTest, PathsFallBackToHomeWhenUnsetEmptyOrRelative) {
  // The cast gives all three elements one type; a bare nullptr would keep the list's type from
  // being deduced.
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
  // Made before the file exists and used for all the rows, so each read must see the file's
  // present bytes.
  ProfileFile settings(Path("PARLOTINE.INI"));
  EXPECT_EQ(ReadDataDir(settings), Path("data/parlotine"));
  EXPECT_FALSE(Exists(Path("PARLOTINE.INI")));
  const struct {
    const char* file;
    std::string dir;
  } rows[] = {
      {"[directory]\r\ninstall=/srv/memos/\r\n", "/srv/memos/"},
      // Empty, it would put the memos at "/".
      {"[DIRECTORY]\nINSTALL=\n", Path("data/parlotine")},
      // Relative, it would depend on the folder the program was started from.
      {"[DIRECTORY]\nINSTALL=Memos\n", Path("home/Memos")},
      {"[DIRECTORY]\nINSTALL=./sub/memos\n", Path("home/./sub/memos")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    Put("PARLOTINE.INI", row.file);
    // Compared as text: the trailing slash of "/srv/memos/" and the "./" after home must both
    // survive.
    EXPECT_EQ(ReadDataDir(settings), row.dir);
  }
}

}  // namespace
}  // namespace parlotine
