#pragma once
// libpulse's main loop interface carried out by Qt's event loop on the window's thread.
//
// Why not pa_threaded_mainloop: every callback would then run on libpulse's own thread, and each
// of them would have to lock and hand its work over to the window's thread, where the program's
// state lives. Carried by Qt's loop, the callbacks run where that state is, between two events,
// and need no locks. A call that must wait for the server (connecting, a stream getting ready)
// runs libpulse's events alone, with a deadline, through RunUntil: nothing else of the program
// runs inside such a call, and it never waits longer than its deadline.
//
// The streams are the exception: a recording's sound comes all the time, and a play's stream asks
// for more all the time, so each runs on a loop of its own thread, straight to or from the file
// (PulseRecorder, PulsePlayer), which tells this side only when the stream's course changes.

#include <pulse/mainloop-api.h>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parlotine {

class PulseLoop : public QObject {
  Q_OBJECT

 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit PulseLoop(QObject* parent = nullptr);
  // Frees the events libpulse left behind; every context on the loop must be gone by then.
  ~PulseLoop() override;
  PulseLoop(const PulseLoop&) = delete;
  PulseLoop& operator=(const PulseLoop&) = delete;

  pa_mainloop_api* Api() { return &api_; }

  // Runs libpulse's events, and no other event of the program, until done() holds or the
  // deadline has passed. Returns done().
  bool RunUntil(const std::function<bool()>& done, TimePoint deadline);
  // Handles what has already arrived, without waiting.
  void RunPending();

  // libpulse's event types (pa_io_event and the others) are left for the loop to define.

 private:
  static pa_io_event* IoNew(pa_mainloop_api* api, int fd, pa_io_event_flags_t events,
                            pa_io_event_cb_t callback, void* userdata);
  static void IoEnable(pa_io_event* e, pa_io_event_flags_t events);
  static void IoFree(pa_io_event* e);
  static void IoSetDestroy(pa_io_event* e, pa_io_event_destroy_cb_t callback);
  static pa_time_event* TimeNew(pa_mainloop_api* api, const struct timeval* tv,
                                pa_time_event_cb_t callback, void* userdata);
  static void TimeRestart(pa_time_event* e, const struct timeval* tv);
  static void TimeFree(pa_time_event* e);
  static void TimeSetDestroy(pa_time_event* e, pa_time_event_destroy_cb_t callback);
  static pa_defer_event* DeferNew(pa_mainloop_api* api, pa_defer_event_cb_t callback,
                                  void* userdata);
  static void DeferEnable(pa_defer_event* e, int enable);
  static void DeferFree(pa_defer_event* e);
  static void DeferSetDestroy(pa_defer_event* e, pa_defer_event_destroy_cb_t callback);
  static void Quit(pa_mainloop_api*, int) {}

  static PulseLoop* Of(pa_mainloop_api* api) { return static_cast<PulseLoop*>(api->userdata); }

  void WatchIo(pa_io_event& io);
  // Calls an event's callback with what poll says of its descriptor now; nothing when nothing.
  void DispatchIo(pa_io_event& io, short revents);
  void DispatchIoNow(pa_io_event& io);
  void DispatchTimes();
  bool DispatchDefers();
  void ArmTimer();
  void ArmDefers();
  // One round: defers, then descriptors ready within the timeout, then timers that are due.
  void Iterate(std::chrono::milliseconds timeout);
  // Deletes the events freed meanwhile; only outside every dispatch, so that no callback still
  // runs on one of them.
  void Collect();

  pa_mainloop_api api_{};
  std::vector<std::unique_ptr<pa_io_event>> ios_;
  std::vector<std::unique_ptr<pa_time_event>> times_;
  std::vector<std::unique_ptr<pa_defer_event>> defers_;
  int depth_ = 0;  // dispatches under way
  bool freed_ = false;
  QTimer timer_;                    // the next time event that is due
  std::optional<TimePoint> armed_;  // when timer_ was last set to go off
  QTimer defer_timer_;  // deferred events, once per turn of the event loop while any is enabled
};

}  // namespace parlotine
