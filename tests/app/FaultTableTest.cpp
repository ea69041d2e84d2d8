// The faults the program must live through, as a table: each shows its message, and no memo is
// lost. The real device's faults (no sound server, the server going away) are tested against
// PulseAudio in tests/audio and end to end in tests/e2e/faults.sh.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Startup.h"
#include "app/Transport.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/Settings.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/ReadOnlyPath.h"
#include "support/ScratchDir.h"
#include "support/ScratchHome.h"

namespace parlotine {
namespace {

using testing::ReadOnlyPath;
using testing::ScratchDir;
using testing::ScratchHome;

// Public: the rows of the table act on it.
class FaultTableTest : public ::testing::Test, public ScratchHome {
 public:
  // The ScratchHome base and the members are built before this body runs, so both DefaultDataDir()
  // here and the SettingsFilePath() in program's initializer are asked for with the scratch home
  // already constructed.
  FaultTableTest() { data = DefaultDataDir(); }
  // The limit is set through a free function and not kept in the fixture, so it would outlive a
  // row that left early by an exception. SIZE_MAX lifts it for whatever test comes next.
  ~FaultTableTest() override { SetWriteLimitForTesting(SIZE_MAX); }

  // Three memos with their files, the index, the template and the settings, afresh.
  void Arrange() {
    // The overload with an error code does not throw. Links are removed as links and not followed,
    // so what they point to outside the data directory stays.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data);
    // A named pipe or a link an earlier fault left there.
    std::filesystem::remove(SettingsFilePath(), ignored);
    std::filesystem::create_directories(ParentDirectory(SettingsFilePath()));
    // The old entry has to be gone by now: opening a leftover pipe for writing would wait for a
    // reader, and writing through a leftover link would change the link's target instead.
    ScratchDir::WriteTo(SettingsFilePath(), "[SETUP]\r\nHOTKEY=F5\r\n");
    // A state of its own, used only to write the index; program.state is not touched until
    // Start().
    ProgramState state;
    state.data_dir = data;
    // Slots count from 1. The first three are filled and the rest get the empty text, which is why
    // the rows expect a new recording in slot 4.
    for (int n = 1; n <= kSlotCount; ++n) {
      state.table.descriptions[n] = n <= 3 ? "memo " + std::to_string(n) : kEmptySlotText;
      state.table.dates[n] = n <= 3 ? "date " + std::to_string(n) : "";
      if (n <= 3) ScratchDir::WriteTo(Memo(n), "sound " + std::to_string(n));
    }
    SaveIndex(state);
    ScratchDir::WriteTo(data + "/blnk.wav", "template");
  }

  std::string Memo(int n) const { return data + "/memo" + std::to_string(n) + ".wav"; }
  // Commands go through Guarded with the fixture's boxes, whose shown list the test compares at
  // the end of each row.
  void Run(const std::function<void()>& handler) { Guarded(boxes, handler); }
  // A program started afresh.
  void Start() {
    // Only the state is reset: the view, the boxes, the device and the settings object carry over
    // from one row to the next.
    program.state = ProgramState{};
    Run([&] { StartUp(program); });
  }
  void RecordAndStop() {
    // Recording and stopping are two commands of the user, so each gets a Run of its own.
    Run([&] { Record(program); });
    Run([&] { Stop(program); });
  }
  // The bytes of every file in the data directory, whatever its name.
  std::multiset<std::string> Contents() const {
    // A multiset keeps equal contents apart, so a memo that is there twice counts as 2 and not as
    // present once.
    std::multiset<std::string> contents;
    std::error_code ignored;
    // The walk does not go into subfolders: a memo moved to a folder such as "Erased memos" is not
    // counted. If the directory cannot be opened, the loop has nothing to visit and the result is
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(data, ignored)) {
      // Pipes and folders are passed over; reading a pipe that has no writer would block the test.
      if (entry.is_regular_file()) contents.insert(ScratchDir::ReadFrom(entry.path()));
    }
    return contents;
  }

