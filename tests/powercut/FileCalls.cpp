// The libc file calls of this executable, passed on to libc and told to the file trace: a
// program linked with this file has every create, write, flush, rename, link and unlink of its
// own seen by FileTrace without a change to the code that makes them. It includes no libc header
// that declares these calls, so that its definitions need not repeat their attributes.

#include <dlfcn.h>
#include <sys/types.h>

#include <cstdarg>

#include "powercut/FileCallHooks.h"

// The next definition of name after this executable's: libc's, or a sanitizer's in front of it.
// name is a function's name, which parentheses would not leave one.
#define PARLOTINE_NEXT(name)                                                              \
  ([] {                                                                                   \
    /* NOLINTNEXTLINE(bugprone-macro-parentheses) */                                      \
    static auto* const next = reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name)); \
    return next;                                                                          \
  }())

extern "C" {

// Takes the mode only when the flags call for one, since reading an argument the caller did not
// pass is undefined. A call such as open(path, O_RDONLY) therefore goes on with mode 0, which libc
// ignores there. The hook runs after libc because the trace needs the descriptor; a failed open
// hands it a negative one, which it drops.
int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (parlotine_open_takes_mode(flags)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const int fd = PARLOTINE_NEXT(open)(path, flags, mode);
  parlotine_traced_open(kParlotineAtCwd, path, flags, fd);
  return fd;
}

// Code built for large files may bind to this name instead of open, so it needs its own
// definition, or those files would be missing from the trace along with every write to them. The
// event it records is the same as that of open.
int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (parlotine_open_takes_mode(flags)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const int fd = PARLOTINE_NEXT(open64)(path, flags, mode);
  parlotine_traced_open(kParlotineAtCwd, path, flags, fd);
  return fd;
}

// The hook gets dirfd as well as path, because a relative path means nothing without its folder:
// "a" under a descriptor on root/data is recorded as data/a. An absolute path makes both libc and
// the trace ignore dirfd.
int openat(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (parlotine_open_takes_mode(flags)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const int fd = PARLOTINE_NEXT(openat)(dirfd, path, flags, mode);
  parlotine_traced_open(dirfd, path, flags, fd);
  return fd;
}

// The large-file name of openat, with the same rule for the mode and the same event.
int openat64(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (parlotine_open_takes_mode(flags)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const int fd = PARLOTINE_NEXT(openat64)(dirfd, path, flags, mode);
  parlotine_traced_open(dirfd, path, flags, fd);
  return fd;
}

int creat(const char* path, mode_t mode) {
  const int fd = PARLOTINE_NEXT(creat)(path, mode);
  parlotine_traced_open(kParlotineAtCwd, path, parlotine_creat_flags(), fd);
  return fd;
}

// Told to the trace after libc has filled in the pattern, so the event holds the name really made
// and not the XXXXXX. The extra flags stay out of the event, which keeps only whether the open
// creates or truncates.
int mkostemps(char* pattern, int suffix_length, int flags) {
  const int fd = PARLOTINE_NEXT(mkostemps)(pattern, suffix_length, flags);
  parlotine_traced_open(kParlotineAtCwd, pattern, parlotine_creat_flags(), fd);
  return fd;
}

int mkostemp(char* pattern, int flags) {
  const int fd = PARLOTINE_NEXT(mkostemp)(pattern, flags);
  parlotine_traced_open(kParlotineAtCwd, pattern, parlotine_creat_flags(), fd);
  return fd;
}

int mkstemps(char* pattern, int suffix_length) {
  const int fd = PARLOTINE_NEXT(mkstemps)(pattern, suffix_length);
  parlotine_traced_open(kParlotineAtCwd, pattern, parlotine_creat_flags(), fd);
  return fd;
}

// As with the other temporary-file calls, path and descriptor must both be recorded here: a later
// rename is replayed by this name, and later writes by this number.
int mkstemp(char* pattern) {
  const int fd = PARLOTINE_NEXT(mkstemp)(pattern);
  parlotine_traced_open(kParlotineAtCwd, pattern, parlotine_creat_flags(), fd);
  return fd;
}

ssize_t write(int fd, const void* data, size_t size) {
  // Must come before the write, which moves the offset. With the offset at 10, a write of 4 bytes
  // is recorded at 10; asked afterwards, it would be recorded at 14.
  const long long at = parlotine_trace_position(fd);
  const ssize_t written = PARLOTINE_NEXT(write)(fd, data, size);
  // Passes the count libc returned, not the size asked for, so a short write records only the
  // bytes that were stored and a failed one records nothing.
  parlotine_traced_write(fd, data, written, at);
  return written;
}

// The place is given by the caller and the descriptor's own offset does not move, so there is no
// position to read first.
ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  const ssize_t written = PARLOTINE_NEXT(pwrite)(fd, data, size, offset);
  parlotine_traced_write(fd, data, written, offset);
  return written;
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  const ssize_t written = PARLOTINE_NEXT(pwrite64)(fd, data, size, offset);
  parlotine_traced_write(fd, data, written, offset);
  return written;
}

// Recorded only on success, as replaying a truncate that failed would cut bytes the file still
// has. The new length travels in the event's offset.
int ftruncate(int fd, off_t length) {
  const int result = PARLOTINE_NEXT(ftruncate)(fd, length);
  if (result == 0) parlotine_traced_truncate(fd, length);
  return result;
}

int ftruncate64(int fd, off_t length) {
  const int result = PARLOTINE_NEXT(ftruncate64)(fd, length);
  if (result == 0) parlotine_traced_truncate(fd, length);
  return result;
}

// A failed flush is left out: recorded, it would have the replay treat bytes as flushed that libc
// never confirmed, and a cut would then keep too much.
int fsync(int fd) {
  const int result = PARLOTINE_NEXT(fsync)(fd);
  if (result == 0) parlotine_traced_sync(fd);
  return result;
}

// Recorded as the same kind of event as fsync, so the replay cannot tell the two apart.
int fdatasync(int fd) {
  const int result = PARLOTINE_NEXT(fdatasync)(fd);
  if (result == 0) parlotine_traced_sync(fd);
  return result;
}

// The one call told to the trace before libc makes it. Once closed, the number can be given out
// again at once, to another thread for instance, and a late hook would then forget the new file's
// descriptor instead of this one.
int close(int fd) {
  parlotine_traced_close(fd);
  return PARLOTINE_NEXT(close)(fd);
}

// By the time the hook runs the old name is gone, which does no harm: the trace works paths out
// from their text and does not look the file up.
int rename(const char* from, const char* to) {
  const int result = PARLOTINE_NEXT(rename)(from, to);
  if (result == 0) parlotine_traced_rename(kParlotineAtCwd, from, kParlotineAtCwd, to);
  return result;
}

// Each path is resolved against its own folder descriptor, so the two may lie in different
// folders.
int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  const int result = PARLOTINE_NEXT(renameat)(from_dir, from, to_dir, to);
  if (result == 0) parlotine_traced_rename(from_dir, from, to_dir, to);
  return result;
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
  const int result = PARLOTINE_NEXT(renameat2)(from_dir, from, to_dir, to, flags);
  if (result == 0) parlotine_traced_rename(from_dir, from, to_dir, to);
  return result;
}

// Afterwards both names stand for one file, so this needs an event of its own and cannot be
// recorded as a create.
int link(const char* from, const char* to) {
  const int result = PARLOTINE_NEXT(link)(from, to);
  if (result == 0) parlotine_traced_link(kParlotineAtCwd, from, kParlotineAtCwd, to);
  return result;
}

int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  const int result = PARLOTINE_NEXT(linkat)(from_dir, from, to_dir, to, flags);
  if (result == 0) parlotine_traced_link(from_dir, from, to_dir, to);
  return result;
}

