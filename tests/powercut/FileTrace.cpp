/*
 * Keeps one process-wide list of the file operations made under a chosen folder, filled by the C
 * hooks that the interposed libc calls run. An open whose path lies under the root puts its
 * descriptor in a set, and later writes, truncates, flushes and closes are recognised by that
 * number alone; calls that carry paths are tested against the root instead. StartFileTrace must
 * come first, as the hooks record nothing while the trace is off. The events stay readable after
 * StopFileTrace, until the next start clears them.
 */
#include "powercut/FileTrace.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <set>

#include "powercut/FileCallHooks.h"

namespace parlotine::testing {

namespace {

struct Trace {
  bool on = false;
  std::string root;
  std::set<int> fds;  // descriptors open on something under root
  std::vector<FileEvent> events;
};

// Built on first use, because an interposed call can come from another file's static initialiser,
// before a plain global here would be constructed.
Trace& TheTrace() {
  static Trace trace;
  return trace;
}

// path made absolute against the folder dirfd names, "." and ".." worked out; links are not
// followed, as none lie under a traced folder.
std::string Absolute(int dirfd, const char* path) {
  std::string full;
  if (path[0] == '/') {
    full = path;
  } else {
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD) {
      // An empty result can neither equal the root nor begin with it, so a folder that cannot be
      // worked out counts as outside.
      if (getcwd(base, sizeof base) == nullptr) return {};
    } else {
      const std::string link = "/proc/self/fd/" + std::to_string(dirfd);
      // readlink adds no terminating zero, so one byte of the buffer is held back for it.
      const ssize_t n = readlink(link.c_str(), base, sizeof base - 1);
      if (n < 0) return {};
      base[n] = '\0';
    }
    full = std::string(base) + "/" + path;
  }
  std::vector<std::string> parts;
  std::size_t at = 0;
  // Cuts the path at its slashes: "/r/a/../b" gives "", "r", "a", "..", "b", and ends as "/r/b".
  // Empty parts, from a leading, doubled or trailing slash, are skipped, and ".." at the top stays
  // at the top.
  while (at <= full.size()) {
    std::size_t slash = full.find('/', at);
    if (slash == std::string::npos) slash = full.size();
    const std::string part = full.substr(at, slash - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = slash + 1;
  }
  std::string normal;
  for (const std::string& part : parts)
    normal += "/" + part;
  return normal.empty() ? "/" : normal;
}

// The path relative to the traced folder; false when it lies outside.
bool Under(int dirfd, const char* path, std::string& relative) {
  const Trace& trace = TheTrace();
  if (path == nullptr) return false;
  const std::string full = Absolute(dirfd, path);
  if (full == trace.root) {
    relative.clear();
    return true;
  }
  // The slash is part of the comparison, so that with root /tmp/root the path /tmp/rootless/x does
  // not count as inside.
  if (full.compare(0, trace.root.size() + 1, trace.root + "/") != 0) return false;
  relative = full.substr(trace.root.size() + 1);
  return true;
}

// Tells whether a call that has only a descriptor belongs to the trace. Descriptors opened before
// the trace started are not in the set, so their writes go unseen.
bool Traced(int fd) {
  const Trace& trace = TheTrace();
  return trace.on && trace.fds.count(fd) != 0;
}

void Add(FileEvent event) {
  TheTrace().events.push_back(std::move(event));
}

void TwoPaths(FileEvent::Kind kind, int from_dir, const char* from, int to_dir, const char* to) {
  if (!TheTrace().on) return;
  FileEvent event{kind};
  const bool from_under = Under(from_dir, from, event.path);
  const bool to_under = Under(to_dir, to, event.to);
  if (!from_under && !to_under) return;
  // Moves in or out of the folder are no part of any scenario: the trace would be incomplete.
  if (!from_under || !to_under) event.path = event.to = "<outside>";
  Add(std::move(event));
}

}  // namespace

// Clears the descriptors too: a number left from an earlier trace may now belong to a file
// elsewhere.
void StartFileTrace(const std::string& root) {
  Trace& trace = TheTrace();
  trace.root = root;
  trace.fds.clear();
  trace.events.clear();
  trace.on = true;
}

void StopFileTrace() {
  TheTrace().on = false;
}

// A reference to the live list, so a caller that will start another trace must copy it first.
const std::vector<FileEvent>& TracedEvents() {
  return TheTrace().events;
}

std::string Describe(const FileEvent& event) {
  const std::string fd = " fd " + std::to_string(event.fd);
  switch (event.kind) {
    case FileEvent::Kind::kOpen:
      return std::string(event.create ? "create " : "open ") + event.path + fd;
    case FileEvent::Kind::kWrite:
      return "write" + fd + " " + std::to_string(event.data.size()) + " bytes at " +
             std::to_string(event.offset);
    case FileEvent::Kind::kTruncate:
      return "truncate" + fd + " to " + std::to_string(event.offset);
    case FileEvent::Kind::kSync:
      return "fsync" + fd;
    case FileEvent::Kind::kClose:
      return "close" + fd;
    case FileEvent::Kind::kRename:
      return "rename " + event.path + " " + event.to;
    case FileEvent::Kind::kLink:
      return "link " + event.path + " " + event.to;
    case FileEvent::Kind::kUnlink:
      return "unlink " + event.path;
    case FileEvent::Kind::kMkdir:
      return "mkdir " + event.path;
  }
  return "?";
}

}  // namespace parlotine::testing

