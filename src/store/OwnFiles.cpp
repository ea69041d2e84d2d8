#include "store/OwnFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <random>
#include <vector>

#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTemporaryLetters = 6;
// What one read and write of the copy holds in memory.
constexpr std::size_t kPiece = std::size_t{64} * 1024;
// What one copy_file_range asks for: the kernel copies it without a user buffer.
constexpr off_t kKernelPiece = off_t{1} << 30;

std::atomic<bool> kernel_copy{true};

// The errors by which a kernel or a file system says it does not copy this way, rather than that
// the copy failed.
bool Unsupported(int err) {
  return err == EXDEV || err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == ENOTTY ||
         err == EPERM || err == ETXTBSY;
}

// Copies length bytes at offset from in to out, at the same offset. Stops early, with no error,
// where in ends sooner. use_kernel turns false, for good, when the kernel refuses.
int CopyRange(int in, int out, off_t offset, off_t length, bool& use_kernel,
              std::vector<char>& buffer) {
  while (length > 0) {
    if (use_kernel) {
      loff_t from = offset;
      loff_t to = offset;
      const ssize_t n = copy_file_range(
          in, &from, out, &to, static_cast<std::size_t>(std::min(length, kKernelPiece)), 0);
      if (n > 0) {
        offset += n;
        length -= n;
        continue;
      }
      if (n == 0) return 0;  // in is shorter now than it was
      if (errno == EINTR) continue;
      if (!Unsupported(errno)) return errno;
      use_kernel = false;
    }
    if (buffer.empty()) buffer.resize(kPiece);
    const auto want =
        static_cast<std::size_t>(std::min<off_t>(length, static_cast<off_t>(buffer.size())));
    const ssize_t n = pread(in, buffer.data(), want, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int err = WriteAllAt(out, buffer.data(), static_cast<std::size_t>(n),
                                   static_cast<std::uint64_t>(offset))) {
      return err;
    }
    offset += n;
    length -= n;
  }
  return 0;
}

}  // namespace

UniqueFd CreateTemporaryIn(int dir, const std::string& where, const std::string& prefix,
                           mode_t mode, std::string& name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0;; ++attempt) {
    name = prefix;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
      name += kLetters[pick(random)];
    UniqueFd fd(
        openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.Valid()) return fd;
    if (errno != EEXIST || attempt == 100)
      throw IoError::FromErrno(errno, std::string(where).append("/").append(name));
  }
}

int RenameIfFreeIn(int dir, const std::string& from, const std::string& to) {
  if (renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace flag: a hard link refuses a name that is taken too.
  if (linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0) return errno;
  unlinkat(dir, from.c_str(), 0);
  return 0;
}

int CopyFileData(int in, int out) {
  struct stat st;
  if (fstat(in, &st) != 0) return errno;
  const off_t size = st.st_size;
  bool use_kernel = kernel_copy.load();
  // Btrfs and XFS share the blocks: nothing is copied at all, holes and all.
  if (use_kernel && ioctl(out, FICLONE, in) == 0) return 0;
  std::vector<char> buffer;  // only for the read and write pieces
  off_t at = 0;
  while (at < size) {
    off_t data = lseek(in, at, SEEK_DATA);
    off_t hole = size;
    if (data < 0) {
      if (errno == ENXIO) break;  // nothing but a hole up to the end
      if (!Unsupported(errno)) return errno;
      data = at;  // a file system that does not tell: all of it is data
    } else {
      hole = lseek(in, data, SEEK_HOLE);
      if (hole < 0) hole = size;
    }
    hole = std::min(hole, size);
    if (data >= hole) break;
    if (const int err = CopyRange(in, out, data, hole - data, use_kernel, buffer)) return err;
    at = hole;
  }
  // A hole at the end, and the exact length.
  if (ftruncate(out, size) != 0) return errno;
  return 0;
}

void SetKernelCopyForTesting(bool on) {
  kernel_copy.store(on);
}

}  // namespace parlotine
