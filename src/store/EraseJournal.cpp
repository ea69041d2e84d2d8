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

// Reads the journal's lines and counted blocks; any surprise makes the whole journal unreadable.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Line(std::string& line) {
    const std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string::npos) return false;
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
    if (bytes_.size() - pos_ < size + 1 || bytes_[pos_ + size] != '\n') return false;
    block = bytes_.substr(pos_, size);
    pos_ += size + 1;
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

bool Number(const std::string& text, std::size_t& n) {
  if (text.empty() || text.size() > 12) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

// A name inside the data directory: no folder, nothing that would leave it.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find(' ') == std::string::npos;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  // A new file of our own, never one through a link put under its name.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw IoError::FromErrno(errno, path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      close(fd);
      unlink(path.c_str());
      throw IoError::FromErrno(err, path);
    }
    done += static_cast<std::size_t>(n);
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
  bytes += "erased " + journal.erased + "\n";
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

std::optional<EraseJournal> ParseEraseJournal(const std::string& bytes) {
  if (bytes.compare(0, std::string(kMagic).size(), kMagic) != 0) return std::nullopt;
  Reader reader(bytes);
  std::string line, value;
  reader.Line(line);
  EraseJournal journal;
  if (!reader.Field("erased", journal.erased) || !PlainName(journal.erased)) return std::nullopt;
  if (!reader.Field("aside", journal.set_aside)) return std::nullopt;
  if (!journal.set_aside.empty() && !PlainName(journal.set_aside)) return std::nullopt;
  std::size_t count = 0;
  if (!reader.Field("moves", value) || !Number(value, count) || count > kSlotCount) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!reader.Field("move", value)) return std::nullopt;
    const std::size_t blank = value.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    std::string from = value.substr(0, blank), to = value.substr(blank + 1);
    if (!PlainName(from) || !PlainName(to)) return std::nullopt;
    journal.moves.emplace_back(std::move(from), std::move(to));
  }
  std::size_t size = 0;
  if (!reader.Field("before", value)) return std::nullopt;
  if (value != "unreadable") {
    std::string before;
    if (!Number(value, size) || !reader.Block(size, before)) return std::nullopt;
    journal.index_before = std::move(before);
  }
  if (!reader.Field("after", value) || !Number(value, size) ||
      !reader.Block(size, journal.index_after)) {
    return std::nullopt;
  }
  if (!reader.Line(line) || line != "end" || !reader.AtEnd()) return std::nullopt;
  return journal;
}

void WriteEraseJournal(const std::string& dir, const EraseJournal& journal) {
  WriteWhole(EraseJournalFileName(dir), EraseJournalBytes(journal));
  // A rename may reach the disk before an unflushed journal does: after a power cut, the files
  // would then be moved with nothing to say how to finish.
  SyncDirectory(dir);
}

std::optional<EraseJournal> ReadEraseJournal(const std::string& dir) {
  const std::string path = EraseJournalFileName(dir);
  if (!IsFileItself(path)) return std::nullopt;
  try {
    return ParseEraseJournal(ReadWholeFile(path));
  } catch (const IoError&) {
    return std::nullopt;
  }
}

void RemoveEraseJournal(const std::string& dir) {
  unlink(EraseJournalFileName(dir).c_str());
}

bool FinishInterruptedErase(const std::string& dir, SlotTable& table) {
  // Anything but a file of our own there is left alone (and the next erase refuses).
  if (!IsFileItself(EraseJournalFileName(dir))) return false;
  const std::optional<EraseJournal> journal = ReadEraseJournal(dir);
  if (!journal) {
    // Cut short while it was written: no rename had come yet, so there is nothing to finish.
    RemoveEraseJournal(dir);
    return false;
  }
  const auto at = [&dir](const std::string& name) { return dir + "/" + name; };

  // Each step is done unless its result is there already; the journal goes only after the
  // erased memo's set-aside file, so a missing set-aside file means that step never ran.
  if (!journal->set_aside.empty() && !Exists(at(journal->set_aside)) &&
      Exists(at(journal->erased))) {
    MoveFile(at(journal->erased), at(journal->set_aside));
  }
  for (const auto& [from, to] : journal->moves) {
    if (Exists(at(from)) && !Exists(at(to))) MoveFile(at(from), at(to));
  }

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
  // The erased memo is kept, never deleted: named by its description, as the index had it.
  if (!journal->set_aside.empty() && Exists(at(journal->set_aside))) {
    std::string name = "Erased memo";
    if (journal->index_before) {
      SlotTable before;
      ParseIndex(*journal->index_before, before);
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
