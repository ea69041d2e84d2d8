#pragma once
// Makes a file or folder read-only for a test, also when the tests run as root.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace parlotine::testing {

// Makes a file or folder read-only for as long as it lives. Root ignores permission bits, so
// as root it sets the immutable attribute, or else bind-mounts the path read-only over itself.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::string path) : path_(std::move(path)) {
    if (geteuid() != 0) {
      struct stat st;
      if (stat(path_.c_str(), &st) != 0) return;
      mode_ = st.st_mode & 07777;
      held_ = chmod(path_.c_str(), mode_ & ~0222) == 0 ? kMode : kNone;
      return;
    }
    if (SetImmutable(true)) {
      held_ = kImmutable;
    } else if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      held_ = kMount;
      if (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        Release();
      }
    }
  }
  ~ReadOnlyPath() { Release(); }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool Held() const { return held_ != kNone; }

 private:
  enum Hold { kNone, kMode, kImmutable, kMount };

  bool SetImmutable(bool on) const {
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
  }
  void Release() {
    if (held_ == kMode) chmod(path_.c_str(), mode_);
    if (held_ == kImmutable) SetImmutable(false);
    if (held_ == kMount) umount2(path_.c_str(), MNT_DETACH);
    held_ = kNone;
  }

  std::string path_;
  mode_t mode_ = 0;
  Hold held_ = kNone;
};

}  // namespace parlotine::testing
