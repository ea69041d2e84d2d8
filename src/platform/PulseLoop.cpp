#include "platform/PulseLoop.h"

#include <poll.h>
#include <sys/time.h>
#include <time.h>

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

using parlotine::PulseLoop;

// IoNew fills the members up to userdata by position, so their order matters. A dead event is one
// libpulse has freed; it stays in its list, without being dispatched, until Collect removes it.
struct pa_io_event {
  PulseLoop* loop;
  int fd;
  pa_io_event_flags_t events;
  pa_io_event_cb_t callback;
  void* userdata;
  pa_io_event_destroy_cb_t destroy = nullptr;
  bool dead = false;
  std::unique_ptr<QSocketNotifier> read = nullptr;
  std::unique_ptr<QSocketNotifier> write = nullptr;
};

struct pa_time_event {
  PulseLoop* loop;
  bool enabled;
  PulseLoop::TimePoint due;
  // The time as libpulse gave it, kept beside due because the callback is handed it back.
  timeval tv;
  pa_time_event_cb_t callback;
  void* userdata;
  pa_time_event_destroy_cb_t destroy = nullptr;
  bool dead = false;
};

struct pa_defer_event {
  PulseLoop* loop;
  bool enabled;
  pa_defer_event_cb_t callback;
  void* userdata;
  pa_defer_event_destroy_cb_t destroy = nullptr;
  bool dead = false;
};

namespace parlotine {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// libpulse's own loop marks a time on the monotonic clock by this bit of tv_usec; a foreign loop
// is given wall-clock times, but one so marked is read as it is meant.
constexpr std::int64_t kMonotonicFlag = std::int64_t{1} << 30;

PulseLoop::TimePoint DueOf(const timeval& tv) {
  std::int64_t usec = tv.tv_usec;
  timespec now{};
  if (usec & kMonotonicFlag) {
    usec &= ~kMonotonicFlag;
    clock_gettime(CLOCK_MONOTONIC, &now);
  } else {
    clock_gettime(CLOCK_REALTIME, &now);
  }
  // The distance from now on the caller's clock is carried over to the steady clock. With tv at
  // 100 s 250000 us and now at 99 s 750000 us it is 1000000 + 250000 - 750000 = 500000 us; a time
  // already past gives a negative distance.
  const std::int64_t from_now =
      (static_cast<std::int64_t>(tv.tv_sec) - now.tv_sec) * 1000000 + usec - now.tv_nsec / 1000;
  return Clock::now() + std::chrono::microseconds(from_now);
}

// Rounds up, 1.2 ms to 2 ms: rounded down, a wait would end before the event is due and be started
// again for nothing. A time already past gives zero.
std::chrono::milliseconds CeilMs(Clock::duration d) {
  if (d <= Clock::duration::zero()) return 0ms;
  return std::chrono::ceil<std::chrono::milliseconds>(d);
}

short PollEvents(pa_io_event_flags_t events) {
  short p = 0;
  if (events & PA_IO_EVENT_INPUT) p |= POLLIN;
  if (events & PA_IO_EVENT_OUTPUT) p |= POLLOUT;
  return p;
}

pa_io_event_flags_t IoFlags(short revents) {
  int flags = PA_IO_EVENT_NULL;
  if (revents & POLLIN) flags |= PA_IO_EVENT_INPUT;
  if (revents & POLLOUT) flags |= PA_IO_EVENT_OUTPUT;
  if (revents & POLLHUP) flags |= PA_IO_EVENT_HANGUP;
  if (revents & (POLLERR | POLLNVAL)) flags |= PA_IO_EVENT_ERROR;
  return static_cast<pa_io_event_flags_t>(flags);
}

// The notifier may be the one whose signal is being delivered: Qt deletes it after that.
void Retire(pa_io_event& io) {
  for (QSocketNotifier* notifier : {io.read.release(), io.write.release()}) {
    if (notifier) notifier->deleteLater();
  }
}
// These hold no Qt objects; the empty overloads let the generic sweep in Collect treat the three
// kinds alike.
void Retire(pa_time_event&) {}
void Retire(pa_defer_event&) {}

int PollRetrying(pollfd* fds, nfds_t count, int timeout_ms) {
  int r;
  do {
    // A signal that interrupts the wait is not an error of the descriptors.
    r = ::poll(fds, count, timeout_ms);
  } while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

PulseLoop::PulseLoop(QObject* parent) : QObject(parent) {
  // In the order of pa_mainloop_api's fields.
  api_ = {
      this,     IoNew,          IoEnable, IoFree,      IoSetDestroy, TimeNew,         TimeRestart,
      TimeFree, TimeSetDestroy, DeferNew, DeferEnable, DeferFree,    DeferSetDestroy, Quit};

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    ++depth_;
    DispatchTimes();
    --depth_;
    Collect();
    ArmTimer();
    ArmDefers();
  });
  defer_timer_.setSingleShot(true);
  connect(&defer_timer_, &QTimer::timeout, this, [this] {
    ++depth_;
    DispatchDefers();
    --depth_;
    Collect();
    ArmTimer();
    ArmDefers();
  });
}

