#include "store/RecordingFile.h"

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

std::string RecordingFilePattern(const std::string& dir, std::time_t started) {
  return dir + "/" + kRecordingFilePrefix + std::to_string(static_cast<long long>(started)) +
         "-XXXXXX" + kRecordingFileSuffix;
}

std::optional<std::time_t> RecordingStartOf(const std::string& baseName) {
  const std::size_t prefix = std::strlen(kRecordingFilePrefix);
  const std::size_t suffix = std::strlen(kRecordingFileSuffix);
  if (baseName.size() < prefix + suffix || baseName.compare(0, prefix, kRecordingFilePrefix) != 0 ||
      baseName.compare(baseName.size() - suffix, suffix, kRecordingFileSuffix) != 0) {
    return std::nullopt;
  }
  std::size_t at = prefix;
  long long seconds = 0;
  int digits = 0;
  for (; at < baseName.size() && baseName[at] >= '0' && baseName[at] <= '9'; ++at, ++digits) {
    if (digits == 18) return std::nullopt;  // no time_t overflow from a made-up name
    seconds = seconds * 10 + (baseName[at] - '0');
  }
  if (digits == 0 || at >= baseName.size() || baseName[at] != '-') return std::nullopt;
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
    if (wave.layout->dataOffset != kWaveHeaderSize) return;
    format = wave.layout->format;
    const std::uint32_t claimed = ReadLe32(head.data() + 40);
    const std::uint64_t whole = kWaveHeaderSize + std::uint64_t{claimed} + (claimed & 1u);
    if (whole == size && ReadLe32(head.data() + 4) == whole - 8) return;  // closed properly
  }
  std::uint64_t data = size > kWaveHeaderSize ? size - kWaveHeaderSize : 0;
  data = std::min<std::uint64_t>(data, kMaxWaveDataSize);
  data -= data % format.blockAlign;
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
