#include "store/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "store/IoError.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

std::atomic<std::size_t> write_budget{SIZE_MAX};
// The files the budget stands for: all when empty, else those whose name holds this text (a
// temporary's name holds its file's). Set by tests only, before the writes they look at.
std::string budget_files;

// Whether the budget counts for what the descriptor writes into.
bool Budgeted(int fd) {
  if (budget_files.empty()) return true;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return true;
  const std::string name = BaseName(std::string(target, static_cast<std::size_t>(n)));
  return name.find(budget_files) != std::string::npos;
}

// Writes at offset, or at the descriptor's own offset when there is none.
int WriteFully(int fd, const void* data, std::size_t size, std::optional<std::uint64_t> offset) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const std::size_t budget =
        write_budget.load() == SIZE_MAX || !Budgeted(fd) ? SIZE_MAX : write_budget.load();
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

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTemporaryLetters = 6;

// Creates a new file beside path that no one else uses. Its mode follows the umask like any new
// file's, which mkstemp's fixed 0600 would not.
int CreateTemporary(const std::string& path, std::string& temp) {
  std::random_device random;
  // The range includes both ends and sizeof counts the closing NUL: 63 - 2 = 61 is the index of
  // the last of the 62 characters.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string prefix = ParentDirectory(path) + "/." + BaseName(path) + ".";
  for (int attempt = 0;; ++attempt) {
    temp = prefix;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
      temp += kLetters[pick(random)];
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // O_EXCL fails with EEXIST on any entry of that name, even a link, and a new name is drawn.
    // After 101 taken names, or at once on another error, it gives up.
    if (errno != EEXIST || attempt == 100) throw IoError::FromErrno(errno, temp);
  }
}

}  // namespace

std::string BaseName(const std::string& path) {
  std::string trimmed = path;
  // The size test keeps "/" whole. "/data/" gives "data", and "/" gives an empty name.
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

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasEntry(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsFileItself(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string EntryKind(mode_t mode) {
  if (S_ISDIR(mode)) return PARLOTINE_TR("Files", "a folder");
  if (S_ISFIFO(mode)) return PARLOTINE_TR("Files", "a named pipe");
  if (S_ISSOCK(mode)) return PARLOTINE_TR("Files", "a socket");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return PARLOTINE_TR("Files", "a device");
  if (S_ISLNK(mode)) return PARLOTINE_TR("Files", "a symbolic link");
  return PARLOTINE_TR("Files", "no plain file");
}

IoError NotAFile(const std::string& path, mode_t mode) {
  return IoError(FillIn(PARLOTINE_TR("Files", "\"%1\" is %2, not a file: Parlotine cannot use it."),
                        {path, EntryKind(mode)}),
                 EINVAL);
}

std::string LinkTarget(const std::string& path) {
  std::string at = path;
  // As many links as the kernel itself follows; a loop is left for the write to report.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    char target[PATH_MAX];
    const ssize_t n = readlink(at.c_str(), target, sizeof target);
    // readlink cuts a long target without an error, so a full buffer may hold only part of it; the
    // link's own path is returned instead.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return at;
    std::string next(target, static_cast<std::size_t>(n));
    // A relative target counts from the link's folder: "/data/a" leading to "b/c" becomes
    // "/data/b/c".
    at = next.front() == '/' ? std::move(next) : ParentDirectory(at).append("/").append(next);
  }
  return at;
}

UniqueFd OpenFile(const std::string& path, int flags) {
  UniqueFd fd(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    // Saved first, because the lstat and stat calls below can overwrite errno.
    const int err = errno;
    struct stat st;
    // O_NOFOLLOW met a link.
    if (err == ELOOP && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      throw NotAFile(path, st.st_mode);
    }
    // A socket cannot be opened at all.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
      throw NotAFile(path, st.st_mode);
    }
    throw IoError::FromErrno(err, path);
  }
  // Asked of the descriptor, not the path, so the answer holds for the file actually opened even
  // if the name has changed hands since.
  struct stat st;
  if (fstat(fd.Get(), &st) != 0) throw IoError::FromErrno(errno, path);
  if (S_ISDIR(st.st_mode)) throw IoError::FromErrno(EISDIR, path);
  if (!S_ISREG(st.st_mode)) throw NotAFile(path, st.st_mode);
  return fd;
}

std::string ReadWholeFile(const std::string& path) {
  const UniqueFd fd = OpenFile(path, O_RDONLY);
  // Straight into the string, sized by the file: one read for what is there, and one more that
  // finds its end (a file that grew meanwhile is read on to its new end).
  struct stat st;
  const std::size_t size =
      fstat(fd.Get(), &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  std::string bytes(std::max<std::size_t>(size + 1, 4096), '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = read(fd.Get(), bytes.data() + have, bytes.size() - have);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError::FromErrno(errno, path);
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTemporaryLetters ||
      name.compare(0, prefix.size(), prefix) != 0)
    return false;
  // The length is already known to fit, so only the six trailing characters are left to check:
  // ".index.aB3xYz" passes for the prefix ".index.", ".index.aB3-Yz" does not.
  return name.find_first_not_of(kLetters, prefix.size()) == std::string::npos;
}

void WriteFileAtomically(const std::string& name, std::string_view bytes) {
  // A link stays a link: the file it leads to is the one written.
  const std::string path = LinkTarget(name);
  struct stat st;
  bool replacing = stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  // A named pipe or a device is someone's, and no place for a file of ours.
  if (replacing && !S_ISREG(st.st_mode)) throw NotAFile(name, st.st_mode);
  // A rename would replace a read-only file, which the user meant to keep as it is.
  if (replacing && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    throw IoError::FromErrno(errno, path);
  }
  // The temporary's failures are told under the file's own name: the one the user knows.
  std::string temp;
  int fd = -1;
  try {
    fd = CreateTemporary(path, temp);
  } catch (const IoError& failure) {
    throw IoError::FromErrno(failure.Code(), path);
  }
  try {
    if (replacing) fchmod(fd, st.st_mode & 07777);  // keeps the old file's permissions
    WriteAllOrRaise(fd, bytes, temp);
    if (fsync(fd) != 0) throw IoError::FromErrno(errno, temp);
  } catch (const IoError& failure) {
    close(fd);
    unlink(temp.c_str());
    throw IoError::FromErrno(failure.Code(), path);
  } catch (...) {
    close(fd);
    unlink(temp.c_str());
    throw;
  }
  if (close(fd) != 0) {
    int err = errno;
    unlink(temp.c_str());
    throw IoError::FromErrno(err, path);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    unlink(temp.c_str());
    throw IoError::FromErrno(err, path);
  }
  SyncDirectory(ParentDirectory(path));
}

std::string ParentDirectory(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/')
    trimmed.pop_back();
  std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  // Doubled slashes go too: "/data//memo3.wav" gives "/data". For "/memo3.wav" the slash is at 0,
  // and the root is returned.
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
  // The user's own, as the XDG base directories are: memos are a person's spoken notes.
  if (mkdir(path.c_str(), 0700) != 0) {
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

void SetWriteLimitForTesting(std::size_t bytes, std::string only_into) {
  budget_files = std::move(only_into);
  write_budget.store(bytes);
}

}  // namespace parlotine