using parlotine::testing::FileEvent;
using parlotine::testing::TheTrace;

extern "C" {

int parlotine_open_takes_mode(int flags) {
  // O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask is compared; a test for any
  // common bit would ask for a mode when a folder is merely opened.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

int parlotine_creat_flags() {
  return O_WRONLY | O_CREAT | O_EXCL;
}

long long parlotine_trace_position(int fd) {
  if (!parlotine::testing::Traced(fd)) return 0;
  // Moving by 0 from the current place reads the offset without changing it.
  return lseek(fd, 0, SEEK_CUR);
}

void parlotine_traced_open(int dirfd, const char* path, int flags, int fd) {
  auto& trace = TheTrace();
  if (!trace.on || fd < 0) return;
  FileEvent event{FileEvent::Kind::kOpen, fd};
  if (!parlotine::testing::Under(dirfd, path, event.path)) return;
  // Set when O_CREAT was asked for, whether or not the file was there already.
  event.create = (flags & O_CREAT) != 0;
  event.truncate = (flags & O_TRUNC) != 0;
  trace.fds.insert(fd);
  parlotine::testing::Add(std::move(event));
}

void parlotine_traced_write(int fd, const void* data, ssize_t written, long long offset) {
  if (written <= 0 || !parlotine::testing::Traced(fd)) return;
  FileEvent event{FileEvent::Kind::kWrite, fd};
  event.offset = static_cast<std::uint64_t>(offset);
  event.data.assign(static_cast<const char*>(data), static_cast<std::size_t>(written));
  parlotine::testing::Add(std::move(event));
}

void parlotine_traced_truncate(int fd, long long length) {
  if (!parlotine::testing::Traced(fd)) return;
  FileEvent event{FileEvent::Kind::kTruncate, fd};
  event.offset = static_cast<std::uint64_t>(length);
  parlotine::testing::Add(std::move(event));
}

void parlotine_traced_sync(int fd) {
  if (!parlotine::testing::Traced(fd)) return;
  parlotine::testing::Add(FileEvent{FileEvent::Kind::kSync, fd});
}

void parlotine_traced_close(int fd) {
  auto& trace = TheTrace();
  if (!parlotine::testing::Traced(fd)) return;
  // Forgets the number, or a file opened later outside the root under the same number would be
  // traced.
  trace.fds.erase(fd);
  parlotine::testing::Add(FileEvent{FileEvent::Kind::kClose, fd});
}

void parlotine_traced_rename(int from_dir, const char* from, int to_dir, const char* to) {
  parlotine::testing::TwoPaths(FileEvent::Kind::kRename, from_dir, from, to_dir, to);
}

void parlotine_traced_link(int from_dir, const char* from, int to_dir, const char* to) {
  parlotine::testing::TwoPaths(FileEvent::Kind::kLink, from_dir, from, to_dir, to);
}

void parlotine_traced_unlink(int dirfd, const char* path) {
  // There is no descriptor to look up here, so the switch is tested directly.
  if (!TheTrace().on) return;
  FileEvent event{FileEvent::Kind::kUnlink};
  if (parlotine::testing::Under(dirfd, path, event.path)) parlotine::testing::Add(std::move(event));
}

void parlotine_traced_mkdir(int dirfd, const char* path) {
  if (!TheTrace().on) return;
  FileEvent event{FileEvent::Kind::kMkdir};
  if (parlotine::testing::Under(dirfd, path, event.path)) parlotine::testing::Add(std::move(event));
}
}
