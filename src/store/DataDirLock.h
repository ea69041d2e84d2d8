#pragma once
// One Parlotine at a time over a data directory: a lock on a file in it, held for the whole run
// and released by the kernel however the program ends.

#include <sys/types.h>

#include <string>

#include "store/UniqueFd.h"

namespace parlotine {

inline constexpr const char* kDataDirLockName = ".parlotine.lock";

class DataDirLock {
 public:
  enum class State {
    kHeld,         // this process holds it
    kInUse,        // another process does
    kUnavailable,  // no lock can be taken there (a folder missing or read-only): nothing can be
                   // written there either
  };

  // Takes the lock of dir, or finds who holds it. Never blocks.
  static DataDirLock Take(const std::string& dir);

  State state() const { return state_; }
  // The process that holds the lock when it is in use; 0 when it cannot be told.
  pid_t holder() const { return holder_; }

 private:
  DataDirLock(State state, UniqueFd fd, pid_t holder)
      : state_(state), fd_(std::move(fd)), holder_(holder) {}

  State state_;
  UniqueFd fd_;
  pid_t holder_;
};

}  // namespace parlotine
