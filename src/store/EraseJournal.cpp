#include "store/EraseJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/DataFiles.h"
#include "store/ErasedMemos.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

constexpr const char* kMagic = "PARLOTINE ERASE 1\n";

// The slot number of "memoN.wav"; 0 for any other name.
int ErasedSlot(const std::string& name) {
  if (name.size() < 9 || name.compare(0, 4, "memo") != 0 ||
      name.compare(name.size() - 4, 4, ".wav") != 0)
    return 0;
  int slot = 0;
  for (std::size_t i = 4; i < name.size() - 4; ++i) {
    if (name[i] < '0' || name[i] > '9' || slot > kSlotCount) return 0;
    slot = slot * 10 + (name[i] - '0');
  }
  return slot;
}

// The slot of a memo's name exactly as the erase writes it ("memo7.wav", never "memo07.wav"); 0
// for any other name, a separator, a NUL or a blank in it included.
int MemoSlot(const std::string& name) {
  const int slot = ErasedSlot(name);
  if (slot < 1 || slot > kSlotCount) return 0;
  return name == BaseName(MemoFileName("", slot)) ? slot : 0;
}

// Reads the journal's lines and counted blocks. Running out of bytes is told apart from any
// other surprise: the first is a journal a crash cut short while it was written.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Line(std::string& line) {
    const std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string::npos) return RanOut();
    line = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
  // "key value" with the key given.
  bool Field(const std::string& key, std::string& value) {
    std::string line;
    if (!Line(line) || line.compare(0, key.size() + 1, key + " ") != 0) return false;
    value = line.substr(key.size() + 1);
    return true;
  }
  bool Block(std::size_t size, std::string& block) {
    if (bytes_.size() - pos_ < size + 1) return RanOut();
    if (bytes_[pos_ + size] != '\n') return false;
    block = bytes_.substr(pos_, size);
    pos_ += size + 1;
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  // What a failed read means.
  EraseJournalReading Failed() const {
    return ran_out_ ? EraseJournalReading::kCutShort : EraseJournalReading::kDamaged;
  }

 private:
  bool RanOut() {
    ran_out_ = true;
    return false;
  }
  const std::string& bytes_;
  std::size_t pos_ = 0;
  bool ran_out_ = false;
};

// A count as the journal writes it: digits, no leading zero.
bool Number(const std::string& text, std::size_t& n) {
  if (text.empty() || text.size() > 12 || (text.size() > 1 && text.front() == '0')) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  // A new file of our own, never one through a link put under its name.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw IoError::FromErrno(errno, path);
  // The one write every whole file goes through, so that a full disk stands for it too.
  if (const int err = WriteAll(fd, bytes.data(), bytes.size()); err != 0) {
    close(fd);
    unlink(path.c_str());
    throw IoError::FromErrno(err, path);
  }
  if (fsync(fd) != 0) {
    const int err = errno;
    close(fd);
    unlink(path.c_str());
    throw IoError::FromErrno(err, path);
  }
  if (close(fd) != 0) {
    const int err = errno;
    unlink(path.c_str());
    throw IoError::FromErrno(err, path);
  }
}

}  // namespace

std::string EraseJournalFileName(const std::string& dir) {
  return dir + "/.erase-journal";
}

std::string EraseJournalBytes(const EraseJournal& journal) {
  std::string bytes = kMagic;
  bytes += (journal.undo ? "undo " : "erased ") + journal.erased + "\n";
  bytes += "aside " + journal.set_aside + "\n";
  bytes += "moves " + std::to_string(journal.moves.size()) + "\n";
  for (const auto& [from, to] : journal.moves)
    bytes.append("move ").append(from).append(" ").append(to).append("\n");
  if (journal.index_before) {
    bytes += "before " + std::to_string(journal.index_before->size()) + "\n";
    bytes += *journal.index_before + "\n";
  } else {
    bytes += "before unreadable\n";
  }
  bytes += "after " + std::to_string(journal.index_after.size()) + "\n";
  bytes += journal.index_after + "\n";
  bytes += "end\n";
  return bytes;
}

