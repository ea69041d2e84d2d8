#pragma once
// A clock that stands still where a test puts it: 3 Mar 2004, 09:05, unless told otherwise.

#include <ctime>

#include "app/Clock.h"

namespace parlotine::testing {

inline constexpr std::time_t kMarch2004 = 1078304700;  // 3 Mar 2004, 09:05 local time in tests

class FixedClock : public Clock {
 public:
  FixedClock() = default;
  // A clock that reads the time from a variable of the test's, which may move on.
  explicit FixedClock(const std::time_t& follows) : follows_(&follows) {}
  std::time_t Now() const override { return follows_ != nullptr ? *follows_ : now; }

  std::time_t now = kMarch2004;

 private:
  const std::time_t* follows_ = nullptr;
};

}  // namespace parlotine::testing
