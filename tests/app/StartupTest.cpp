#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ErrorBox.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"
#include "support/FakeMainFace.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ReadOnlyPath.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"

namespace parlotine {
namespace {

using testing::FakeMainFace;
using testing::FakeMediaDevice;
using testing::FakeMessageBoxes;
using testing::ScratchDir;
using testing::ScratchHome;

class StartupTest : public ::testing::Test, protected ScratchHome {
 protected:
  // FormCreate as the main window runs it: a failure is shown and start-up goes on.
  bool Start() {
    return Guarded(boxes, [&] { FormCreate(program); });
  }
  void Settings(const std::string& text) {
    std::filesystem::create_directories(home / "config/parlotine");
    home.Write("config/parlotine/PARLOTINE.INI", text);
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& box : boxes.shown)
      errors.push_back(box.kind + ": " + box.text);
    return errors;
  }

  FakeMainFace face;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  SystemClock clock;
  Program program{{}, face, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

TEST_F(StartupTest, FirstStartCreatesTheDataFilesButNoSettings) {
  ASSERT_TRUE(Start());
  const std::string data = DefaultDataDir();
  EXPECT_EQ(program.state.InstallDir, data);
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT").size(), 2376u);
  const std::string wave = home.Read("data/parlotine/blnk.wav");
  EXPECT_EQ(wave, std::string(kTemplateBytes.begin(), kTemplateBytes.end()));
  EXPECT_FALSE(home.Has("config/parlotine"));
  EXPECT_EQ(program.state.HotkeyCode, kNoHotkey);
  EXPECT_EQ(program.state.HotkeyName, "disabled");
  EXPECT_EQ(program.state.CurrentSlot, 1);
  EXPECT_EQ(face.label, "1");
  EXPECT_EQ(face.description, kEmptySlotText);
  EXPECT_FALSE(face.next);
  EXPECT_FALSE(face.prev);
}

TEST_F(StartupTest, ExistingIndexIsReadAndNotRewritten) {
  std::filesystem::create_directories(home / "data/parlotine");
  ProgramState memos;
  for (int n = 1; n <= kSlotCount; ++n)
    memos.Descriptions[n] = n <= 3 ? "memo" : kEmptySlotText;
  const std::string bytes = IndexBytes(memos);
  home.Write("data/parlotine/DPHONE.DAT", bytes);
  Settings("[setup]\nhotkey=F7\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(program.state.FirstEmptySlot(), 4);
  EXPECT_TRUE(face.next);
  EXPECT_EQ(program.state.HotkeyCode, 118);
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT"), bytes);
}

TEST_F(StartupTest, DataDirectoryNamedInTheSettingsIsUsedAsItStands) {
  Settings("[DIRECTORY]\nINSTALL=" + (home / "missing") + "\n");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: Invalid filename."}));
  EXPECT_FALSE(home.Has("missing"));
  // Slot 1 is shown all the same, so every command finds a valid slot.
  EXPECT_EQ(program.state.CurrentSlot, 1);
  EXPECT_EQ(face.label, "1");
}

TEST_F(StartupTest, UnwritableDataDirectoryIsReported) {
  std::filesystem::create_directories(home / "locked");
  testing::ReadOnlyPath locked(home / "locked");
  if (!locked.Held()) GTEST_SKIP() << "cannot make a folder read-only here";
  Settings("[DIRECTORY]\nINSTALL=" + (home / "locked") + "\n");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: File access denied."}));
}

TEST_F(StartupTest, TemplateNameTakenByADirectoryIsReported) {
  std::filesystem::create_directories(home / "data/parlotine/blnk.wav");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: File access denied."}));
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT").size(), 2376u);
}

}  // namespace
}  // namespace parlotine
