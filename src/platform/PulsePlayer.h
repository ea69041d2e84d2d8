#pragma once
// A playback stream on a libpulse loop of its own thread, reading the memo from its file itself.
//
// The server asks for more sound every few tens of milliseconds for as long as a play runs:
// carried by the window's event loop, each request would wake the window's thread and pass
// through Qt's event dispatch. Here the loop's thread answers each request straight from the file
// (read where the play has got to, so that memory stays flat) and keeps what the window shows,
// the place played to, in an atomic that the window reads on its own tick. The window's thread
// hears of the player only when something changes the play's course: the last sample has been
// played (drained), the server went away, the stream lost its sink, a read failed, or the stream
// stopped or started asking for sound (a stall); then the wake-up it was given is called, from
// the loop's thread.
//
// The loop, its thread and its connection are made at the first play and kept for the next ones,
// so that a play starts as soon as the stream is ready; Shutdown gives them up (the device does
// when it drops its own connection). Everything else the loop's thread touches is guarded by the
// loop's lock, which its callbacks hold: the file, the stream, the flags. Between Start and Stop
// the file is the player's.

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/PulseThreadLoop.h"
#include "store/UniqueFd.h"

namespace parlotine {

class PulsePlayer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // How the start went.
  enum class StartResult { kStarted, kNoServer, kNoDevice, kNotSupported, kFailed };
  // What happened on the loop's thread since the last Take.
  struct Events {
    bool drained = false;  // the server has played the last sample
    bool server_lost = false;
    bool sink_lost = false;  // the server ended the stream while it stays
    int read_error = 0;      // errno of a failed read; the stream is given no more
  };

  explicit PulsePlayer(std::function<void()> wake) : wake_(std::move(wake)) {}
  ~PulsePlayer() { Shutdown(); }
  PulsePlayer(const PulsePlayer&) = delete;
  PulsePlayer& operator=(const PulsePlayer&) = delete;

  // How much sound the server keeps queued for the sink: first a little, so that sound starts at
  // once, then, once the first sound is out, as much as asked for, so that the stream asks for
  // more less often (about half of it at a time). The same twice keeps the first.
  struct Queue {
    pa_usec_t first;
    pa_usec_t then;
  };

  // Plays length bytes of file from offset, in the sample format given, to the server's default
  // sink. Connects first if need be, and waits until the stream runs or the deadline passes; on
  // failure nothing plays and error holds the server's words.
  StartResult Start(UniqueFd file, std::uint64_t offset, std::uint64_t length,
                    const pa_sample_spec& sample, Queue queue, TimePoint deadline,
                    std::string& error);
  // Ends the stream, which is asked for, not waited for; returns the bytes played till then. The
  // loop and its connection stay for the next play.
  std::uint64_t Stop();
  // Stops, and gives up the connection and the loop's thread.
  void Shutdown();

  // Corks the stream, which keeps what it holds; returns the bytes played till then.
  std::uint64_t Pause();
  // Uncorks it; false when the server could not be asked.
  bool Resume();

  Events Take();

  // Read without the lock, at any time.
  // Bytes played since the start, as of the stream's last request or timing update.
  std::uint64_t Played() const { return played_.load(std::memory_order_relaxed); }
  // The stream, playing, has asked for no sound for kQuiet: a stall of the server.
  bool Quiet() const { return quiet_.load(std::memory_order_relaxed); }
  // When the stream last asked for sound (or the play started or went on).
  TimePoint LastRequest() const {
    return TimePoint(TimePoint::duration(last_request_.load(std::memory_order_relaxed)));
  }

  static constexpr std::chrono::milliseconds kQuiet{1000};

 private:
  // The loop's thread.
  static void OnContextState(pa_context* context, void* userdata);
  static void OnStreamState(pa_stream* stream, void* userdata);
  static void OnWrite(pa_stream* stream, std::size_t size, void* userdata);
  static void OnTiming(pa_stream* stream, void* userdata);

  static void OnDrained(pa_stream* stream, int success, void* userdata);
  static void OnTick(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv,
                     void* userdata);
  // Gives the stream what it asks for; asks for the drain once it has all.
  void Fill();
  // The queue as large as it is to be, once the play's first sound is out.
  void GrowQueue();
  // Under the lock: the bytes played, as the server's timing tells them; 0 when it cannot.
  std::uint64_t PlayedNow() const;
  void Notify();
  // The watch for a stall, a second from now unless set already.
  void ArmTick();
  // Under the lock: gives up the stream and the loop's timer; then the connection too.
  void EndStream();
  void Disconnect();

  std::function<void()> wake_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_mainloop_api* api_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* tick_event_ = nullptr;
  LoopDeadline deadline_;

  // Under the loop's lock.
  UniqueFd file_;
  std::uint64_t offset_ = 0;       // where in the file the play starts
  std::uint64_t length_ = 0;       // bytes it is to give the stream from there
  std::uint64_t written_ = 0;      // bytes it has given
  std::uint32_t block_align_ = 1;  // bytes of one sample of every channel
  std::uint64_t byte_rate_ = 0;    // bytes a second
  std::uint32_t first_queue_ = 0;  // bytes
  std::uint32_t later_queue_ = 0;  // bytes, once the first sound is out; 0 when the same
  TimePoint started_at_;           // when the stream got ready
  pa_operation* drain_ = nullptr;
  bool running_ = false;  // the stream is ready and plays
  bool corked_ = false;   // paused
  bool tick_armed_ = false;
  Events events_;

  std::atomic<std::uint64_t> played_{0};
  std::atomic<bool> quiet_{false};
  std::atomic<TimePoint::rep> last_request_{0};
};

}  // namespace parlotine