int unlink(const char* path) {
  const int result = PARLOTINE_NEXT(unlink)(path);
  if (result == 0) parlotine_traced_unlink(kParlotineAtCwd, path);
  return result;
}

// The flags are not passed on: removing a file and removing a folder (AT_REMOVEDIR) give the same
// kind of event, told apart only by what the path names.
int unlinkat(int dirfd, const char* path, int flags) {
  const int result = PARLOTINE_NEXT(unlinkat)(dirfd, path, flags);
  if (result == 0) parlotine_traced_unlink(dirfd, path);
  return result;
}

// Shares the unlink event, as unlinkat does for folders.
int rmdir(const char* path) {
  const int result = PARLOTINE_NEXT(rmdir)(path);
  if (result == 0) parlotine_traced_unlink(kParlotineAtCwd, path);
  return result;
}

// The mode is not recorded, since the trace keeps names and bytes but no permissions.
int mkdir(const char* path, mode_t mode) {
  const int result = PARLOTINE_NEXT(mkdir)(path, mode);
  if (result == 0) parlotine_traced_mkdir(kParlotineAtCwd, path);
  return result;
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
  const int result = PARLOTINE_NEXT(mkdirat)(dirfd, path, mode);
  if (result == 0) parlotine_traced_mkdir(dirfd, path);
  return result;
}

}  // extern "C"