PulseLoop::~PulseLoop() {
  timer_.stop();
  defer_timer_.stop();
}

pa_io_event* PulseLoop::IoNew(pa_mainloop_api* api, int fd, pa_io_event_flags_t events,
                              pa_io_event_cb_t callback, void* userdata) {
  PulseLoop* loop = Of(api);
  // Each event is allocated by itself because libpulse keeps its address, which must hold when the
  // vector grows.
  loop->ios_.push_back(
      std::unique_ptr<pa_io_event>(new pa_io_event{loop, fd, events, callback, userdata}));
  pa_io_event* io = loop->ios_.back().get();
  loop->WatchIo(*io);
  return io;
}

void PulseLoop::IoEnable(pa_io_event* e, pa_io_event_flags_t events) {
  e->events = events;
  e->loop->WatchIo(*e);
}

void PulseLoop::IoFree(pa_io_event* e) {
  // Copied out first, as e may be deleted by the time the loop is used again.
  PulseLoop* loop = e->loop;
  e->dead = true;
  // With dead set this switches both notifiers off, so the descriptor is no longer watched even if
  // the deletion has to wait.
  loop->WatchIo(*e);
  loop->freed_ = true;
  loop->Collect();  // which may delete e
}

void PulseLoop::IoSetDestroy(pa_io_event* e, pa_io_event_destroy_cb_t callback) {
  e->destroy = callback;
}

pa_time_event* PulseLoop::TimeNew(pa_mainloop_api* api, const struct timeval* tv,
                                  pa_time_event_cb_t callback, void* userdata) {
  PulseLoop* loop = Of(api);
  // Without a time the event exists but is disabled, and its due is not looked at until
  // TimeRestart sets one.
  loop->times_.push_back(std::unique_ptr<pa_time_event>(
      new pa_time_event{loop, tv != nullptr, tv ? DueOf(*tv) : TimePoint{}, tv ? *tv : timeval{},
                        callback, userdata}));
  pa_time_event* time = loop->times_.back().get();
  loop->ArmTimer();
  return time;
}

void PulseLoop::TimeRestart(pa_time_event* e, const struct timeval* tv) {
  e->enabled = tv != nullptr;
  if (tv) {
    e->tv = *tv;
    e->due = DueOf(*tv);
  }
  e->loop->ArmTimer();
}

void PulseLoop::TimeFree(pa_time_event* e) {
  PulseLoop* loop = e->loop;
  e->dead = true;
  e->enabled = false;
  loop->freed_ = true;
  loop->Collect();  // which may delete e
  loop->ArmTimer();
}

void PulseLoop::TimeSetDestroy(pa_time_event* e, pa_time_event_destroy_cb_t callback) {
  e->destroy = callback;
}

