/*
 * Runs a traced scenario, cuts the power after each of its operations in a model of the disk,
 * writes each distinct outcome to a real folder and starts the program over it. Check compares
 * what that start-up shows and leaves on disk with the survivors, the data the scenario says must
 * outlast a cut at that point, and counts what is missing. Some start-ups are traced as well, and
 * their own operations are cut in the same way. CutEverywhere drives both levels, sharing one set
 * of states already tried, and ExplorePowerCuts gives each scenario a temporary folder and adds up
 * the figures.
 */
#include "powercut/PowerCut.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unordered_set>

#include "app/ErrorBox.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "powercut/DiskModel.h"
#include "powercut/PowerCutScenario.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/WaveFile.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"

namespace parlotine::testing {

namespace {

// Limits only the texts kept; the counts go on past it.
constexpr std::size_t kMaxFindings = 20;
constexpr std::time_t kLater = 1078400000;

// A fixed time, so that a start-up over the same folder does not depend on when the test runs.
class LaterClock : public Clock {
 public:
  std::time_t Now() const override { return kLater; }
};

const char* KeepsName(CutKeeps keeps) {
  switch (keeps) {
    case CutKeeps::kFlushedOnly:
      return "flushed only";
    case CutKeeps::kNamesNotData:
      return "names, not data";
    case CutKeeps::kDataNotNames:
      return "data, not names";
    case CutKeeps::kEverything:
      return "everything";
    case CutKeeps::kRandomPart:
      return "a random part";
  }
  return "?";
}

// A file that cannot be opened reads as empty, so a missing index is reported as damaged, with 0
// bytes.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// 198 lines, each ended by CR LF, with no other CR, LF or byte 26.
bool WellFormedIndex(const std::string& bytes) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A line feed seen here has no CR before it, since the step below jumps over the one in a
    // proper pair.
    if (bytes[i] == '\x1a' || bytes[i] == '\n') return false;
    if (bytes[i] == '\r') {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') return false;
      ++lines;
      ++i;
    }
  }
  // Counting line ends is not enough: the right number of lines followed by a stray "x" has the
  // right count too, and only the look at the last two bytes turns it down.
  return lines == std::size_t{2} * kSlotCount && bytes.size() >= 2 &&
         bytes.substr(bytes.size() - 2) == "\r\n";
}

// One start-up over the folder a cut left, and what it finds missing.
class Check {
 public:
  // Keeps references only, so scenario, survivors and figures must outlive the check.
  Check(const TracedScenario& scenario, const Survivors& survivors, PowerCutFigures& figures,
        std::string where)
      : scenario_(scenario), survivors_(survivors), figures_(figures), where_(std::move(where)) {}

  void Run() {
    FakeMainView view;
    FakeMessageBoxes boxes;
    FakeMediaDevice device;
    LaterClock clock;
    Program program{{}, view, boxes, device, clock, ProfileFile(scenario_.settings_file)};
    // A failed start-up does not end the check, as what it left on disk and in memory is still
    // compared. The text relies on Guarded having shown a box before it returns false.
    if (!Guarded(boxes, [&] { StartUp(program); })) {
      Find(figures_.start_failures, "start-up failed: " + boxes.shown.back().text);
    }
    CheckSettings(program.settings);
    CheckIndex(program.state.table);
    CheckMemos(program.state.table);
  }