  std::string data;
  testing::FakeMainView view;
  testing::FakeMessageBoxes boxes;
  testing::FakeMediaDevice device;
  SystemClock clock;
  // Members are initialized in the order they are declared, so program must stay below the view,
  // boxes, device and clock it is built from.
  Program program{{}, view, boxes, device, clock, ProfileFile(SettingsFilePath())};
};

// One row of the table. The test runs Arrange(), before, Start() and then, in that order, and
// compares the boxes and the memo files afterwards.
struct Fault {
  const char* name;
  // Puts the fault in place before the start; false when this system cannot have it.
  std::function<bool(FaultTableTest&, std::unique_ptr<ReadOnlyPath>&)> before;
  // What the user does once the program runs.
  std::function<void(FaultTableTest&, std::unique_ptr<ReadOnlyPath>&)> then;
  // The order and the number of boxes count. The marks {data} and {why} are replaced with the
  // row's real values before comparing.
  std::vector<std::string> shown;  // every box, as "kind: text"
  // Slot numbers left out of the final check: with {2}, only memos 1 and 3 must still be there.
  std::set<int> goneByTheFault;    // memos the fault itself took away
};

TEST_F(FaultTableTest, EachFaultShowsItsMessageAndLosesNoMemo) {
  // The same bytes Arrange() writes; the two must be changed together.
  const std::string settingsBefore = "[SETUP]\r\nHOTKEY=F5\r\n";
  // The hold is put in the caller's pointer so that it outlasts this call and still applies during
  // the start and the user's commands.
  const auto readOnly = [](const std::string& path, std::unique_ptr<ReadOnlyPath>& held) {
    held = std::make_unique<ReadOnlyPath>(path);
    return held->Held();
  };
  const auto edit = [](FaultTableTest& t) { t.Run([&] { DescriptionEdited(t.program); }); };
  const auto erase = [](FaultTableTest& t) { t.Run([&] { Erase(t.program); }); };
  const Fault faults[] = {
      {"data directory missing",
       [](FaultTableTest& t, auto&) {
         ScratchDir::WriteTo(SettingsFilePath(),
                             "[DIRECTORY]\r\nINSTALL=" + t.data + "/missing\r\n");
         return true;
       },
       [](FaultTableTest& t, auto&) { EXPECT_FALSE(std::filesystem::exists(t.data + "/missing")); },
       {"error: Invalid filename.\n{data}/missing/DPHONE.DAT"},
       {}},
      {"data directory read-only",
       [&](FaultTableTest& t, auto& held) { return readOnly(t.data, held); },
       [&](FaultTableTest& t, auto& held) {
         // The start has already shown the first box. The edit then fails on DPHONE.DAT and the
         // erase on .erase-journal, which gives the expected order.
         edit(t);
         erase(t);
         held.reset();
       },
       {"error: The data folder {data} cannot be written to ({why}). Parlotine shows and plays the "
        "memos in it, but cannot record, name or erase memos until the folder can be written to.",
        "error: File access denied.\n{data}/DPHONE.DAT",
        "error: File access denied.\n{data}/.erase-journal"},
       {}},
      {"data directory full: writes store fewer bytes than asked",
       [](FaultTableTest&, auto&) { return true; },
       [&](FaultTableTest& t, auto&) {
         // Set only after the start, so that start-up itself writes without a limit.
         SetWriteLimitForTesting(0);
         edit(t);
         t.RecordAndStop();
         // Lifted again before the next row, whose Arrange() has to write the memos and the index
         // in full.
         SetWriteLimitForTesting(SIZE_MAX);
         // The memo was saved; its place in the index is written by the next command that can.
         EXPECT_EQ(ScratchDir::ReadFrom(t.Memo(4)), "recorded sound");
         // The blank at the end belongs to the text. The table in memory has the new memo although
         // the index on disk could not be written.
         EXPECT_EQ(t.program.state.table.descriptions[4], "Untitled memo ");
       },
       {"error: Disk full.\n{data}/DPHONE.DAT", "error: Disk full.\n{data}/DPHONE.DAT"},
       {}},
      {"index file replaced by a directory",
       [](FaultTableTest& t, auto&) {
         // The file must go first: create_directory throws when a file already has the name.
         std::filesystem::remove(t.data + "/DPHONE.DAT");
         std::filesystem::create_directory(t.data + "/DPHONE.DAT");
         return true;
       },
       [&](FaultTableTest& t, auto&) {
         // Every memo now looks like a stray file in an empty slot: none may be deleted.
         t.RecordAndStop();
         t.program.state.current_slot = 2;
         erase(t);
       },
       {"error: File access denied.\n{data}/DPHONE.DAT",
        "error: File access denied.\n{data}/DPHONE.DAT",
        "error: File access denied.\n{data}/DPHONE.DAT"},
       {}},
      {"blnk.wav a directory",
       [](FaultTableTest& t, auto&) {
         std::filesystem::remove(t.data + "/blnk.wav");
         std::filesystem::create_directory(t.data + "/blnk.wav");
         return true;
       },
       [](FaultTableTest&, auto&) {},
       {"error: File access denied.\n{data}/blnk.wav"},
       {}},
      {"a memo file deleted behind the program's back",
       [](FaultTableTest&, auto&) { return true; },
       [&](FaultTableTest& t, auto&) {
         // Deleted after the start, so the program's table still lists memo 2 when it is played.
         // The recording that follows must add no box.
         std::filesystem::remove(t.Memo(2));
         t.program.state.current_slot = 2;
         ShowSlot(t.program, 2);
         t.Run([&] { Play(t.program); });
         t.RecordAndStop();
       },
       {"information: Unable to locate audio file"},
       {2}},
      {"settings file read-only",
       [&](FaultTableTest&, auto& held) { return readOnly(SettingsFilePath(), held); },
       [&](FaultTableTest& t, auto& held) {
         t.Run([&] { t.program.settings.Write("SETUP", "HOTKEY", "F7"); });
         // Checked while the file is still held read-only: the refused write must have left every
         // byte as it was.
         EXPECT_EQ(ScratchDir::ReadFrom(SettingsFilePath()), settingsBefore);
         held.reset();
       },
       {"error: Unable to write to PARLOTINE.INI."},
       {}},
      {"a named pipe or a folder in place of a memo file",
       [](FaultTableTest& t, auto&) {
         std::filesystem::remove(t.Memo(2));
         std::filesystem::remove(t.Memo(3));
         std::filesystem::create_directory(t.Memo(3));
         // mkfifo fails if the name is taken, hence the removal above. Its result decides whether
         // the row runs or is skipped.
         return mkfifo(t.Memo(2).c_str(), 0644) == 0;
       },
       [&](FaultTableTest& t, auto&) {
         t.program.state.current_slot = 2;
         ShowSlot(t.program, 2);
         // Opening a pipe for reading normally waits for a writer, and none comes here, so a
         // program that simply opened it would hang the test instead of failing it.
         t.Run([&] { Play(t.program); });
         erase(t);
         t.program.state.current_slot = 3;
         erase(t);
         EXPECT_TRUE(std::filesystem::is_fifo(t.Memo(2)));
         EXPECT_TRUE(std::filesystem::is_directory(t.Memo(3)));
       },
       {"error: \"" + data + "/memo2.wav\" is a named pipe, not a file: Parlotine cannot use it.",
        "error: \"" + data + "/memo2.wav\" is a named pipe, not a file, so nothing was erased.",
        "error: \"" + data + "/memo3.wav\" is a folder, not a file, so nothing was erased."},
       {2, 3}},
      {"a named pipe in place of DPHONE.DAT, blnk.wav and PARLOTINE.INI",
       [](FaultTableTest& t, auto&) {
         for (const std::string& path :
              {t.data + "/DPHONE.DAT", t.data + "/blnk.wav", SettingsFilePath()}) {
           std::filesystem::remove(path);
           if (mkfifo(path.c_str(), 0644) != 0) return false;
         }
         return true;
       },
       [&](FaultTableTest& t, auto&) {
         // The start accounts for the first three boxes; this write adds the fourth.
         t.Run([&] { t.program.settings.Write("SETUP", "HOTKEY", "F7"); });
       },
       {"information: \"" + SettingsFilePath() +
            "\" is a named pipe, not a file: Parlotine cannot use it.",
        "error: \"" + data + "/blnk.wav\" is a named pipe, not a file: Parlotine cannot use it.",
        "error: \"" + data + "/DPHONE.DAT\" is a named pipe, not a file: Parlotine cannot use it.",
        "error: Unable to write to PARLOTINE.INI."},
       {}},
      {"DPHONE.DAT and PARLOTINE.INI symbolic links",
       [](FaultTableTest& t, auto&) {
         std::filesystem::create_directories(t.home / "dotfiles");
         std::filesystem::rename(t.data + "/DPHONE.DAT", t.home / "dotfiles/DPHONE.DAT");
         std::filesystem::rename(SettingsFilePath(), t.home / "dotfiles/PARLOTINE.INI");
         std::filesystem::create_symlink(t.home / "dotfiles/DPHONE.DAT", t.data + "/DPHONE.DAT");
         // A relative link is resolved from the folder that holds it, not from the working
         // directory. The index gets an absolute link, so both kinds are covered.
         std::filesystem::create_symlink("../../dotfiles/PARLOTINE.INI", SettingsFilePath());
         return true;
       },
       [&](FaultTableTest& t, auto&) {
         edit(t);
         t.Run([&] { t.program.settings.Write("SETUP", "HOTKEY", "F7"); });
         // A save that renamed a new file over the link would leave a plain file here and the old
         // bytes in dotfiles.
         EXPECT_TRUE(std::filesystem::is_symlink(t.data + "/DPHONE.DAT"));
         EXPECT_TRUE(std::filesystem::is_symlink(SettingsFilePath()));
         EXPECT_EQ(ScratchDir::ReadFrom(t.home / "dotfiles/DPHONE.DAT"),
                   IndexBytes(t.program.state.table));
         EXPECT_EQ(ScratchDir::ReadFrom(t.home / "dotfiles/PARLOTINE.INI"),
                   "[SETUP]\r\nHOTKEY=F7\r\n");
       },
       {},
       {}},
      {"a link under a left-over recording's name",
       [](FaultTableTest& t, auto&) {
         ScratchDir::WriteTo(t.home / "victim", std::string(100, 'v'));
         std::filesystem::create_symlink(t.home / "victim",
                                         t.data + "/.parlotine-recording-1700000000-abcdef.wav");
         return true;
       },
       [](FaultTableTest& t, auto&) {
         EXPECT_EQ(ScratchDir::ReadFrom(t.home / "victim"), std::string(100, 'v'));
         // Slots 1 to 3 are filled, so a link mistaken for a recording would have shown up in slot
         // 4.
         EXPECT_TRUE(t.program.state.table.IsEmpty(4));
       },
       {"information: These entries in the data directory have the names of Parlotine's own "
        "files but are not files Parlotine made, so they are left as they are: "
        "\".parlotine-recording-1700000000-abcdef.wav\" (a symbolic link)."},
       {}},
      {"index file with LF line ends",
       [](FaultTableTest& t, auto&) {
         std::string bytes = ScratchDir::ReadFrom(t.data + "/DPHONE.DAT");
         // Drops each CR, which turns the CR LF line ends into plain LF.
         std::erase(bytes, '\r');
         ScratchDir::WriteTo(t.data + "/DPHONE.DAT", bytes);
         return true;
       },
       [](FaultTableTest& t, auto&) {
         EXPECT_EQ(t.program.state.table.descriptions[3], "memo 3");
         EXPECT_EQ(t.program.state.table.dates[3], "date 3");
         EXPECT_EQ(t.program.state.FirstFreeSlot(), 4);
       },
       {},
       {}},
      {"INSTALL= empty, or relative to the home folder",
       [](FaultTableTest& t, auto&) {
         ScratchDir::WriteTo(SettingsFilePath(), "[DIRECTORY]\r\nINSTALL=\r\n");
         // The path ../data/parlotine used below passes through this folder, and ".." can only be
         // resolved through a folder that exists.
         std::filesystem::create_directories(t.home / "home");
         return true;
       },
       [](FaultTableTest& t, auto&) {
         EXPECT_EQ(t.program.state.data_dir, t.data);
         EXPECT_EQ(t.program.state.table.descriptions[3], "memo 3");
         // The relative path needs new settings and a second start within the same row. The empty
         // list of boxes covers both starts.
         ScratchDir::WriteTo(SettingsFilePath(), "[DIRECTORY]\r\nINSTALL=../data/parlotine\r\n");
         t.Start();
         EXPECT_EQ(t.program.state.table.descriptions[3], "memo 3");
         t.RecordAndStop();
         EXPECT_EQ(ScratchDir::ReadFrom(t.Memo(4)), "recorded sound");
       },
       {},
       {}},
      {"the residue of a kill during a write",
       [](FaultTableTest& t, auto&) {
         ScratchDir::WriteTo(t.data + "/.DPHONE.DAT.aB3dE6", "half an index");
         ScratchDir::WriteTo(t.data + "/.erased-memo2.wav", "an erased memo");
         return true;
       },
       [](FaultTableTest& t, auto&) {
         EXPECT_FALSE(std::filesystem::exists(t.data + "/.DPHONE.DAT.aB3dE6"));
         EXPECT_EQ(ScratchDir::ReadFrom(t.data + "/Erased memos/Erased memo.wav"),
                   "an erased memo");
       },
       {},
       {}},
      {"the sound server going away during a recording",
       [](FaultTableTest&, auto&) { return true; },
       [](FaultTableTest& t, auto&) {
         t.Run([&] { Record(t.program); });
         // Set between the two commands, so the recording begins without an error and the failure
         // is met on stopping. RecordAndStop() leaves no room for this.
         t.device.error = 5;
         t.Run([&] { Stop(t.program); });
         EXPECT_EQ(t.program.state.table.descriptions[4], "Untitled memo ");
         EXPECT_EQ(ScratchDir::ReadFrom(t.Memo(4)), "recorded sound");
       },
       {"warning: The sound server stopped answering."},
       {}},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // Each fault on the same three memos, met by a program started afresh.
    Arrange();
    FaultTableTest& t = *this;
    // Declared inside the loop, so a skipped row releases its hold too.
    std::unique_ptr<ReadOnlyPath> held;
    if (!fault.before(t, held)) {
      // scripts/test lists this line among the skipped.
      std::printf("SKIPPED PART: %s: this system cannot make it read-only\n", fault.name);
      continue;
    }
    // The boxes name the data folder, and why it cannot be written as the C library says it.
    const std::string why = access(data.c_str(), W_OK | X_OK) == 0 ? "" : ErrnoWords(errno);
    boxes.shown.clear();
    Start();
    fault.then(t, held);
    // Rows that already released the hold are unaffected. For the others it must end before the
    // next Arrange() clears the directory.
    held.reset();
    std::vector<std::string> shown;
    for (const auto& box : boxes.shown)
      shown.push_back(box.kind + ": " + box.text);
    std::vector<std::string> expected;
    // Taken by copy, because the marks are replaced in the text itself.
    for (std::string text : fault.shown) {
      for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{data}", data},
                                        std::pair<std::string, std::string>{"{why}", why}}) {
        // Each search begins at the front again, so the loop ends only because a value does not
        // contain its own mark.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
          text.replace(at, mark.size(), value);
      }
      expected.push_back(text);
    }
    EXPECT_EQ(shown, expected);
    // Memos are looked up by their bytes and not by name, since a command may have moved one to
    // another slot.
    const std::multiset<std::string> after = Contents();
    for (int n = 1; n <= 3; ++n) {
      if (fault.goneByTheFault.count(n)) continue;
      // Exactly one copy: 0 means the memo is lost, 2 that it was duplicated.
      EXPECT_EQ(after.count("sound " + std::to_string(n)), 1u) << "memo " << n << " was lost";
    }
  }
}

}  // namespace
}  // namespace parlotine
