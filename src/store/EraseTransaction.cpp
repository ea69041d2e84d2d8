#include "store/EraseTransaction.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "store/DataFiles.h"
#include "store/EraseJournal.h"
#include "store/ErasedMemos.h"
#include "store/Failure.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

using Renames = std::vector<std::pair<std::string, std::string>>;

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
  Renames done_;
};

Failure NothingErased(const std::string& path, mode_t mode) {
  return Failure(FillIn(PARLOTINE_TR("Erase", "\"%1\" is %2, not a file, so nothing was erased."),
                        {path, EntryKind(mode)}));
}

// Erase moves plain files only (a link to one moves as the link): a folder, a named pipe or a
// link that leads nowhere under a memo's name is not a memo, and is no one's to move.
void RefuseUnlessFile(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  const mode_t kind = st.st_mode;
  if (stat(path.c_str(), &st) != 0) throw NothingErased(path, kind);
  if (!S_ISREG(st.st_mode)) throw NothingErased(path, st.st_mode);
}

// The names of the erase's own files must hold nothing but such files: never a link, whose
// target the erase would write or move.
void RefuseUnlessOwnFile(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw NothingErased(path, st.st_mode);
}

// Slot i takes slot i+1's memo for every i from the erased slot to 98, as the table will after
// the erase; a slot with no memo file simply has nothing to move.
Renames PlanRenames(const std::string& dir, const SlotTable& table, int slot) {
  Renames renames;
  for (int i = slot; i < kSlotCount; ++i) {
    if (table.IsEmpty(i + 1)) continue;
    const std::string from = MemoFileName(dir, i + 1);
    if (!HasEntry(from)) continue;
    RefuseUnlessFile(from);
    renames.emplace_back(from, MemoFileName(dir, i));
  }
  return renames;
}

// Every target must be free by the time its rename runs: freed by the erased memo or by the
// rename before it. A file in the way is refused before anything changes.
void CheckRenames(const Renames& renames, const std::string& erased) {
  std::string freed = erased;
  for (const auto& [from, to] : renames) {
    if (to != freed && HasEntry(to)) throw IoError::FromErrno(EEXIST, to);
    freed = from;
  }
}

}  // namespace

SlotTable Compacted(const SlotTable& table, int slot) {
  SlotTable after = table;
  for (int i = slot; i < kSlotCount; ++i) {
    if (table.IsEmpty(i + 1)) {
      after.descriptions[i] = kEmptySlotText;
      after.dates[i].clear();
    } else {
      after.descriptions[i] = table.descriptions[i + 1];
      after.dates[i] = table.dates[i + 1];
    }
  }
  after.descriptions[kSlotCount] = kEmptySlotText;
  after.dates[kSlotCount].clear();
  return after;
}

std::string EraseSlot(const std::string& dir, SlotTable& table, int slot) {
  const std::string erased = MemoFileName(dir, slot);
  // Refused before anything changes.
  RefuseUnlessFile(erased);
  RefuseUnlessOwnFile(EraseJournalFileName(dir));
  RefuseUnlessOwnFile(dir + "/" + SetAsideErasedName(slot));
  const Renames renames = PlanRenames(dir, table, slot);
  const SlotTable after = Compacted(table, slot);

  Moves moves;
  bool journal_written = false;
  try {
    CheckRenames(renames, erased);
    EraseJournal journal;
    journal.erased = BaseName(erased);
    std::string set_aside;
    if (Exists(erased)) {
      if (table.IsEmpty(slot)) {
        // No memo is shown, so this file is none the user meant to erase: it is kept.
        moves.Move(erased, SetAsideName(erased));
      } else {
        // The erased memo is set aside until the end, so that it can come back on failure.
        journal.set_aside = SetAsideErasedName(slot);
        set_aside = dir + "/" + journal.set_aside;
        // An erased memo an earlier crash left before it reached the trash.
        if (Exists(set_aside)) KeepInErasedMemos(dir, set_aside, "Erased memo");
      }
    }
    for (const auto& [from, to] : renames)
      journal.moves.emplace_back(BaseName(from), BaseName(to));
    try {
      journal.index_before = ReadWholeFile(IndexFileName(dir));
    } catch (const IoError&) {
    }
    journal.index_after = IndexBytes(after);
    // From here to the end of the index write, a crash is finished at the next start.
    WriteEraseJournal(dir, journal);
    journal_written = true;
    if (!set_aside.empty()) moves.Move(erased, set_aside);
    for (const auto& [from, to] : renames)
      moves.Move(from, to);
    WriteIndex(dir, after);
    table = after;
    RemoveEraseJournal(dir);
    return set_aside;
  } catch (...) {
    // Should a file not go back, the journal stays, and the next start carries the erase out.
    if (moves.Undo() && journal_written) RemoveEraseJournal(dir);
    throw;
  }
}