 private:
  // figure is one of the counters in figures_, raised for every finding, even when the list of
  // texts is full.
  void Find(std::size_t& figure, const std::string& what) {
    ++figure;
    if (figures_.findings.size() < kMaxFindings) figures_.findings.push_back(where_ + ": " + what);
  }
  void CheckSettings(const ProfileFile& settings) {
    if (settings.Read(kDirectorySection, kDataDirKey, "") != scenario_.data_dir)
      Find(figures_.settings_lost, "the settings lost the data directory");
    const std::string hotkey = ReadHotkeySetting(settings);
    // A set of values is allowed, as a cut near a change of the hotkey may rightly leave the old
    // one or the new one.
    if (survivors_.hotkeys.count(hotkey) == 0)
      Find(figures_.settings_lost, "the settings hold the hotkey \"" + hotkey + "\"");
  }
  void CheckIndex(const SlotTable& table) {
    // Read after the start-up, so what is judged is the index as the program left it, with any
    // repair it made.
    const std::string bytes = ReadBytes(IndexFileName(scenario_.data_dir));
    if (!WellFormedIndex(bytes)) {
      Find(figures_.damaged_index,
           "the index is damaged (" + std::to_string(bytes.size()) + " bytes)");
      // Stops here, so that one damaged index is not counted as a mismatch as well.
      return;
    }
    SlotTable on_disk;
    ParseIndex(bytes, on_disk);
    if (on_disk.descriptions != table.descriptions || on_disk.dates != table.dates)
      Find(figures_.index_mismatch, "the index on disk is not the table in memory");
  }
  void CheckMemos(const SlotTable& table) {
    std::map<std::string, int> slots;  // samples -> slot
    for (int n = 1; n <= kSlotCount; ++n) {
      if (table.IsEmpty(n)) continue;
      // Filled slots must run from 1 without a gap: with 1 and 3 filled and 2 empty, the finding
      // comes at 3.
      if (n > 1 && table.IsEmpty(n - 1)) Find(figures_.index_mismatch, "a gap before a memo");
      const std::string file = MemoFileName(scenario_.data_dir, n);
      if (!ReadWaveFile(file).layout) {
        Find(figures_.index_mismatch, "memo " + std::to_string(n) + " has no sound file");
        // Such a slot stays out of the map, so a survivor that should be in it is counted as lost
        // below.
        continue;
      }
      // A recording cut before its first samples is stored as an empty memo.
      const std::string samples = SamplesOf(file);
      // emplace fails when an earlier slot has the same samples, and that earlier slot stays in
      // the map. Empty memos are exempt, as several of them may exist side by side.
      if (!slots.emplace(samples, n).second && !samples.empty())
        Find(figures_.index_mismatch, "one sound under two slots");
    }
    // Survivors are looked up by their sound, not by slot number, so a memo that moved to another
    // slot still counts as kept. Its description must then be one of those allowed at this point.
    for (const Survivors::Memo& memo : survivors_.listed) {
      const auto found = slots.find(memo.samples);
      if (found == slots.end()) {
        Find(figures_.memos_lost,
             "a memo stored before the cut is not listed (\"" + *memo.descriptions.begin() + "\")");
      } else if (memo.descriptions.count(table.descriptions[found->second]) == 0) {
        Find(figures_.descriptions_lost, "memo " + std::to_string(found->second) + " is named \"" +
                                             table.descriptions[found->second] + "\"");
      }
    }
    // Only the beginning has to match, because more than the flushed part may have survived: with
    // "abcd" flushed, a memo "abcdef" passes and "abc" does not.
    if (!survivors_.recorded.empty()) {
      bool listed = false;
      for (const auto& [samples, slot] : slots)
        listed = listed || samples.compare(0, survivors_.recorded.size(), survivors_.recorded) == 0;
      if (!listed) Find(figures_.memos_lost, "the flushed part of a recording is not listed");
    }
    // The reverse test: these memos were erased before the cut and must not come back into the
    // list.
    for (const std::string& samples : survivors_.dropped) {
      if (slots.count(samples) != 0) Find(figures_.index_mismatch, "an erased memo is listed");
    }
    // For erased memos whose sound must still exist, a copy in any file under the data folder will
    // do, listed or not. Returning early spares reading the whole folder when there are none.
    if (survivors_.kept.empty()) return;
    std::unordered_set<std::string> anywhere;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenario_.data_dir)) {
      if (entry.is_regular_file()) anywhere.insert(SamplesOf(entry.path().string()));
    }
    for (const std::string& samples : survivors_.kept) {
      if (anywhere.count(samples) == 0) Find(figures_.memos_lost, "an erased memo is gone");
    }
  }

  const TracedScenario& scenario_;
  const Survivors& survivors_;
  PowerCutFigures& figures_;
  std::string where_;
};

// A state not tried yet with these survivors.
bool FirstTry(std::unordered_set<std::size_t>& tried, const DiskState& state, std::size_t mark) {
  // The mark is part of the key because the same disk can be right at one point and wrong at
  // another: a state passed before a memo was stored must be checked again once that memo has to
  // survive.
  return tried.insert(std::hash<std::string>()(state.Key() + '\0' + std::to_string(mark))).second;
}

// Whether the operation changes anything a cut could keep: reading a file opens and closes it.
bool Changes(const FileEvent& event) {
  // A flush counts as a change although it alters no byte, since it narrows what a cut can lose.
  if (event.kind == FileEvent::Kind::kOpen) return event.create || event.truncate;
  return event.kind != FileEvent::Kind::kClose;
}

// Cuts the power again at every operation of the start-up that ran over state that changes the
// disk, and starts over what that cut left.
void CutStartUp(const TracedScenario& scenario, std::size_t mark, const DiskState& state,
                const std::vector<FileEvent>& events, const std::string& root, std::mt19937& random,
                std::unordered_set<std::size_t>& tried, PowerCutFigures& figures,
                const std::string& where) {
  // All of the state counts as flushed, since it is what the first cut left on the disk.
  DiskModel model = DiskModel::FromState(state);
  // Begins at 1, as a cut before the first operation would leave the state that was just checked.
  for (std::size_t cut = 1; cut <= events.size(); ++cut) {
    // Applied even when no cut follows, because later writes and flushes refer to the descriptors
    // that opens and closes set up.
    model.Apply(events[cut - 1]);
    if (!Changes(events[cut - 1])) continue;
    ++figures.restart_cut_points;
    for (const CutKeeps keeps : {CutKeeps::kFlushedOnly, CutKeeps::kNamesNotData,
                                 CutKeeps::kDataNotNames, CutKeeps::kRandomPart}) {
      const DiskState after = model.AfterCut(keeps, random);
      if (!FirstTry(tried, after, mark)) continue;
      ++figures.restart_states;
      // The folder is filled afresh for each state, as the start-up before it may have changed the
      // files.
      WriteFolder(root, after);
      // Holds the second start-up to the survivors of the first cut: a start-up cut short must not
      // cost anything that had outlived the cut before it.
      Check(scenario, scenario.marks[mark].second, figures,
            where + ", then cut " + std::to_string(cut) + " of its start-up after " +
                Describe(events[cut - 1]) + ", keeping " + KeepsName(keeps))
          .Run();
    }
  }
}

