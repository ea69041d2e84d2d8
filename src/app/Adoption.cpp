#include "app/Adoption.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <string_view>
#include <utility>

#include "app/Clock.h"
#include "app/Navigation.h"
#include "app/Recovery.h"
#include "store/DataFiles.h"
#include "store/ErasedMemos.h"
#include "store/Failure.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Translate.h"
#include "store/WaveFile.h"

namespace parlotine {

namespace {

bool EndsWithWav(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav";
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "memo" + slot + ".wav", the slot written as the program writes it.
bool IsSlotFileName(std::string_view name) {
  if (!name.starts_with("memo") || !name.ends_with(".wav")) return false;
  const std::string_view digits = name.substr(4, name.size() - 8);
  if (digits.empty() || digits.size() > 2 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(), IsDigit))
    return false;
  return true;
}

// "<base> set aside.ext" or "<base> set aside (N).ext".
bool IsSetAsideName(std::string_view name) {
  std::string_view stem = name.substr(0, name.size() - 4);
  if (stem.ends_with(")")) {
    const std::size_t open = stem.rfind(" (");
    if (open != std::string_view::npos) stem = stem.substr(0, open);
  }
  return stem.ends_with(" set aside");
}

// gio's restore writes a name's bytes past ASCII as "\xNN"; they are read back as they were.
std::string WithoutByteEscapes(const std::string& name) {
  std::string out;
  bool escaped = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto hex = [&](std::size_t k) {
      return std::isxdigit(static_cast<unsigned char>(name[k]));
    };
    if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() && hex(i + 2) && hex(i + 3)) {
      const int byte = std::stoi(name.substr(i + 2, 2), nullptr, 16);
      if (byte >= 0x80) {
        out += static_cast<char>(byte);
        escaped = true;
        i += 3;
        continue;
      }
    }
    out += name[i];
  }
  // Only where that gives text again: a name of the user's own may hold a backslash too.
  return escaped && IsValidUtf8(out) ? out : name;
}

struct Candidate {
  std::time_t mtime;
  std::string name;
  bool operator<(const Candidate& other) const {
    return std::pair(mtime, name) < std::pair(other.mtime, other.name);
  }
};

}  // namespace

bool IsForeignMemoName(const std::string& name) {
  if (name.empty() || name.front() == '.' || !EndsWithWav(name)) return false;
  if (IsSlotFileName(name) || name == BaseName(TemplateFileName("")) || IsSetAsideName(name))
    return false;
  const std::string kept = std::string(kRecoveredName) + " ";
  return !(name.starts_with(kept) && name.size() > kept.size() && IsDigit(name[kept.size()]));
}

ForeignMemo DescribeForeignMemo(const std::string& name, std::time_t mtime) {
  const std::string text = WithoutByteEscapes(name);
  ForeignMemo memo;
  if (const auto named = ReadErasedMemoName(text)) {
    memo = {named->description, named->date};
  } else {
    memo = {text.substr(0, text.size() - 4), DateStamp(mtime)};
  }
  // A name that reads as an empty slot would leave the memo unlisted.
  if (memo.description == kEmptySlotText) memo.description = kRecoveredName;
  return memo;
}

void AdoptForeignMemos(ProgramState& state, std::vector<std::string>& told,
                       std::set<std::string>& waiting, std::vector<std::string>* unplayable) {
  const std::string& dir = state.data_dir;
  std::vector<Candidate> found;
  if (DIR* folder = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (!IsForeignMemoName(name)) continue;
      struct stat st;
      if (lstat(std::string(dir).append("/").append(name).c_str(), &st) != 0 ||
          !S_ISREG(st.st_mode))
        continue;
      found.push_back({st.st_mtime, name});
    }
    closedir(folder);
  }
  std::sort(found.begin(), found.end());
  std::exception_ptr failure;
  for (const Candidate& candidate : found) {
    const std::string path = dir + "/" + candidate.name;
    try {
      // The second name of a memo already listed: an adoption cut short before its last step.
      bool listed = false;
      for (int n = 1; n <= kSlotCount && !listed; ++n)
        listed = !state.table.IsEmpty(n) && SameFile(path, state.MemoFileName(n));
      if (listed) {
        unlink(path.c_str());
        continue;
      }
      if (!ReadWaveFile(path).layout) {
        if (unplayable != nullptr) unplayable->push_back(path);
        continue;
      }
      const int k = state.FirstFreeSlot();
      if (k == 0) {
        if (waiting.insert(candidate.name).second) {
          told.push_back(FillIn(
              PARLOTINE_TR("Adoption",
                           "The memo file \"%1\" was put into the data directory, but all %2 "
                           "slots hold memos, so it is left where it is."),
              {candidate.name, std::to_string(kSlotCount)}));
        }
        continue;
      }
      waiting.erase(candidate.name);
      const ForeignMemo memo = DescribeForeignMemo(candidate.name, candidate.mtime);
      const std::string slot_file = state.MemoFileName(k);
      std::string kept_as;
      if (HasEntry(slot_file)) kept_as = SetAside(slot_file);
      // Under both names until the index lists it: a crash in between leaves it listed or
      // found again, never lost.
      const bool linked = link(path.c_str(), slot_file.c_str()) == 0;
      if (!linked) MoveFile(path, slot_file);  // a file system without hard links
      SetDescription(state, k, memo.description);
      state.table.dates[k] = memo.date;
      SaveIndex(state);
      if (linked) unlink(path.c_str());
      std::string text =
          FillIn(PARLOTINE_TR("Adoption",
                              "The memo file \"%1\" was put into the data directory; it is listed "
                              "as memo %2, \"%3\"."),
                 {candidate.name, std::to_string(k), state.table.descriptions[k]});
      if (!kept_as.empty()) {
        text += FillIn(
            PARLOTINE_TR("Recovery", " The file that had that memo's name was kept as \"%1\"."),
            {kept_as});
      }
      told.push_back(std::move(text));
    } catch (const Failure&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::vector<std::string> AdoptNewMemos(Program& program) {
  ProgramState& state = program.state;
  std::vector<std::string> unplayable;
  if (state.data_dir.empty()) return unplayable;
  const SlotTable before = state.table;
  std::vector<std::string> told;
  std::exception_ptr failure;
  try {
    AdoptForeignMemos(state, told, state.adoption_waiting, &unplayable);
  } catch (const Failure&) {
    failure = std::current_exception();
  }
  if (state.table.descriptions != before.descriptions) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (before.IsEmpty(slot) && !state.table.IsEmpty(slot))
        program.events.Tell({ProgramEvent::Kind::kMemoAdopted, slot});
    }
    const int n = state.current_slot;
    // The slot shown, when it was the one filled, and next, which a memo after it enables; what
    // runs keeps its own panels.
    if (state.transport.mode == TransportState::Mode::kIdle && before.IsEmpty(n)) {
      ShowSlot(program, n);
    } else {
      program.view.SetNextEnabled(n != kSlotCount && !state.table.IsEmpty(n + 1));
      // A recording under way now goes to another slot: its number follows.
      if (state.transport.IsRecording()) ShowRecording(program);
    }
  }
  for (const std::string& text : told)
    program.boxes.Information(text);
  if (failure) std::rethrow_exception(failure);
  return unplayable;
}

}  // namespace parlotine
