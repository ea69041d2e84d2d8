/*
 * Serves one byte range of a file as a seekable, read-only device. Start opens the file and sets
 * the range; reads continue from cursor_, which seek moves. After a failed read, later ones return
 * 0.
 */
#include "platform/SampleReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace parlotine {

bool SampleReader::Start(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  fd_.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd_.Valid()) {
    failure_ = errno;
    return false;
  }
  offset_ = offset;
  length_ = length;
  // Unbuffered, so cursor_, and with it atEnd(), does not run ahead of what the caller has taken.
  return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SampleReader::seek(qint64 pos) {
  if (pos < 0 || static_cast<std::uint64_t>(pos) > length_) return false;
  cursor_ = static_cast<std::uint64_t>(pos);
  return QIODevice::seek(pos);
}

qint64 SampleReader::readData(char* data, qint64 maxSize) {
  // With length_ 1000 and cursor_ 900, a request for 400 becomes 100; the inner min keeps the
  // unsigned subtraction from wrapping.
  const std::uint64_t want = std::min<std::uint64_t>(static_cast<std::uint64_t>(maxSize),
                                                     length_ - std::min(cursor_, length_));
  if (want == 0 || failure_ != 0) return 0;
  ssize_t n;
  do {
    n = ::pread(fd_.Get(), data, want, static_cast<off_t>(offset_ + cursor_));
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    // A read error, or the file shrank under us: report it through Failure() rather than -1,
    // which the sink does not handle.
    failure_ = n < 0 ? errno : EIO;
    return 0;
  }
  cursor_ += static_cast<std::uint64_t>(n);
  return n;
}

}  // namespace parlotine
