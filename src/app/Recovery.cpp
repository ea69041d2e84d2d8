#include "app/Recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <exception>
#include <optional>
#include <utility>

#include "app/Adoption.h"
#include "app/Clock.h"
#include "store/DataFiles.h"
#include "store/EraseJournal.h"
#include "store/ErasedMemos.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/RecordingFile.h"
#include "store/Translate.h"
#include "store/UniqueFd.h"
#include "store/WaveFile.h"

namespace parlotine {

namespace {

struct Leftover {
  std::time_t started;
  std::string name;
  bool operator<(const Leftover& other) const {
    return std::pair(started, name) < std::pair(other.started, other.name);
  }
};

// The names in a folder.
std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  DIR* folder = opendir(dir.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = readdir(folder))
    names.emplace_back(entry->d_name);
  closedir(folder);
  return names;
}

// A name that only Parlotine gives its own files in the data directory: recordings, the erase
// journal and its set-aside memos, and the temporaries of whole-file writes.
bool IsOwnName(const std::string& name) {
  return RecordingStartOf(name) || name == BaseName(EraseJournalFileName("")) ||
         SetAsideErasedSlot(name) != 0 || IsTemporaryName(name, kSaveTemporaryPrefix) ||
         IsTemporaryName(name, "." + BaseName(IndexFileName("")) + ".") ||
         IsTemporaryName(name, "." + BaseName(TemplateFileName("")) + ".");
}

// Recordings left behind, oldest first: plain files only. Anything else under such a name, or
// under any other name of ours, is no file of ours; it is left as it is and named in kinds.
std::vector<Leftover> FindLeftovers(const std::string& dir, std::vector<std::string>& others) {
  std::vector<Leftover> found;
  for (const std::string& name : NamesIn(dir)) {
    if (!IsOwnName(name)) continue;
    struct stat st;
    if (lstat(std::string(dir).append("/").append(name).c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode)) {
      others.push_back(
          std::string("\"").append(name).append("\" (").append(EntryKind(st.st_mode)).append(")"));
      continue;
    }
    if (const auto started = RecordingStartOf(name)) found.push_back({*started, name});
  }
  std::sort(found.begin(), found.end());
  std::sort(others.begin(), others.end());
  return found;
}

bool SameInode(const std::string& path, const struct stat& file) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// The recording under a memo's name. A second name is made first and the left-over one removed
// only once the index names the memo, so a crash in between leaves a file that is found again.
void StoreUnder(const std::string& leftover, const std::string& memo) {
  if (link(leftover.c_str(), memo.c_str()) == 0) return;
  if (errno == EEXIST) throw IoError::FromErrno(errno, memo);
  MoveFile(leftover, memo);  // a file system without hard links
}

// Stores one left-over recording; returns what to tell, empty when there is nothing to tell.
std::string Recover(ProgramState& state, const Leftover& leftover) {
  const std::string path = state.data_dir + "/" + leftover.name;
  if (!HasEntry(path)) return {};
  // Never through a link, never blocking: a plain file of our own, or nothing.
  const UniqueFd fd = OpenFile(path, O_RDWR | O_NOFOLLOW);
  // A Parlotine that is running holds a lock on the file it records into: that one is not ours.
  if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return {};
  struct stat file;
  if (fstat(fd.Get(), &file) != 0) throw IoError::FromErrno(errno, path);

  // Saved as a memo already, and the crash came before the left-over name was removed.
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!state.table.IsEmpty(n) && SameInode(state.MemoFileName(n), file)) {
      unlink(path.c_str());
      return {};
    }
  }

  const int k = state.table.FirstEmpty();
  if (!state.table.IsEmpty(k)) {
    RepairRecordingFile(fd.Get());
    const std::string kept =
        FreeFileName(state.data_dir,
                     std::string(kRecoveredName) + " " + FileNameStamp(leftover.started), ".wav");
    MoveFile(path, kept);
    return FillIn(PARLOTINE_TR("Recovery",
                               "The recording that was under way when Parlotine last ended has "
                               "been kept as the file \"%1\", since all %2 slots hold memos."),
                  {kept, std::to_string(kSlotCount)});
  }

  const std::string memo = state.MemoFileName(k);
  std::string kept_as;
  // The same file under the memo's name: saved into slot k, and the crash came before the index
  // was written.
  if (!SameInode(memo, file)) {
    RepairRecordingFile(fd.Get());
    if (Exists(memo)) kept_as = SetAside(memo);
    StoreUnder(path, memo);
  }
  state.table.descriptions[k] = kRecoveredName;
  state.table.dates[k] = DateStamp(leftover.started);
  SaveIndex(state);
  unlink(path.c_str());
  // The memo's name is shown as stored: it is the same in every language.
  std::string text = FillIn(PARLOTINE_TR("Recovery",
                                         "The recording that was under way when Parlotine last "
                                         "ended has been stored as memo %1, \"%2\"."),
                            {std::to_string(k), kRecoveredName});
  if (!kept_as.empty()) {
    text +=
        FillIn(PARLOTINE_TR("Recovery", " The file that had that memo's name was kept as \"%1\"."),
               {kept_as});
  }
  return text;
}

