#pragma once
// The state of one function key, system-wide, whichever program is in front.

#include <string>

#include "store/FunctionKey.h"

namespace parlotine {

class KeySource {
 public:
  struct KeyState {
    bool down_now = false;       // down at the moment of the query
    bool pressed_since = false;  // went down (auto-repeat does not count) since the last query
    bool operator==(const KeyState&) const = default;
  };

  virtual ~KeySource() = default;
  // Nothing for no key, and always nothing when it is not Available().
  virtual KeyState Query(FunctionKey key) = 0;
  virtual bool Available() const = 0;
  // Why the keys cannot be watched, as the end of a sentence with its full stop; empty when they
  // can.
  virtual std::string WhyUnavailable() const = 0;
};

}  // namespace parlotine
