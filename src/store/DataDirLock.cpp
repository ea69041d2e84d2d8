#include "store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "store/FileOps.h"

namespace parlotine {

DataDirLock DataDirLock::Take(const std::string& dir) {
  const std::string path = dir + "/" + kDataDirLockName;
  // Never through a link, never blocking on a FIFO put in its place.
  UniqueFd fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
  if (!fd.Valid()) return {State::kUnavailable, UniqueFd(), 0};
  if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return {State::kUnavailable, UniqueFd(), 0};
    char text[32] = {};
    const ssize_t got = pread(fd.Get(), text, sizeof text - 1, 0);
    pid_t holder = 0;
    if (got > 0) std::from_chars(text, text + got, holder);
    return {State::kInUse, UniqueFd(), holder};
  }
  // Who holds it, for a second program to say.
  const std::string pid = std::to_string(getpid()) + "\n";
  // A failed write leaves the lock held all the same; only the holder's number is missing.
  if (ftruncate(fd.Get(), 0) == 0) (void)WriteAll(fd.Get(), pid.data(), pid.size());
  return {State::kHeld, std::move(fd), getpid()};
}

}  // namespace parlotine
