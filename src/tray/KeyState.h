#pragma once
// The state of one key, system-wide, in the meaning of GetAsyncKeyState.

#include <cstdint>
#include <string>

namespace parlotine {

// Virtual-key codes of the function keys.
inline constexpr int VK_F1 = 112;
inline constexpr int VK_F12 = 123;

class KeyState {
 public:
  static constexpr std::uint16_t kDownNow = 0x8000;
  static constexpr std::uint16_t kPressedSince = 0x0001;

  virtual ~KeyState() = default;
  // kDownNow while the key is down at the moment of the query; kPressedSince when it went down
  // (auto-repeat does not count) since the previous query for that key. 0 for a key it cannot
  // watch, and always 0 when it is not Available().
  virtual std::uint16_t GetAsyncKeyState(int virtualKey) = 0;
  virtual bool Available() const = 0;
  // Why the keys cannot be watched, as the end of a sentence with its full stop; empty when they
  // can.
  virtual std::string WhyUnavailable() const = 0;
};

}  // namespace parlotine
