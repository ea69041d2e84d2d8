#include "store/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>

#include "store/IoError.h"

namespace parlotine {

namespace {

std::atomic<std::size_t> write_budget{SIZE_MAX};

// Writes at offset, or at the descriptor's own offset when there is none.
int WriteFully(int fd, const void* data, std::size_t size, std::optional<std::uint64_t> offset) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const std::size_t budget = write_budget.load();
    std::size_t chunk = size;
    std::size_t in_place = 0;  // bytes over the file's own, which take no room
    if (budget != SIZE_MAX) {
      struct stat st;
      const off_t at = offset ? static_cast<off_t>(*offset) : lseek(fd, 0, SEEK_CUR);
      if (at >= 0 && fstat(fd, &st) == 0 && at < st.st_size) {
        in_place = static_cast<std::size_t>(
            std::min<std::uint64_t>(size, static_cast<std::uint64_t>(st.st_size - at)));
      }
      chunk = in_place + std::min(budget, size - in_place);
      if (chunk == 0) return ENOSPC;
    }
    const ssize_t written =
        offset ? pwrite(fd, p, chunk, static_cast<off_t>(*offset)) : write(fd, p, chunk);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    const auto n = static_cast<std::size_t>(written);
    if (budget != SIZE_MAX && n > in_place) write_budget -= n - in_place;
    p += n;
    size -= n;
    if (offset) *offset += n;
  }
  return 0;
}

void WriteAllOrRaise(int fd, std::string_view bytes, const std::string& path) {
  if (const int err = WriteAll(fd, bytes.data(), bytes.size())) {
    throw IoError::FromErrno(err, path);
  }
}

// Creates a new file beside path that no one else uses. Its mode follows the umask like any new
// file's, which mkstemp's fixed 0600 would not.
int CreateTemporary(const std::string& path, std::string& temp) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string prefix = ParentDirectory(path) + "/." + BaseName(path) + ".";
  for (int attempt = 0;; ++attempt) {
    temp = prefix;
    for (int i = 0; i < 6; ++i)
      temp += kLetters[pick(random)];
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) throw IoError::FromErrno(errno, temp);
  }
}

}  // namespace

std::string BaseName(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/')
    trimmed.pop_back();
  std::size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// Makes the rename itself durable. Best effort: the new file is already in place, so a failure
// here must not be reported as if the write had not happened.
void SyncDirectory(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string ReadWholeFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw IoError::FromErrno(errno, path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      close(fd);
      throw IoError::FromErrno(err, path);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat st;
  bool replacing = stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  // A rename would replace a read-only file, which the user meant to keep as it is.
  if (replacing && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    throw IoError::FromErrno(errno, path);
  }
  std::string temp;
  int fd = CreateTemporary(path, temp);
  try {
    if (replacing) fchmod(fd, st.st_mode & 07777);  // keeps the old file's permissions
    WriteAllOrRaise(fd, bytes, temp);
    if (fsync(fd) != 0) throw IoError::FromErrno(errno, temp);
  } catch (...) {
    close(fd);
    unlink(temp.c_str());
    throw;
  }
  if (close(fd) != 0) {
    int err = errno;
    unlink(temp.c_str());
    throw IoError::FromErrno(err, temp);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    unlink(temp.c_str());
    throw IoError::FromErrno(err, path);
  }
  SyncDirectory(ParentDirectory(path));
}

bool DeleteFile(const std::string& path) {
  return unlink(path.c_str()) == 0;
}

std::string ParentDirectory(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/')
    trimmed.pop_back();
  std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  while (slash > 0 && trimmed[slash - 1] == '/')
    --slash;
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

void MakeDirectories(const std::string& path) {
  if (path.empty()) return;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) throw IoError::FromErrno(ENOTDIR, path);
    return;
  }
  std::string parent = ParentDirectory(path);
  if (parent != path) MakeDirectories(parent);
  if (mkdir(path.c_str(), 0777) != 0) {
    int err = errno;
    if (err == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    throw IoError::FromErrno(err, path);
  }
}

int WriteAll(int fd, const void* data, std::size_t size) {
  return WriteFully(fd, data, size, std::nullopt);
}

int WriteAllAt(int fd, const void* data, std::size_t size, std::uint64_t offset) {
  return WriteFully(fd, data, size, offset);
}

void SetWriteLimitForTesting(std::size_t bytes) {
  write_budget.store(bytes);
}

}  // namespace parlotine
