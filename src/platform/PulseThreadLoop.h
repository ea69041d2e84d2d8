#pragma once
// What the streams on a libpulse loop of their own thread (PulseRecorder, PulsePlayer) share:
// the loop's lock, held for a scope, and times on libpulse's clock.

#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace parlotine {

// A time on the steady clock as libpulse's real-time clock counts it: both are the monotonic
// clock.
inline pa_usec_t RtTime(std::chrono::steady_clock::time_point at) {
  const auto ahead =
      std::chrono::duration_cast<std::chrono::microseconds>(at - std::chrono::steady_clock::now());
  return pa_rtclock_now() + static_cast<pa_usec_t>(std::max<std::int64_t>(ahead.count(), 0));
}

// Holds the loop's lock for as long as it lives; nothing when there is no loop.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
    if (loop_) pa_threaded_mainloop_lock(loop_);
  }
  ~LoopLock() {
    if (loop_) pa_threaded_mainloop_unlock(loop_);
  }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

}  // namespace parlotine