EraseJournalReading ReadEraseJournalBytes(const std::string& bytes, EraseJournal& journal) {
  using enum EraseJournalReading;
  journal = EraseJournal{};
  const std::string magic = kMagic;
  if (bytes.compare(0, magic.size(), magic) != 0) {
    return bytes.size() < magic.size() && magic.compare(0, bytes.size(), bytes) == 0 ? kCutShort
                                                                                     : kDamaged;
  }
  Reader reader(bytes);
  std::string line, value;
  reader.Line(line);
  // Each name is checked as soon as its line is whole: one that no erase writes is damage, even
  // in a journal that ends too soon.
  if (!reader.Line(line)) return reader.Failed();
  if (line.starts_with("erased ")) {
    journal.erased = line.substr(7);
  } else if (line.starts_with("undo ")) {
    journal.undo = true;
    journal.erased = line.substr(5);
  } else {
    return kDamaged;
  }
  const int erased = MemoSlot(journal.erased);
  if (erased == 0) return kDamaged;
  if (!reader.Field("aside", journal.set_aside)) return reader.Failed();
  // An undo brings the memo back from its hidden name: there is always one.
  if ((journal.undo || !journal.set_aside.empty()) &&
      journal.set_aside != SetAsideErasedName(erased))
    return kDamaged;
  std::size_t count = 0;
  if (!reader.Field("moves", value)) return reader.Failed();
  if (!Number(value, count) || count > kSlotCount) return kDamaged;
  // An erase's later memos each one slot down, in slot order, from the erased slot on; an undo's
  // each one slot up, from the last down to the erased slot.
  int last = journal.undo ? kSlotCount : erased - 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (!reader.Field("move", value)) return reader.Failed();
    const std::size_t blank = value.find(' ');
    if (blank == std::string::npos) return kDamaged;
    std::string from = value.substr(0, blank), to = value.substr(blank + 1);
    if (journal.undo) {
      const int slot = MemoSlot(from);
      if (slot < erased || slot >= last || MemoSlot(to) != slot + 1) return kDamaged;
      last = slot;
    } else {
      const int slot = MemoSlot(to);
      if (slot <= last || slot >= kSlotCount || MemoSlot(from) != slot + 1) return kDamaged;
      last = slot;
    }
    journal.moves.emplace_back(std::move(from), std::move(to));
  }
  std::size_t size = 0;
  if (!reader.Field("before", value)) return reader.Failed();
  if (value != "unreadable") {
    std::string before;
    if (!Number(value, size)) return kDamaged;
    if (!reader.Block(size, before)) return reader.Failed();
    journal.index_before = std::move(before);
  }
  if (!reader.Field("after", value)) return reader.Failed();
  if (!Number(value, size)) return kDamaged;
  if (!reader.Block(size, journal.index_after)) return reader.Failed();
  if (!reader.Line(line)) return reader.Failed();
  if (line != "end" || !reader.AtEnd()) return kDamaged;
  return kWhole;
}

std::optional<EraseJournal> ParseEraseJournal(const std::string& bytes) {
  EraseJournal journal;
  if (ReadEraseJournalBytes(bytes, journal) != EraseJournalReading::kWhole) return std::nullopt;
  return journal;
}

void WriteEraseJournal(const std::string& dir, const EraseJournal& journal) {
  WriteWhole(EraseJournalFileName(dir), EraseJournalBytes(journal));
  // A rename may reach the disk before an unflushed journal does: after a power cut, the files
  // would then be moved with nothing to say how to finish.
  SyncDirectory(dir);
}

