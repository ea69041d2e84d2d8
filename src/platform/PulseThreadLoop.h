#pragma once
// What the streams on a libpulse loop of their own thread (PulseRecorder, PulsePlayer) share:
// the loop's lock, held for a scope, times on libpulse's clock, and waits with a deadline.

#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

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

// A wait, under the loop's lock, for what the loop's thread brings about, given up at a deadline
// that a timer of the loop marks: the thread wakes the waiter then, as it does for every change.
class LoopDeadline {
 public:
  // Sets the deadline on the context's loop; the event is the caller's to free.
  pa_time_event* Arm(pa_threaded_mainloop* loop, pa_context* context,
                     std::chrono::steady_clock::time_point at) {
    loop_ = loop;
    passed_ = false;
    return pa_context_rttime_new(context, RtTime(at), OnPassed, this);
  }
  // Waits until done holds or the deadline passes; whether done holds.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point at) {
    while (!done() && !passed_ && std::chrono::steady_clock::now() < at)
      pa_threaded_mainloop_wait(loop_);
    return done();
  }

 private:
  static void OnPassed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata) {
    auto* deadline = static_cast<LoopDeadline*>(userdata);
    deadline->passed_ = true;
    pa_threaded_mainloop_signal(deadline->loop_, 0);
  }

  pa_threaded_mainloop* loop_ = nullptr;
  bool passed_ = false;
};

}  // namespace parlotine