void CutEverywhere(const TracedScenario& scenario, const std::string& root,
                   const PowerCutOptions& options, PowerCutFigures& figures) {
  // A fixed seed makes a run repeatable.
  std::mt19937 random(options.seed);
  // Its own draws, so that the first cuts give the same states with or without the second.
  std::mt19937 restart_random(options.seed + 1);
  std::unordered_set<std::size_t> tried;
  DiskModel model = DiskModel::FromState(scenario.start);
  std::size_t mark = 0;
  figures.operations += scenario.events.size();
  // Cut 0 comes before any operation and the last one after all of them, so 3 operations give 4
  // cut points.
  for (std::size_t cut = 0; cut <= scenario.events.size(); ++cut) {
    if (cut > 0) model.Apply(scenario.events[cut - 1]);
    // Moves to the last mark reached: with marks at 0, 5 and 9, cut 4 uses the first and cut 5 the
    // second. If several share a count, the last of them holds. The marks must be in order, and
    // there must be at least one.
    while (mark + 1 < scenario.marks.size() && scenario.marks[mark + 1].first <= cut)
      ++mark;
    ++figures.cut_points;
    std::vector<CutKeeps> kinds = {CutKeeps::kFlushedOnly, CutKeeps::kNamesNotData,
                                   CutKeeps::kDataNotNames, CutKeeps::kEverything};
    // Random parts differ only while something is unflushed; each added entry is a separate draw.
    if (model.HasUnflushed())
      kinds.insert(kinds.end(), options.random_states, CutKeeps::kRandomPart);
    for (const CutKeeps keeps : kinds) {
      const DiskState state = model.AfterCut(keeps, random);
      if (!FirstTry(tried, state, mark)) continue;
      ++figures.states;
      WriteFolder(root, state);
      const std::string where =
          scenario.name + ", cut " + std::to_string(cut) + " " +
          (cut == 0 ? "before any operation" : "after " + Describe(scenario.events[cut - 1])) +
          ", keeping " + KeepsName(keeps);
      // The start-up over what survived may itself be cut short by the power.
      const bool again = options.restart_cuts_every > 0 &&
                         figures.states % static_cast<std::size_t>(options.restart_cuts_every) == 0;
      // Started after WriteFolder, so that the trace holds the start-up's operations and not the
      // filling of the folder.
      if (again) StartFileTrace(root);
      Check(scenario, scenario.marks[mark].second, figures, where).Run();
      if (!again) continue;
      StopFileTrace();
      // A copy, so the events being replayed do not depend on the trace's own list.
      const std::vector<FileEvent> events = TracedEvents();
      CutStartUp(scenario, mark, state, events, root, restart_random, tried, figures, where);
    }
  }
}

}  // namespace

PowerCutFigures& PowerCutFigures::operator+=(const PowerCutFigures& other) {
  operations += other.operations;
  cut_points += other.cut_points;
  states += other.states;
  restart_cut_points += other.restart_cut_points;
  restart_states += other.restart_states;
  memos_lost += other.memos_lost;
  descriptions_lost += other.descriptions_lost;
  damaged_index += other.damaged_index;
  index_mismatch += other.index_mismatch;
  settings_lost += other.settings_lost;
  start_failures += other.start_failures;
  // Findings are taken over in order until the list is full, so those of the earlier scenarios
  // come first.
  for (const std::string& finding : other.findings) {
    if (findings.size() < kMaxFindings) findings.push_back(finding);
  }
  return *this;
}

PowerCutFigures ExplorePowerCuts(const PowerCutOptions& options) {
  PowerCutFigures figures;
  for (const int memos : options.stored_memos) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parlotine-powercut.XXXXXX").string();
    // mkdtemp writes the name it made into pattern. The path is then freed of links, because the
    // trace compares paths as text and needs a root without any.
    const std::string base = std::filesystem::canonical(mkdtemp(pattern.data())).string();
    const std::string root = base + "/root";
    std::filesystem::create_directories(root);
    // Nothing reaches the user's own folders, whatever a cut leaves of the settings.
    setenv("XDG_DATA_HOME", (base + "/xdg-data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/xdg-config").c_str(), 1);
    try {
      const TracedScenario scenario = RunScenario(root, memos);
      // Fresh figures for each scenario, so the choice of start-ups to cut again, which goes by
      // the count of states, does not depend on the scenarios before it.
      PowerCutFigures one;
      CutEverywhere(scenario, root, options, one);
      figures += one;
    } catch (...) {
      // The folder is removed on failure too, before the exception goes on to the caller.
      std::filesystem::remove_all(base);
      throw;
    }
    std::filesystem::remove_all(base);
  }
  return figures;
}

}  // namespace parlotine::testing
