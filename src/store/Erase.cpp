#include "store/Erase.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "app/Navigation.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

// Moves a file under a new name, never replacing one that is there.
void MoveFile(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) throw IoError::FromErrno(errno);
  // A file system without the no-replace flag: a hard link refuses an existing target too.
  if (link(from.c_str(), to.c_str()) != 0) throw IoError::FromErrno(errno);
  unlink(from.c_str());
}

// The renames made so far, so that a failure can put every file back.
class Moves {
 public:
  void Move(const std::string& from, const std::string& to) {
    MoveFile(from, to);
    done_.emplace_back(from, to);
  }
  void Undo() noexcept {
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      try {
        MoveFile(it->second, it->first);
      } catch (const IoError&) {
        // Nothing better can be done; the remaining moves are still undone.
      }
    }
    done_.clear();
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
  const int c = state.CurrentSlot;
  // A recording under way is left to go on; its stop stores it after the compaction.
  const bool recording = state.Recording;
  if (!recording) device.Close();

  const std::string erased = state.MemoFileName(c);
  const Plan plan = PlanErase(state, c);
  const ProgramState before = state;
  Moves moves;
  try {
    CheckPlan(plan, erased);
    // The erased memo is set aside rather than deleted, so that it can come back on failure.
    std::string setAside;
    if (Exists(erased)) {
      setAside = state.InstallDir + "/.erased-memo" + std::to_string(c) + ".wav";
      if (Exists(setAside)) DeleteFile(setAside);
      moves.Move(erased, setAside);
    }
    for (const auto& [from, to] : plan.renames)
      moves.Move(from, to);
    CompactTable(state, c);
    if (c > 1 && state.IsEmptySlot(c)) state.CurrentSlot = c - 1;
    WriteData(state);
    if (!setAside.empty()) DeleteFile(setAside);
  } catch (...) {
    moves.Undo();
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
