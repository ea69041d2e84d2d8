#include "app/Recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/Clock.h"
#include "audio/WaveFile.h"
#include "store/EraseJournal.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/RecordingFile.h"

namespace parlotine {

namespace {

struct Leftover {
  std::time_t started;
  std::string name;
  bool operator<(const Leftover& other) const {
    return std::pair(started, name) < std::pair(other.started, other.name);
  }
};

std::vector<Leftover> FindLeftovers(const std::string& dir) {
  std::vector<Leftover> found;
  DIR* folder = opendir(dir.c_str());
  if (folder == nullptr) return found;
  while (const dirent* entry = readdir(folder)) {
    if (const auto started = RecordingStartOf(entry->d_name))
      found.push_back({*started, entry->d_name});
  }
  closedir(folder);
  std::sort(found.begin(), found.end());
  return found;
}

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool SameInode(const std::string& path, const struct stat& file) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// The recording under a memo's name. A second name is made first and the left-over one removed
// only once the index names the memo, so a crash in between leaves a file that is found again.
void StoreUnder(const std::string& leftover, const std::string& memo) {
  if (link(leftover.c_str(), memo.c_str()) == 0) return;
  if (errno == EEXIST) throw IoError::FromErrno(errno);
  MoveFile(leftover, memo);  // a file system without hard links
}

std::string FileStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
  return text;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Stores one left-over recording; returns what to tell, empty when there is nothing to tell.
std::string Recover(ProgramState& state, const Leftover& leftover) {
  const std::string path = state.InstallDir + "/" + leftover.name;
  Descriptor fd(open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    throw IoError::FromErrno(errno, path);
  }
  // A Parlotine that is running holds a lock on the file it records into: that one is not ours.
  if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return {};
  struct stat file;
  if (fstat(fd.get(), &file) != 0) throw IoError::FromErrno(errno, path);

  // Saved as a memo already, and the crash came before the left-over name was removed.
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!state.IsEmptySlot(n) && SameInode(state.MemoFileName(n), file)) {
      unlink(path.c_str());
      return {};
    }
  }

  const int k = state.FirstEmptySlot();
  if (!state.IsEmptySlot(k)) {
    RepairRecordingFile(fd.get());
    const std::string kept = FreeFileName(
        state.InstallDir, std::string(kRecoveredName) + " " + FileStamp(leftover.started), ".wav");
    MoveFile(path, kept);
    return "The recording that was under way when Parlotine last ended has been kept as the file "
           "\"" +
           kept + "\", since all " + std::to_string(kSlotCount) + " slots hold memos.";
  }

  const std::string memo = state.MemoFileName(k);
  std::string keptAs;
  // The same file under the memo's name: saved into slot k, and the crash came before the index
  // was written.
  if (!SameInode(memo, file)) {
    RepairRecordingFile(fd.get());
    if (Exists(memo)) keptAs = SetAside(memo);
    StoreUnder(path, memo);
  }
  state.Descriptions[k] = kRecoveredName;
  state.Dates[k] = DateStamp(leftover.started);
  WriteData(state);
  unlink(path.c_str());
  std::string text =
      "The recording that was under way when Parlotine last ended has been stored "
      "as memo " +
      std::to_string(k) + ", \"" + kRecoveredName + "\".";
  if (!keptAs.empty()) {
    text += " The file that had that memo's name was kept as \"" + keptAs + "\".";
  }
  return text;
}

}  // namespace

void RepairRecordingFile(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) throw IoError::FromErrno(errno);
  const auto size = static_cast<std::uint64_t>(st.st_size);
  std::vector<std::uint8_t> head(
      static_cast<std::size_t>(std::min<std::uint64_t>(size, kWaveHeadLimit)));
  std::size_t got = 0;
  while (got < head.size()) {
    const ssize_t n = pread(fd, head.data() + got, head.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw IoError::FromErrno(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  head.resize(got);

  const WaveReadResult wave = ReadWaveHeader(head, size);
  WaveFormat format = PcmFormat(1, 22050, 8);
  if (wave.layout) {
    // Not laid out as our recordings are: it plays as it is, and is left so.
    if (wave.layout->dataOffset != kWaveHeaderSize) return;
    format = wave.layout->format;
    const std::uint32_t claimed = U32(head.data() + 40);
    const std::uint64_t whole = kWaveHeaderSize + std::uint64_t{claimed} + (claimed & 1u);
    if (whole == size && U32(head.data() + 4) == whole - 8) return;  // closed properly
  }
  std::uint64_t data = size > kWaveHeaderSize ? size - kWaveHeaderSize : 0;
  data = std::min<std::uint64_t>(data, kMaxWaveDataSize);
  data -= data % format.blockAlign;
  const auto header = WaveHeaderBytes(format, static_cast<std::uint32_t>(data));
  std::size_t done = 0;
  while (done < header.size()) {
    const ssize_t n =
        pwrite(fd, header.data() + done, header.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw n < 0 ? IoError::FromErrno(errno) : IoError::DiskFull();
    done += static_cast<std::size_t>(n);
  }
  // An odd number of samples gets its pad byte; a frame cut in half is dropped.
  const std::uint64_t end = kWaveHeaderSize + data + (data & 1u);
  if (ftruncate(fd, static_cast<off_t>(end)) != 0) throw IoError::FromErrno(errno);
  if (fsync(fd) != 0) throw IoError::FromErrno(errno);
}

void RecoverAfterCrash(ProgramState& state, std::vector<std::string>& told) {
  FinishInterruptedErase(state);
  for (const Leftover& leftover : FindLeftovers(state.InstallDir)) {
    std::string text = Recover(state, leftover);
    if (!text.empty()) told.push_back(std::move(text));
  }
}

}  // namespace parlotine
