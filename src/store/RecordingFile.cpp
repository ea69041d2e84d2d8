#include "store/RecordingFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/LittleEndian.h"
#include "store/WaveFile.h"

namespace parlotine {

namespace {

constexpr std::size_t kCopyChunk = std::size_t{64} * 1024;

// The bytes of samples a memo ends on: whole frames and an even count. An odd count is valid
// and padded, but GStreamer reads such a file as no sound at all, so the last sample goes.
std::uint64_t EvenSamples(std::uint64_t size, std::uint16_t block_align) {
  if ((size & 1u) == 0) return size;
  const std::uint64_t frames = size - size % block_align;
  return (frames & 1u) != 0 ? frames - block_align : frames;
}

// Writes header and pad byte around samples already in place, drops anything after them, and
// flushes the file to disk. On a full disk with no room for the pad byte, the last sample gives
// way to it.
int FinishWave(int fd, const WaveFormat& format, std::uint64_t& data_size) {
  if (data_size & 1u) {
    const std::uint8_t pad = 0;
    if (const int err = WriteAllAt(fd, &pad, 1, kWaveHeaderSize + data_size)) {
      if (err != ENOSPC && err != EDQUOT) return err;
      --data_size;
    }
  }
  const auto header = WaveHeaderBytes(format, static_cast<std::uint32_t>(data_size));
  if (const int err = WriteAllAt(fd, header.data(), header.size(), 0)) return err;
  const std::uint64_t end = kWaveHeaderSize + data_size + (data_size & 1u);
  if (ftruncate(fd, static_cast<off_t>(end)) != 0) return errno;
  return fsync(fd) == 0 ? 0 : errno;
}

// Writes the samples of in that samples gives into out, a new file, as a finished wave file.
int WriteWaveCopy(int in, const WaveLayout& samples, int out) {
  const auto reserve = WaveHeaderBytes(samples.format, 0);
  if (const int err = WriteAll(out, reserve.data(), reserve.size())) return err;
  std::vector<char> buffer(kCopyChunk);
  std::uint64_t done = 0;
  while (done < samples.data_size) {
    const auto want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), samples.data_size - done));
    const ssize_t n =
        pread(in, buffer.data(), want, static_cast<off_t>(samples.data_offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file is shorter than its samples
    if (const int err = WriteAll(out, buffer.data(), static_cast<std::size_t>(n))) return err;
    done += static_cast<std::uint64_t>(n);
  }
  std::uint64_t data_size = samples.data_size;
  return FinishWave(out, samples.format, data_size);
}

}  // namespace

RecordingFile& RecordingFile::operator=(RecordingFile&& other) noexcept {
  if (this == &other) return *this;
  Release();
  fd_ = std::move(other.fd_);
  path_ = std::exchange(other.path_, {});
  format_ = other.format_;
  data_size_ = std::exchange(other.data_size_, 0);
  synced_size_ = std::exchange(other.synced_size_, 0);
  synced_once_ = std::exchange(other.synced_once_, false);
  has_memo_name_ = std::exchange(other.has_memo_name_, false);
  return *this;
}

int RecordingFile::Create(const std::string& dir, std::time_t started, const WaveFormat& format) {
  std::string path = RecordingFilePattern(dir, started);
  UniqueFd fd(
      mkostemps(path.data(), static_cast<int>(std::strlen(kRecordingFileSuffix)), O_CLOEXEC));
  // mkostemps makes it the user's alone (0600), as a memo stays: a person's spoken notes.
  if (!fd.Valid()) return errno;
  const auto header = WaveHeaderBytes(format, 0);
  if (const int err = WriteAll(fd.Get(), header.data(), header.size())) {
    unlink(path.c_str());
    return err;
  }
  flock(fd.Get(), LOCK_EX | LOCK_NB);
  fd_ = std::move(fd);
  path_ = std::move(path);
  format_ = format;
  data_size_ = synced_size_ = 0;
  synced_once_ = has_memo_name_ = false;
  return 0;
}

int RecordingFile::Append(const void* samples, std::size_t size) {
  const std::uint64_t cap = kMaxWaveDataSize - kMaxWaveDataSize % format_.block_align;
  const auto keep =
      static_cast<std::size_t>(std::min<std::uint64_t>(cap - std::min(cap, data_size_), size));
  if (keep == 0) return 0;
  if (const int err = WriteAll(fd_.Get(), samples, keep)) return err;
  data_size_ += keep;
  return 0;
}

int RecordingFile::Sync() {
  std::uint64_t counted = data_size_ - data_size_ % format_.block_align;
  counted -= counted & 1u;
  const auto header = WaveHeaderBytes(format_, static_cast<std::uint32_t>(counted));
  if (const int err = WriteAllAt(fd_.Get(), header.data(), header.size(), 0)) return err;
  if (fdatasync(fd_.Get()) != 0) return errno;
  if (!synced_once_) SyncDirectory(ParentDirectory(path_));
  synced_once_ = true;
  synced_size_ = data_size_;
  return 0;
}

