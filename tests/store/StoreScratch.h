#pragma once
// A scratch folder per test, with HOME and the XDG folders inside it, and file helpers.

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine::testing {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "parlotine-store.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::create_directory(dir_ + "/home");
    setenv("HOME", (dir_ + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
  }
  void TearDown() override {
    SetWriteLimitForTesting(SIZE_MAX);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The names in a folder of the scratch dir, hidden ones (temporaries) included.
  std::set<std::string> Names(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder))) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  std::string dir_;
};

// The message of the IoError that f raises, or "no error".
template <typename F>
std::string IoMessage(F f) {
  try {
    f();
  } catch (const IoError& error) {
    return error.what();
  }
  return "no error";
}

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