namespace {

// The journal's bytes, when it is a plain file of our own that can be read.
std::optional<std::string> JournalBytes(const std::string& dir) {
  const std::string path = EraseJournalFileName(dir);
  if (!IsFileItself(path)) return std::nullopt;
  try {
    return ReadWholeFile(path);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<EraseJournal> ReadEraseJournal(const std::string& dir) {
  const std::optional<std::string> bytes = JournalBytes(dir);
  if (!bytes) return std::nullopt;
  return ParseEraseJournal(*bytes);
}

std::string KeepDamagedEraseJournal(const std::string& dir, const std::string& stamp) {
  const std::optional<std::string> bytes = JournalBytes(dir);
  EraseJournal journal;
  if (!bytes || ReadEraseJournalBytes(*bytes, journal) != EraseJournalReading::kDamaged) return {};
  const std::string path = EraseJournalFileName(dir);
  std::string kept = FreeFileName(dir, BaseName(path) + " damaged " + stamp, "");
  MoveFile(path, kept);
  SyncDirectory(dir);
  return kept;
}

void RemoveEraseJournal(const std::string& dir) {
  unlink(EraseJournalFileName(dir).c_str());
}

bool FinishInterruptedErase(const std::string& dir, SlotTable& table) {
  // Anything but a file of our own there is left alone (and the next erase refuses).
  if (!IsFileItself(EraseJournalFileName(dir))) return false;
  const std::optional<std::string> bytes = JournalBytes(dir);
  std::optional<EraseJournal> journal(std::in_place);
  const EraseJournalReading reading =
      bytes ? ReadEraseJournalBytes(*bytes, *journal) : EraseJournalReading::kCutShort;
  // A damaged one is never carried out, nor removed: KeepDamagedEraseJournal keeps it aside.
  if (reading == EraseJournalReading::kDamaged) return false;
  if (reading == EraseJournalReading::kCutShort) {
    // Cut short while it was written: no rename had come yet, so there is nothing to finish.
    RemoveEraseJournal(dir);
    return false;
  }
  const auto at = [&dir](const std::string& name) { return dir + "/" + name; };

  // Each step is done unless its result is there already; the journal goes only after the
  // erased memo's set-aside file, so a missing set-aside file means that step never ran.
  if (!journal->undo && !journal->set_aside.empty() && !Exists(at(journal->set_aside)) &&
      Exists(at(journal->erased))) {
    MoveFile(at(journal->erased), at(journal->set_aside));
  }
  for (const auto& [from, to] : journal->moves) {
    if (Exists(at(from)) && !Exists(at(to))) MoveFile(at(from), at(to));
  }
  // An undo's memo comes back last, onto the name the moves freed.
  if (journal->undo && Exists(at(journal->set_aside)) && !Exists(at(journal->erased)))
    MoveFile(at(journal->set_aside), at(journal->erased));

  // The index file as the erase found it means the erase never wrote its own; anything else
  // means it did (and maybe later commands after it), so the file stands.
  std::optional<std::string> index;
  try {
    index = ReadWholeFile(IndexFileName(dir));
  } catch (const IoError&) {
  }
  if (index == journal->index_before) {
    // The memo files now agree with the table after the erase, whether or not it can be written.
    ParseIndex(journal->index_after, table);
    WriteIndex(dir, table);
  }
  RemoveEraseJournal(dir);
  // The erased memo is kept, never deleted: named by its description, as the index had it
  // (for an undo that could not bring it back, as it was to have it).
  if (!journal->set_aside.empty() && Exists(at(journal->set_aside))) {
    std::string name = "Erased memo";
    const std::optional<std::string>& named =
        journal->undo ? std::optional<std::string>(journal->index_after) : journal->index_before;
    if (named) {
      SlotTable before;
      ParseIndex(*named, before);
      const int slot = ErasedSlot(journal->erased);
      if (slot >= 1 && slot <= kSlotCount)
        name = ErasedMemoName(before.descriptions[slot], before.dates[slot]);
    }
    try {
      KeepInErasedMemos(dir, at(journal->set_aside), name);
    } catch (const IoError&) {
      // It stays under its hidden name; the next erase of that slot keeps it then.
    }
  }
  return true;
}

}  // namespace parlotine