// A memo file of an empty slot that is a playable wave is a memo the index lost (its write failed
// on a full disk, or the index itself was lost): it is listed again in the first empty slot,
// named "Recovered recording" and dated by the file. Files that are no wave are left to be set
// aside when their name is needed.
void ListUnlistedMemos(ProgramState& state, std::vector<std::string>& told) {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!state.table.IsEmpty(n)) continue;
    const std::string file = state.MemoFileName(n);
    struct stat st;
    if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!ReadWaveFile(file).layout) continue;
    const int k = state.table.FirstEmpty();
    if (k != n) {
      // A file under the earlier slot's name is no wave (it would have been listed): set aside.
      if (Exists(state.MemoFileName(k))) SetAside(state.MemoFileName(k));
      MoveFile(file, state.MemoFileName(k));
    }
    // A slot emptied by naming it with the empty-slot text kept its date: the memo's own.
    const std::string date =
        state.table.dates[n].empty() ? DateStamp(st.st_mtime) : state.table.dates[n];
    state.table.descriptions[k] = kRecoveredName;
    state.table.dates[k] = date;
    if (k != n) state.table.dates[n].clear();
    SaveIndex(state);
    told.push_back(FillIn(PARLOTINE_TR("Recovery",
                                       "The memo file \"%1\" was not in the index; it is listed "
                                       "again as memo %2, \"%3\"."),
                          {BaseName(file), std::to_string(k), kRecoveredName}));
  }
}

}  // namespace

std::string KeepDamagedEraseJournalAndTell(const ProgramState& state) {
  const std::string kept =
      KeepDamagedEraseJournal(state.data_dir, FileNameStamp(std::time(nullptr)));
  if (kept.empty()) return {};
  return FillIn(PARLOTINE_TR("Recovery",
                             "The erase journal %1 was damaged, so the erase it was written for "
                             "was not finished; the journal is kept as \"%2\"."),
                {EraseJournalFileName(state.data_dir), kept});
}

void RecoverAfterCrash(ProgramState& state, std::vector<std::string>& told) {
  // One that cannot be stored holds up none of the others; the first failure is raised at the end.
  std::exception_ptr failure;
  // A damaged journal is never carried out: the left-overs are stored all the same.
  try {
    if (std::string text = KeepDamagedEraseJournalAndTell(state); !text.empty())
      told.push_back(std::move(text));
  } catch (const Failure&) {
    failure = std::current_exception();
  }
  FinishInterruptedErase(state.data_dir, state.table);
  std::vector<std::string> others;
  for (const Leftover& leftover : FindLeftovers(state.data_dir, others)) {
    try {
      std::string text = Recover(state, leftover);
      if (!text.empty()) told.push_back(std::move(text));
    } catch (const Failure&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (!others.empty()) {
    std::string text = PARLOTINE_TR(
        "Recovery",
        "These entries in the data directory have the names of Parlotine's own files but are not "
        "files Parlotine made, so they are left as they are:");
    for (std::size_t i = 0; i < others.size(); ++i)
      text += (i == 0 ? " " : ", ") + others[i];
    told.push_back(text + ".");
  }
  try {
    ListUnlistedMemos(state, told);
  } catch (const Failure&) {
    if (!failure) failure = std::current_exception();
  }
  // Last, so that the memos the index lost keep their places before the ones put in from outside.
  try {
    AdoptForeignMemos(state, told, state.adoption_waiting);
  } catch (const Failure&) {
    if (!failure) failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
}

void RemoveWriteResidue(const ProgramState& state, const std::string& settings, Trash* trash) {
  const std::string& dir = state.data_dir;
  const auto remove_temporaries = [](const std::string& file, bool only_old) {
    const std::string target = LinkTarget(file);
    const std::string folder = ParentDirectory(target);
    const std::string prefix = "." + BaseName(target) + ".";
    const std::time_t now = std::time(nullptr);
    for (const std::string& name : NamesIn(folder)) {
      if (!IsTemporaryName(name, prefix)) continue;
      const std::string path = std::string(folder).append("/").append(name);
      struct stat st;
      if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      // Another Parlotine, on another data directory, may be writing it right now.
      if (only_old && st.st_mtime > now - 60 && st.st_mtime <= now) continue;
      unlink(path.c_str());
    }
  };
  remove_temporaries(state.IndexFileName(), false);
  remove_temporaries(state.TemplateFileName(), false);
  remove_temporaries(settings, true);
  for (const std::string& name : NamesIn(dir)) {
    const std::string path = std::string(dir).append("/").append(name);
    if (!IsFileItself(path)) continue;
    if (IsTemporaryName(name, kSaveTemporaryPrefix)) {
      unlink(path.c_str());
    } else if (SetAsideErasedSlot(name) != 0) {
      // A memo the user erased, left by a crash before it was put away: it goes now, as the
      // erase would have sent it, never deleted.
      try {
        const std::string named = NameErasedMemo(path, "Erased memo");
        if (trash == nullptr || !trash->MoveToTrash(named).problem.empty())
          KeepInErasedMemos(dir, named, "Erased memo");
      } catch (const Failure&) {
        // It stays under its hidden name for the next start.
      }
    }
  }
}

}  // namespace parlotine
