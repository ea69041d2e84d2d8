#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/ErrorBox.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/Template.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ReadOnlyPath.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"

namespace parlotine {
namespace {

using testing::FakeMainView;
using testing::FakeMediaDevice;
using testing::FakeMessageBoxes;
using testing::ScratchDir;
using testing::ScratchHome;

class StartupTest : public ::testing::Test, protected ScratchHome {
 protected:
  // StartUp as the main window runs it: a failure is shown and start-up goes on.
  bool Start() {
    return Guarded(boxes, [&] { StartUp(program); });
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

  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  SystemClock clock;
  Program program{{}, view, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

TEST_F(StartupTest, FirstStartCreatesTheDataFilesButNoSettings) {
  ASSERT_TRUE(Start());
  const std::string data = DefaultDataDir();
  EXPECT_EQ(program.state.data_dir, data);
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT").size(), 2376u);
  const std::string wave = home.Read("data/parlotine/blnk.wav");
  EXPECT_EQ(wave, std::string(kTemplateBytes.begin(), kTemplateBytes.end()));
  EXPECT_FALSE(home.Has("config/parlotine"));
  EXPECT_EQ(program.state.hotkey, FunctionKey::kNone);
  EXPECT_EQ(program.state.hotkey_name, "disabled");
  EXPECT_EQ(program.state.current_slot, 1);
  EXPECT_EQ(view.label, "1");
  EXPECT_EQ(view.description, kEmptySlotText);
  EXPECT_FALSE(view.next);
  EXPECT_FALSE(view.prev);
}

TEST_F(StartupTest, ExistingIndexIsReadAndNotRewritten) {
  std::filesystem::create_directories(home / "data/parlotine");
  ProgramState memos;
  for (int n = 1; n <= kSlotCount; ++n)
    memos.table.descriptions[n] = n <= 3 ? "memo" : kEmptySlotText;
  const std::string bytes = IndexBytes(memos.table);
  home.Write("data/parlotine/DPHONE.DAT", bytes);
  Settings("[setup]\nhotkey=F7\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(program.state.table.FirstEmpty(), 4);
  EXPECT_TRUE(view.next);
  EXPECT_EQ(program.state.hotkey, FunctionKey::kF7);
  EXPECT_EQ(home.Read("data/parlotine/DPHONE.DAT"), bytes);
}

TEST_F(StartupTest, DataDirectoryNamedInTheSettingsIsUsedAsItStands) {
  Settings("[DIRECTORY]\nINSTALL=" + (home / "missing") + "\n");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"error: Invalid filename."}));
  EXPECT_FALSE(home.Has("missing"));
  // Slot 1 is shown all the same, so every command finds a valid slot.
  EXPECT_EQ(program.state.current_slot, 1);
  EXPECT_EQ(view.label, "1");
}

// After a failed start the window shows slot 1 as the table holds it, not as it was before the
// table was filled.
TEST_F(StartupTest, AfterAFailedIndexWriteTheWindowShowsTheTable) {
  struct Row {
    const char* name;
    std::function<void()> fault;
  } rows[] = {
      {"data directory missing",
       [&] { Settings("[DIRECTORY]\nINSTALL=" + (home / "missing") + "\n"); }},
      {"index file replaced by a directory",
       [&] { std::filesystem::create_directories(home / "data/parlotine/DPHONE.DAT"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.fault();
    EXPECT_FALSE(Start());
    EXPECT_EQ(view.description, kEmptySlotText);
    EXPECT_EQ(view.date, "");
    EXPECT_FALSE(view.next) << "every slot is empty";
    EXPECT_FALSE(view.prev);
  }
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
