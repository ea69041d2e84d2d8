// The power-cut layer itself (the trace sees the store's calls, the model loses what a cut
// loses), and a short run of the explorer: nothing stored is lost at any cut.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "powercut/DiskModel.h"
#include "powercut/FileTrace.h"
#include "powercut/PowerCut.h"
#include "store/FileOps.h"
#include "support/ScratchDir.h"

namespace parlotine::testing {
namespace {

using Kind = FileEvent::Kind;

// Resolves symbolic links, so the root has one absolute spelling however the scratch path was
// reached; the folder must already exist, since canonical fails on a missing path.
std::string Root(const ScratchDir& dir) {
  return std::filesystem::canonical(dir.Path()).string();
}

// Turns events into text, so a whole trace is compared in one expectation and a mismatch prints as
// readable lines.
std::vector<std::string> Described(const std::vector<FileEvent>& events) {
  std::vector<std::string> lines;
  for (const FileEvent& event : events)
    lines.push_back(Describe(event));
  return lines;
}

// Three writes are made, but only the first is both under the root and before the stop, so every
// event expected below belongs to it.
TEST(FileTraceTest, SeesTheStoresCallsUnderItsFolderOnly) {
  ScratchDir dir, outside;
  const std::string root = Root(dir);
  StartFileTrace(root);
  WriteFileAtomically(root + "/DPHONE.DAT", "index");
  WriteFileAtomically(outside / "other", "elsewhere");
  StopFileTrace();
  WriteFileAtomically(root + "/after", "not traced");

  const std::vector<FileEvent>& events = TracedEvents();
  // The assertion ends the test on a wrong count, because events[0] and events[5] are indexed
  // below and a shorter trace would be read past its end.
  ASSERT_EQ(events.size(), 8u) << ::testing::PrintToString(Described(events));
  // The temporary name and the descriptors are not known beforehand, so they are taken from the
  // trace and put into the expected lines; only the name's prefix is checked.
  const std::string temp = events[0].path;
  EXPECT_EQ(temp.rfind(".DPHONE.DAT.", 0), 0u);
  const int fd = events[0].fd;
  // The order is what makes the write atomic: the data is flushed before the rename, and the
  // folder after it. The folder is the root itself, whose relative path is empty, hence the two
  // spaces after "open".
  const std::vector<std::string> expected = {"create " + temp + " fd " + std::to_string(fd),
                                             "write fd " + std::to_string(fd) + " 5 bytes at 0",
                                             "fsync fd " + std::to_string(fd),
                                             "close fd " + std::to_string(fd),
                                             "rename " + temp + " DPHONE.DAT",
                                             "open  fd " + std::to_string(events[5].fd),
                                             "fsync fd " + std::to_string(events[5].fd),
                                             "close fd " + std::to_string(events[5].fd)};
  EXPECT_EQ(Described(events), expected);
}

// Each row: operations on a fresh folder holding "old" (flushed), and what a cut keeps.
TEST(DiskModelTest, ACutKeepsOnlyWhatWasFlushed) {
  // Every row uses descriptor 3 for files and folder alike, so a sync acts on whatever the latest
  // open in that row gave to 3.
  struct Row {
    const char* name;
    std::vector<FileEvent> events;
    CutKeeps keeps;
    std::vector<std::string> names;  // the files after the cut
    std::string old_bytes;           // what "old" then holds ("-" when it is gone)
  };
  const auto open = [](const char* path, bool create, bool truncate = false) {
    FileEvent event{Kind::kOpen, 3, path};
    event.create = create;
    event.truncate = truncate;
    return event;
  };
  // Overwrites in place from the offset: write(0, "NEW") over "old bytes" gives "NEW bytes", the
  // rest of the file staying as it was.
  const auto write = [](std::uint64_t offset, const std::string& data) {
    FileEvent event{Kind::kWrite, 3};
    event.offset = offset;
    event.data = data;
    return event;
  };
  const FileEvent sync{Kind::kSync, 3};
  // A rename works on names, not on an open file, so its descriptor is -1.
  const FileEvent rename{Kind::kRename, -1, "new", "old"};
  // The empty path stands for the root folder; a sync after this open flushes names rather than
  // file contents.
  const FileEvent open_folder = open("", false);
  // Contents and names are flushed separately. With "new" created, written, synced and renamed, a
  // cut still gives back "old bytes", as the folder was not flushed; with open_folder and sync
  // added, "old" holds "x". Under kNamesNotData the rename survives without a sync of the data, so
  // "old" is there but empty.
  const std::vector<Row> rows = {
      {"an unflushed write is lost",
       {open("old", false), write(0, "NEW")},
       CutKeeps::kFlushedOnly,
       {"old"},
       "old bytes"},
      {"a flushed write stays",
       {open("old", false), write(0, "NEW"), sync},
       CutKeeps::kFlushedOnly,
       {"old"},
       "NEW bytes"},
      {"a flushed file without its folder flushed has no name",
       {open("new", true), write(0, "x"), sync},
       CutKeeps::kFlushedOnly,
       {"old"},
       "old bytes"},
      {"the same, names kept",
       {open("new", true), write(0, "x"), sync},
       CutKeeps::kNamesNotData,
       {"new", "old"},
       "old bytes"},
      {"a rename is undone until its folder is flushed",
       {open("new", true), write(0, "x"), sync, rename},
       CutKeeps::kFlushedOnly,
       {"old"},
       "old bytes"},
      {"a rename whose folder was flushed stays",
       {open("new", true), write(0, "x"), sync, rename, open_folder, sync},
       CutKeeps::kFlushedOnly,
       {"old"},
       "x"},
      {"a rename before the data is flushed leaves an empty file",
       {open("new", true), write(0, "x"), rename},
       CutKeeps::kNamesNotData,
       {"old"},
       ""},
      {"an unflushed truncate is lost",
       {open("old", false, true)},
       CutKeeps::kFlushedOnly,
       {"old"},
       "old bytes"},
      {"an unlink is undone until its folder is flushed",
       {FileEvent{Kind::kUnlink, -1, "old"}},
       CutKeeps::kFlushedOnly,
       {"old"},
       "old bytes"},
      {"an unlink whose folder was flushed stays",
       {FileEvent{Kind::kUnlink, -1, "old"}, open_folder, sync},
       CutKeeps::kFlushedOnly,
       {},
       "-"},
  };
  DiskState start;
  start.files = {{{"old"}, "old bytes"}};
  for (const Row& row : rows) {
    // A new model for each row keeps descriptors and unflushed changes from reaching the next one.
    DiskModel model = DiskModel::FromState(start);
    for (const FileEvent& event : row.events)
      model.Apply(event);
    std::mt19937 random;  // NOLINT(cert-msc51-cpp): no row draws at random
    const DiskState after = model.AfterCut(row.keeps, random);
    std::vector<std::string> names;
    // Starts as "-" so that a file that is gone differs from one that survived empty, which gives
    // "".
    std::string old_bytes = "-";
    for (const DiskState::File& file : after.files) {
      names.insert(names.end(), file.names.begin(), file.names.end());
      if (file.names.front() == "old") old_bytes = file.bytes;
    }
    // Sorted so that the result does not depend on the order in which the model lists its files.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, row.names) << row.name;
    EXPECT_EQ(old_bytes, row.old_bytes) << row.name;
  }
}

// The write covers bytes 100 to 1599 of a 2048-byte file, so the sector ends inside it are 512,
// 1024 and 1536.
TEST(DiskModelTest, TearsAnUnflushedWriteOnlyAtSectors) {
  DiskState start;
  start.files = {{{"file"}, std::string(2048, 'o')}};
  DiskModel model = DiskModel::FromState(start);
  FileEvent open{Kind::kOpen, 3, "file"};
  model.Apply(open);
  FileEvent write{Kind::kWrite, 3};
  write.offset = 100;
  write.data = std::string(1500, 'n');
  model.Apply(write);
  // NOLINTNEXTLINE(cert-msc51-cpp): the same states at every run
  std::mt19937 random(7);
  // A set keeps each distinct outcome once, however often the 200 draws repeat it.
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(model.AfterCut(CutKeeps::kRandomPart, random).files.at(0).bytes);
  for (const std::string& bytes : seen) {
    // The write lies wholly inside the file, so no outcome may change its length.
    ASSERT_EQ(bytes.size(), 2048u);
    // Written up to a sector's end, or not at all, or all of it (perhaps as garbage).
    const std::size_t first_old = bytes.find('o', 100);
    // The search starts at 100 because the bytes before it are old in every outcome. A lost write
    // gives 100, one torn at the second sector end 1024, and a whole one 1600.
    const std::size_t written = first_old == std::string::npos ? 2048 : first_old;
    EXPECT_TRUE(written == 100 || written == 512 || written == 1024 || written == 1536 ||
                written == 1600 || bytes.substr(100, 1500) == std::string(1500, '\0'))
        << written;
  }
  // A model that never tore a write could give only three outcomes (lost, whole, garbage) and
  // would fail here.
  EXPECT_GE(seen.size(), 5u);  // lost, torn at each of 3 sectors, whole, garbage
}

// A few seconds' sample: every cut point, the fixed states and one random one at each. The full
// run, with many random states, is scripts/powercut.
TEST(PowerCutTest, NothingStoredIsLostAtAnyCut) {
  // The other options keep their defaults: scenarios with 3 and 0 stored memos, and one start-up
  // in four cut again.
  PowerCutOptions options;
  options.random_states = 1;
  const PowerCutFigures figures = ExplorePowerCuts(options);
  // Joined once, so that whichever figure fails prints the cuts behind it.
  std::string findings;
  for (const std::string& finding : figures.findings)
    findings += finding + "\n";
  std::printf("%zu operations cut, %zu states tried\n", figures.cut_points, figures.states);
  // Guards against an empty pass: with hardly any operations traced, every loss figure below would
  // be zero without having shown anything.
  EXPECT_GT(figures.cut_points, 100u);
  EXPECT_EQ(figures.memos_lost, 0u) << findings;
  EXPECT_EQ(figures.descriptions_lost, 0u) << findings;
  EXPECT_EQ(figures.damaged_index, 0u) << findings;
  EXPECT_EQ(figures.index_mismatch, 0u) << findings;
  EXPECT_EQ(figures.settings_lost, 0u) << findings;
  EXPECT_EQ(figures.start_failures, 0u) << findings;
}

}  // namespace
}  // namespace parlotine::testing
