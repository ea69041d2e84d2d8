#pragma once
// The local clock, settable in tests, and the date stamp of a recording.

#include <ctime>
#include <string>

namespace parlotine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() const = 0;
};

class SystemClock : public Clock {
 public:
  std::time_t Now() const override { return std::time(nullptr); }
};

// "hh:nn - d mmm yyyy" in local time, with the locale's abbreviated month name.
std::string DateStamp(std::time_t when);
// "yyyy-mm-dd hh.nn.ss" in local time: a moment in the name of a file kept for the user.
std::string FileNameStamp(std::time_t when);

}  // namespace parlotine