SlotTable Expanded(const SlotTable& table, int slot, const std::string& description,
                   const std::string& date) {
  SlotTable after = table;
  for (int i = kSlotCount; i > slot; --i) {
    after.descriptions[i] = table.descriptions[i - 1];
    after.dates[i] = table.dates[i - 1];
  }
  after.descriptions[slot] = description;
  after.dates[slot] = date;
  return after;
}

void UndoEraseSlot(const std::string& dir, SlotTable& table, int slot,
                   const std::string& description, const std::string& date) {
  const std::string memo = MemoFileName(dir, slot);
  const std::string back = dir + "/" + SetAsideErasedName(slot);
  // Refused before anything changes.
  if (!table.IsEmpty(kSlotCount)) {
    throw Failure(FillIn(PARLOTINE_TR("Erase",
                                      "All %1 slots hold memos, so the erased memo cannot come "
                                      "back."),
                         {std::to_string(kSlotCount)}));
  }
  if (!IsFileItself(back)) throw IoError::FromErrno(ENOENT, back);
  RefuseUnlessOwnFile(EraseJournalFileName(dir));
  // From the last memo down, each one number up, so that each name is freed before it is taken.
  Renames renames;
  for (int i = kSlotCount - 1; i >= slot; --i) {
    if (table.IsEmpty(i)) continue;
    const std::string from = MemoFileName(dir, i);
    if (!HasEntry(from)) continue;
    RefuseUnlessFile(from);
    renames.emplace_back(from, MemoFileName(dir, i + 1));
  }
  const SlotTable after = Expanded(table, slot, description, date);

  Moves moves;
  bool journal_written = false;
  try {
    std::string freed;
    for (const auto& [from, to] : renames) {
      if (to != freed && HasEntry(to)) throw IoError::FromErrno(EEXIST, to);
      freed = from;
    }
    if (memo != freed && HasEntry(memo)) throw IoError::FromErrno(EEXIST, memo);
    EraseJournal journal;
    journal.undo = true;
    journal.erased = BaseName(memo);
    journal.set_aside = BaseName(back);
    for (const auto& [from, to] : renames)
      journal.moves.emplace_back(BaseName(from), BaseName(to));
    try {
      journal.index_before = ReadWholeFile(IndexFileName(dir));
    } catch (const IoError&) {
    }
    journal.index_after = IndexBytes(after);
    // From here to the end of the index write, a crash is finished at the next start.
    WriteEraseJournal(dir, journal);
    journal_written = true;
    for (const auto& [from, to] : renames)
      moves.Move(from, to);
    moves.Move(back, memo);
    WriteIndex(dir, after);
    table = after;
    RemoveEraseJournal(dir);
  } catch (...) {
    // Should a file not go back, the journal stays, and the next start carries the undo out.
    if (moves.Undo() && journal_written) RemoveEraseJournal(dir);
    throw;
  }
}

}  // namespace parlotine
