#include "store/Erase.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "app/Navigation.h"
#include "store/EraseJournal.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The renames made so far, so that a failure can put every file back.
class Moves {
 public:
  void Move(const std::string& from, const std::string& to) {
    MoveFile(from, to);
    done_.emplace_back(from, to);
  }
  // True when every file is back under its old name.
  bool Undo() noexcept {
    bool all = true;
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      try {
        MoveFile(it->second, it->first);
      } catch (const IoError&) {
        all = false;  // the remaining moves are still undone
      }
    }
    done_.clear();
    return all;
  }

 private:
  std::vector<std::pair<std::string, std::string>> done_;
};

// Slot i takes slot i+1's memo for every i from c to 98, as the slot table will after the erase;
// a file with no memo file simply has nothing to move.
struct Plan {
  std::vector<std::pair<std::string, std::string>> renames;
};

Plan PlanErase(const ProgramState& state, int c) {
  Plan plan;
  for (int i = c; i < kSlotCount; ++i) {
    if (state.IsEmptySlot(i + 1)) continue;
    const std::string from = state.MemoFileName(i + 1);
    if (IsFile(from)) plan.renames.emplace_back(from, state.MemoFileName(i));
  }
  return plan;
}

// Every target must be free by the time its rename runs: freed by the erased memo or by the
// rename before it. A file in the way is refused before anything changes.
void CheckPlan(const Plan& plan, const std::string& erased) {
  std::string freed = erased;
  for (const auto& [from, to] : plan.renames) {
    if (to != freed && Exists(to)) throw IoError::FromErrno(EEXIST);
    freed = from;
  }
}

void CompactTable(ProgramState& state, int c) {
  for (int i = c; i < kSlotCount; ++i) {
    if (state.IsEmptySlot(i + 1)) {
      state.Descriptions[i] = kEmptySlotText;
      state.Dates[i].clear();
    } else {
      state.Descriptions[i] = state.Descriptions[i + 1];
      state.Dates[i] = state.Dates[i + 1];
    }
  }
  state.Descriptions[kSlotCount] = kEmptySlotText;
  state.Dates[kSlotCount].clear();
}

}  // namespace

void BitBtn1Click(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  // An earlier erase whose end could not be written is finished first; the table it leaves is
  // shown rather than erased from, since the shown memo may have moved.
  if (Exists(EraseJournalFileName(state.InstallDir))) {
    if (FinishInterruptedErase(state)) {
      UpdateDisplay(program, state.CurrentSlot);
      return;
    }
  }
  const int c = state.CurrentSlot;
  // A recording under way is left to go on; its stop stores it after the compaction.
  const bool recording = state.Recording;
  if (!recording) device.Close();

  const std::string& dir = state.InstallDir;
  const std::string erased = state.MemoFileName(c);
  const Plan plan = PlanErase(state, c);
  const ProgramState before = state;
  ProgramState after = state;
  CompactTable(after, c);
  if (c > 1 && after.IsEmptySlot(c)) after.CurrentSlot = c - 1;

  Moves moves;
  bool journalWritten = false;
  try {
    CheckPlan(plan, erased);
    EraseJournal journal;
    journal.erased = BaseName(erased);
    std::string setAside;
    if (Exists(erased)) {
      if (before.IsEmptySlot(c)) {
        // No memo is shown, so this file is none the user meant to erase: it is kept.
        moves.Move(erased, SetAsideName(erased));
      } else {
        // The erased memo is set aside until the end, so that it can come back on failure.
        journal.setAside = ".erased-memo" + std::to_string(c) + ".wav";
        setAside = dir + "/" + journal.setAside;
        if (Exists(setAside)) DeleteFile(setAside);  // an erased memo an earlier crash left
      }
    }
    for (const auto& [from, to] : plan.renames)
      journal.moves.emplace_back(BaseName(from), BaseName(to));
    try {
      journal.indexBefore = ReadWholeFile(state.IndexFileName());
    } catch (const IoError&) {
    }
    journal.indexAfter = IndexBytes(after);
    // From here to the end of the index write, a crash is finished at the next start.
    WriteEraseJournal(dir, journal);
    journalWritten = true;
    if (!setAside.empty()) moves.Move(erased, setAside);
    for (const auto& [from, to] : plan.renames)
      moves.Move(from, to);
    WriteData(after);
    state = after;
    RemoveEraseJournal(dir);
    if (!setAside.empty()) DeleteFile(setAside);
  } catch (...) {
    // Should a file not go back, the journal stays, and the next start carries the erase out.
    if (moves.Undo() && journalWritten) RemoveEraseJournal(dir);
    state = before;
    if (!recording) {
      device.SetFileName(state.IsEmptySlot(c) ? state.TemplateFileName() : state.MemoFileName(c));
      try {
        device.Open();
      } catch (const Failure&) {
        // The erase's own failure is the one to report; play opens the device again anyway.
      }
    }
    UpdateDisplay(program, state.CurrentSlot);
    throw;
  }

  UpdateDisplay(program, state.CurrentSlot);
  if (!recording) {
    const bool noMemoLeft = state.IsEmptySlot(state.CurrentSlot);
    device.SetFileName(noMemoLeft ? state.TemplateFileName()
                                  : state.MemoFileName(state.CurrentSlot));
    device.Open();
  }
}

}  // namespace parlotine