pa_defer_event* PulseLoop::DeferNew(pa_mainloop_api* api, pa_defer_event_cb_t callback,
                                    void* userdata) {
  PulseLoop* loop = Of(api);
  loop->defers_.push_back(
      std::unique_ptr<pa_defer_event>(new pa_defer_event{loop, true, callback, userdata}));
  pa_defer_event* defer = loop->defers_.back().get();
  loop->ArmDefers();
  return defer;
}

void PulseLoop::DeferEnable(pa_defer_event* e, int enable) {
  e->enabled = enable != 0;
  e->loop->ArmDefers();
}

void PulseLoop::DeferFree(pa_defer_event* e) {
  PulseLoop* loop = e->loop;
  e->dead = true;
  e->enabled = false;
  loop->freed_ = true;
  loop->Collect();  // which may delete e
  loop->ArmDefers();
}

void PulseLoop::DeferSetDestroy(pa_defer_event* e, pa_defer_event_destroy_cb_t callback) {
  e->destroy = callback;
}

void PulseLoop::WatchIo(pa_io_event& io) {
  const auto watch = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type,
                         bool wanted) {
    if (wanted && !notifier) {
      // A child, so that one still waiting for deleteLater goes with the loop.
      notifier = std::make_unique<QSocketNotifier>(io.fd, type, this);
      // The reference to io stays valid because events are held by pointer, and the notifiers are
      // retired together with their event.
      connect(notifier.get(), &QSocketNotifier::activated, this,
              [this, &io] { DispatchIoNow(io); });
    }
    // A notifier once made is kept and only switched on and off, as libpulse may toggle writing
    // often.
    if (notifier) notifier->setEnabled(wanted);
  };
  // A hangup or an error wakes either notifier; poll then tells which it was.
  watch(io.read, QSocketNotifier::Read, !io.dead && (io.events & PA_IO_EVENT_INPUT));
  watch(io.write, QSocketNotifier::Write, !io.dead && (io.events & PA_IO_EVENT_OUTPUT));
}

void PulseLoop::DispatchIo(pa_io_event& io, short revents) {
  if (io.dead) return;
  // Hangup and error are passed on even when not asked for. Readiness is checked against the
  // present wish: if an earlier callback in this round turned writing off, a polled POLLOUT is
  // dropped here.
  const int wanted = io.events | PA_IO_EVENT_HANGUP | PA_IO_EVENT_ERROR;
  const auto flags = static_cast<pa_io_event_flags_t>(IoFlags(revents) & wanted);
  if (flags == PA_IO_EVENT_NULL) return;
  ++depth_;
  io.callback(&api_, &io, io.fd, flags, io.userdata);
  --depth_;
}

void PulseLoop::DispatchIoNow(pa_io_event& io) {
  // The notifier may be behind: RunUntil can have taken what woke it already.
  pollfd p{io.fd, PollEvents(io.events), 0};
  if (!io.dead && PollRetrying(&p, 1, 0) > 0) DispatchIo(io, p.revents);
  // What a read enables (libpulse hands a packet on through a deferred event) runs now, not a
  // turn of the event loop later: on a busy stream that turn cost as much as all the rest. A few
  // rounds at most, so that a defer that stays enabled still lets the window's events through.
  ++depth_;
  // Stops at the first round in which nothing ran: a defer that disables itself is run in round 0,
  // and round 1 finds nothing and ends the loop.
  for (int round = 0; round < 4 && DispatchDefers(); ++round) {
  }
  --depth_;
  Collect();
  ArmTimer();
  ArmDefers();
}

void PulseLoop::DispatchTimes() {
  // Taken once for the whole pass, so an event that its callback restarts for a later moment waits
  // for the next pass.
  const TimePoint now = Clock::now();
  // By index: a callback may add events, which moves the vector but not the events.
  for (std::size_t i = 0; i < times_.size(); ++i) {
    pa_time_event* t = times_[i].get();
    if (t->dead || !t->enabled || t->due > now) continue;
    // A time event fires once per setting. It is disabled before the callback so that a
    // TimeRestart from inside it holds, and tv is copied because such a restart overwrites it.
    t->enabled = false;
    const timeval tv = t->tv;
    ++depth_;
    t->callback(&api_, t, &tv, t->userdata);
    --depth_;
  }
}