void RecordingFile::EndSamples() {
  if (!Holds()) return;
  // The memo ends on an even count: an odd last sample is dropped here, at the stop, and cut off
  // the file with anything a failed write left after the samples. Header and length then agree,
  // so a crash before Finish leaves a file closed properly, which the next start stores as it is.
  data_size_ = EvenSamples(data_size_, format_.block_align);
  const auto header = WaveHeaderBytes(format_, static_cast<std::uint32_t>(data_size_));
  WriteAllAt(fd_.Get(), header.data(), header.size(), 0);
  [[maybe_unused]] const int cut =
      ftruncate(fd_.Get(), static_cast<off_t>(kWaveHeaderSize + data_size_));
  fdatasync(fd_.Get());
}

int RecordingFile::Finish(std::uint64_t data_size) {
  data_size_ = std::min(data_size, data_size_);
  return FinishWave(fd_.Get(), format_, data_size_);
}

RecordingFile::SaveResult RecordingFile::SaveAs(const std::string& name) {
  const auto copy = [&] {
    const int err = SaveWaveCopy(path_, WaveLayout{format_, kWaveHeaderSize, data_size_}, name);
    return SaveResult{err, err == 0};
  };
  if (link(path_.c_str(), name.c_str()) == 0) {
    has_memo_name_ = true;
  } else if (errno == EXDEV) {
    return copy();
  } else {
    // A name that is taken, or a file system without hard links.
    if (rename(path_.c_str(), name.c_str()) != 0) {
      if (errno == EXDEV) return copy();
      return SaveResult{errno, false};
    }
    path_.clear();  // gone with the rename
    Release();
  }
  SyncDirectory(ParentDirectory(name));
  return SaveResult{};
}

void RecordingFile::Release() {
  // The name goes first: unlocked under it, the file would look like a crash's left-over to a
  // Parlotine starting meanwhile.
  if (!path_.empty()) unlink(path_.c_str());
  fd_.Reset();
  path_.clear();
  data_size_ = synced_size_ = 0;
  synced_once_ = has_memo_name_ = false;
}

void RecordingFile::Keep() {
  fd_.Reset();
  path_.clear();
  data_size_ = synced_size_ = 0;
  synced_once_ = has_memo_name_ = false;
}

int SaveWaveCopy(const std::string& from, const WaveLayout& samples, const std::string& to) {
  const UniqueFd in(open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.Valid()) return errno;
  std::string temp = ParentDirectory(to) + "/" + kSaveTemporaryPrefix + "XXXXXX";
  const UniqueFd out(mkostemp(temp.data(), O_CLOEXEC));
  // The user's alone (0600), as mkostemp makes it.
  if (!out.Valid()) return errno;
  int err = WriteWaveCopy(in.Get(), samples, out.Get());
  if (err == 0 && rename(temp.c_str(), to.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temp.c_str());
    return err;
  }
  SyncDirectory(ParentDirectory(to));
  return 0;
}

std::string RecordingFilePattern(const std::string& dir, std::time_t started) {
  return dir + "/" + kRecordingFilePrefix + std::to_string(static_cast<long long>(started)) +
         "-XXXXXX" + kRecordingFileSuffix;
}

std::optional<std::time_t> RecordingStartOf(const std::string& base_name) {
  const std::size_t prefix = std::strlen(kRecordingFilePrefix);
  const std::size_t suffix = std::strlen(kRecordingFileSuffix);
  if (base_name.size() < prefix + suffix ||
      base_name.compare(0, prefix, kRecordingFilePrefix) != 0 ||
      base_name.compare(base_name.size() - suffix, suffix, kRecordingFileSuffix) != 0) {
    return std::nullopt;
  }
  std::size_t at = prefix;
  long long seconds = 0;
  int digits = 0;
  for (; at < base_name.size() && base_name[at] >= '0' && base_name[at] <= '9'; ++at, ++digits) {
    if (digits == 18) return std::nullopt;  // no time_t overflow from a made-up name
    seconds = seconds * 10 + (base_name[at] - '0');
  }
  if (digits == 0 || at >= base_name.size() || base_name[at] != '-') return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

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
  WaveFormat format = kRecordingFormat;
  if (wave.layout) {
    // Not laid out as our recordings are: it plays as it is, and is left so.
    if (wave.layout->data_offset != kWaveHeaderSize) return;
    format = wave.layout->format;
    const std::uint32_t claimed = ReadLe32(head.data() + 40);
    const std::uint64_t whole = kWaveHeaderSize + std::uint64_t{claimed} + (claimed & 1u);
    if (whole == size && ReadLe32(head.data() + 4) == whole - 8) return;  // closed properly
  }
  std::uint64_t data = size > kWaveHeaderSize ? size - kWaveHeaderSize : 0;
  data = std::min<std::uint64_t>(data, kMaxWaveDataSize);
  data -= data % format.block_align;
  const auto header = WaveHeaderBytes(format, static_cast<std::uint32_t>(data));
  if (const int err = WriteAllAt(fd, header.data(), header.size(), 0)) {
    throw IoError::FromErrno(err);
  }
  // An odd number of samples gets its pad byte; a frame cut in half is dropped.
  const std::uint64_t end = kWaveHeaderSize + data + (data & 1u);
  if (ftruncate(fd, static_cast<off_t>(end)) != 0) throw IoError::FromErrno(errno);
  if (fsync(fd) != 0) throw IoError::FromErrno(errno);
}

}  // namespace parlotine
