#pragma once
// A recording stream on a libpulse loop of its own thread, writing the recording file itself.
//
// Sound comes every few tens of milliseconds for as long as a recording runs: carried by the
// window's event loop, each piece would wake the window's thread and pass through Qt's event
// dispatch. Here the loop's thread takes each piece straight into the file and keeps what the
// window shows (the level, the length) in atomics, which the window reads on its own tick. The
// window's thread hears of the recorder only when something changes its course: the stream
// failed, the server went away, the stream moved to another source, a write failed, or sound
// stopped or started coming (a stall); then the wake-up it was given is called, from the loop's
// thread.
//
// Everything else the loop's thread touches is guarded by the loop's lock, which its callbacks
// hold: the file, the stream, the flags. Between Start and Stop the file is the recorder's; Stop
// joins the thread, so that afterwards everything it wrote is the caller's again.

#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/PulseThreadLoop.h"
#include "store/RecordingFile.h"
#include "store/WaveFile.h"

namespace parlotine {

class PulseRecorder {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // How the start went.
  enum class StartResult { kStarted, kNoServer, kNoDevice, kNotSupported, kFailed };
  // What happened on the loop's thread since the last Take.
  struct Events {
    bool server_lost = false;
    bool source_lost = false;  // the server ended the stream while it stays
    bool moved = false;        // moved to another source: sound is held back until Resume
    int write_error = 0;       // errno of a failed write or flush; the stream writes no more
  };

  explicit PulseRecorder(std::function<void()> wake) : wake_(std::move(wake)) {}
  ~PulseRecorder() { Stop(false); }
  PulseRecorder(const PulseRecorder&) = delete;
  PulseRecorder& operator=(const PulseRecorder&) = delete;

  // How much sound the server gathers before it hands it over: first the first piece, so that
  // the first samples reach the file soon, then every other.
  struct Fragments {
    pa_usec_t first;
    pa_usec_t then;
  };

  // Connects and records into file, which must stay where it is until Stop. Waits until the
  // stream runs or the deadline passes; on failure nothing runs and error holds the server's
  // words.
  StartResult Start(RecordingFile& file, const WaveFormat& format, const pa_sample_spec& sample,
                    Fragments fragments, TimePoint deadline, std::string& error);
  // Takes what the server has delivered when take_rest, then ends the stream and the thread.
  void Stop(bool take_rest);
  bool Running() const { return loop_ != nullptr; }

  Events Take();
  // After a move that keeps the recording: sound from the stream's new source goes on into the
  // file.
  void Resume();
  // The source the stream records from, as the server names it.
  std::uint32_t SourceIndex();
  std::string SourceName();

  // Read without the lock, at any time.
  // Once it counts a piece, Quiet no longer holds for what came before it.
  std::uint64_t Bytes() const { return bytes_.load(std::memory_order_acquire); }
  // The peak of the pieces that came in over the last kLevelHold or so.
  double Level() const { return level_.load(std::memory_order_relaxed); }
  // No sound has come for kQuiet: a stall of the server, or of the source.
  bool Quiet() const { return quiet_.load(std::memory_order_relaxed); }
  // When sound last came.
  TimePoint LastSound() const {
    return TimePoint(TimePoint::duration(last_sound_.load(std::memory_order_relaxed)));
  }

  static constexpr std::chrono::milliseconds kQuiet{1000};
  // The longest a stop waits for the sound the server still holds.
  static constexpr std::chrono::milliseconds kRestWait{100};

 private:
  // The loop's thread.
  static void OnContextState(pa_context* context, void* userdata);
  static void OnStreamState(pa_stream* stream, void* userdata);
  static void OnRead(pa_stream* stream, std::size_t size, void* userdata);
  static void OnMoved(pa_stream* stream, void* userdata);
  static void OnTick(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv,
                     void* userdata);
  void Drain();
  // At the stop: what the server still gathers, within kRestWait.
  void TakeRest();
  void Fail(int errnum);
  void Notify();
  // The flush and the watch for a stall, a second from now unless set already.
  void ArmTick();
  // Under the lock: gives up the stream, the context and the loop's timers.
  void Teardown();

  std::function<void()> wake_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_mainloop_api* api_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* tick_event_ = nullptr;
  LoopDeadline deadline_;

  // Under the loop's lock.
  RecordingFile* file_ = nullptr;
  WaveFormat format_;
  bool running_ = false;  // the stream is ready and records
  bool held_ = false;     // after a move, until Resume
  bool tick_armed_ = false;
  std::uint32_t first_fragment_ = 0;  // bytes
  std::uint32_t later_fragment_ = 0;  // bytes, once the first piece has come; 0 when the same
  unsigned pieces_ = 0;               // read callbacks, counted for TakeRest
  TimePoint level_since_;
  double level_peak_ = 0.0;
  Events events_;

  std::atomic<std::uint64_t> bytes_{0};
  std::atomic<double> level_{0.0};
  std::atomic<bool> quiet_{false};
  std::atomic<TimePoint::rep> last_sound_{0};
};

}  // namespace parlotine