// Unlike a time event, a deferred one stays enabled after its callback until libpulse disables it.
// The result says whether anything ran, which DispatchDefers' callers use to decide on another
// round or on not waiting.
bool PulseLoop::DispatchDefers() {
  bool ran = false;
  for (std::size_t i = 0; i < defers_.size(); ++i) {
    pa_defer_event* d = defers_[i].get();
    if (d->dead || !d->enabled) continue;
    ran = true;
    ++depth_;
    d->callback(&api_, d, d->userdata);
    --depth_;
  }
  return ran;
}

void PulseLoop::ArmTimer() {
  std::optional<TimePoint> next;
  for (const auto& t : times_) {
    if (!t->dead && t->enabled && (!next || t->due < *next)) next = t->due;
  }
  // Restarting a Qt timer costs more than all else on a busy stream: only when the time changes.
  if (next == armed_ && (!next || timer_.isActive())) return;
  armed_ = next;
  if (!next) {
    timer_.stop();
    return;
  }
  timer_.start(CeilMs(*next - Clock::now()));
}

void PulseLoop::ArmDefers() {
  const bool any = std::any_of(defers_.begin(), defers_.end(),
                               [](const auto& d) { return !d->dead && d->enabled; });
  if (!any) {
    defer_timer_.stop();
  } else if (!defer_timer_.isActive()) {
    defer_timer_.start(0);
  }
}

void PulseLoop::Iterate(std::chrono::milliseconds timeout) {
  ++depth_;
  // A deferred callback may have made more work ready, so this round only looks at the descriptors
  // and does not sleep.
  if (DispatchDefers()) timeout = 0ms;
  const TimePoint now = Clock::now();
  for (const auto& t : times_) {
    // The wait ends when the first time event is due: with 50 ms allowed and an event due in 12.3
    // ms, poll waits 13 ms at most.
    if (!t->dead && t->enabled) timeout = std::min(timeout, CeilMs(t->due - now));
  }
  std::vector<pollfd> fds;
  std::vector<pa_io_event*> events;
  for (const auto& io : ios_) {
    if (io->dead || PollEvents(io->events) == 0) continue;
    fds.push_back(pollfd{io->fd, PollEvents(io->events), 0});
    // These plain pointers survive the callbacks below, because depth_ is above zero and an event
    // freed meanwhile is only marked dead, which DispatchIo checks.
    events.push_back(io.get());
  }
  if (PollRetrying(fds.data(), fds.size(), static_cast<int>(timeout.count())) > 0) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents != 0) DispatchIo(*events[i], fds[i].revents);
    }
  }
  DispatchTimes();
  --depth_;
  Collect();
}

bool PulseLoop::RunUntil(const std::function<bool()>& done, TimePoint deadline) {
  while (!done()) {
    const TimePoint now = Clock::now();
    if (now >= deadline) break;
    Iterate(CeilMs(deadline - now));
  }
  // The rounds above bypassed Qt's timers and may have used up or changed what they were set for,
  // so both are brought up to date before the event loop takes over again.
  ArmTimer();
  ArmDefers();
  return done();
}

void PulseLoop::RunPending() {
  Iterate(0ms);
  ArmTimer();
  ArmDefers();
}

void PulseLoop::Collect() {
  if (depth_ > 0) return;
  // A destroy callback may free further events: sweep until none is left.
  ++depth_;
  while (freed_) {
    freed_ = false;
    const auto sweep = [this](auto& events) {
      for (std::size_t i = 0; i < events.size();) {
        if (!events[i]->dead) {
          ++i;
          continue;
        }
        // Taken out of the list before its destroy callback runs, which may itself change the
        // list. The index stays, as the next event has moved into this place.
        auto event = std::move(events[i]);
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        if (event->destroy) event->destroy(&api_, event.get(), event->userdata);
        Retire(*event);
      }
    };
    sweep(ios_);
    sweep(times_);
    sweep(defers_);
  }
  --depth_;
}

}  // namespace parlotine
