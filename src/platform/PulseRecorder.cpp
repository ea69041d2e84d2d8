#include "platform/PulseRecorder.h"

#include <pulse/context.h>
#include <pulse/error.h>

#include <algorithm>
#include <array>

#include "platform/PulseThreadLoop.h"

namespace parlotine {

namespace {

using namespace std::chrono_literals;

// How often the file's header is brought up to date and the file flushed to disk while sound
// comes: a power cut then leaves all but the last second.
constexpr auto kTick = 1000ms;
// How long the level holds its peak: about as long as the window takes to show it.
constexpr auto kLevelHold = 200ms;

}  // namespace

PulseRecorder::StartResult PulseRecorder::Start(RecordingFile& file, const WaveFormat& format,
                                                const pa_sample_spec& sample, Fragments fragments,
                                                TimePoint deadline, std::string& error) {
  Stop(false);
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return StartResult::kNoServer;
  api_ = pa_threaded_mainloop_get_api(loop_);
  pa_threaded_mainloop_set_name(loop_, "parlotine-rec");
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return StartResult::kNoServer;
  }
  const TimePoint now = std::chrono::steady_clock::now();
  bytes_ = 0;
  level_ = 0.0;
  quiet_ = false;
  last_sound_ = now.time_since_epoch().count();

  pa_threaded_mainloop_lock(loop_);
  file_ = &file;
  format_ = format;
  running_ = false;
  held_ = false;
  events_ = Events{};
  level_peak_ = 0.0;
  level_since_ = now;

  StartResult result = StartResult::kStarted;
  context_ = pa_context_new(api_, "Parlotine");
  if (!context_) result = StartResult::kNoServer;
  pa_time_event* timeout = nullptr;
  if (context_) {
    pa_context_set_state_callback(context_, OnContextState, this);
    timeout = deadline_.Arm(loop_, context_, deadline);
    const auto settled = [this] {
      const pa_context_state_t state = pa_context_get_state(context_);
      return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !deadline_.WaitUntil(settled, deadline) ||
        pa_context_get_state(context_) != PA_CONTEXT_READY) {
      result = StartResult::kNoServer;
    }
  }
  if (result == StartResult::kStarted) {
    stream_ = pa_stream_new(context_, "Recording", &sample, nullptr);
    if (!stream_) result = StartResult::kNotSupported;
  }
  if (result == StartResult::kStarted) {
    pa_stream_set_state_callback(stream_, OnStreamState, this);
    pa_stream_set_read_callback(stream_, OnRead, this);
    pa_stream_set_moved_callback(stream_, OnMoved, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(fragments.first, &sample));
    first_fragment_ = attr.fragsize;
    const auto later = static_cast<std::uint32_t>(pa_usec_to_bytes(fragments.then, &sample));
    later_fragment_ = later != attr.fragsize ? later : 0;
    if (pa_stream_connect_record(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) < 0) {
      result = StartResult::kFailed;
      error = pa_strerror(pa_context_errno(context_));
    }
  }
  if (result == StartResult::kStarted) {
    const auto settled = [this] {
      const pa_stream_state_t state = pa_stream_get_state(stream_);
      return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    };
    deadline_.WaitUntil(settled, deadline);
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state != PA_STREAM_READY) {
      const int err = pa_context_errno(context_);
      if (PA_STREAM_IS_GOOD(state) || pa_context_get_state(context_) != PA_CONTEXT_READY) {
        result = StartResult::kNoServer;
      } else if (err == PA_ERR_NOENTITY) {
        result = StartResult::kNoDevice;
      } else if (err == PA_ERR_NOTSUPPORTED || err == PA_ERR_INVALID) {
        result = StartResult::kNotSupported;
      } else {
        result = StartResult::kFailed;
        error = pa_strerror(err);
      }
    }
  }
  if (timeout) api_->time_free(timeout);
  if (result == StartResult::kStarted) {
    running_ = true;
    ArmTick();
    // Whatever came while the stream got ready.
    Drain();
  }
  pa_threaded_mainloop_unlock(loop_);
  if (result != StartResult::kStarted) Stop(false);
  return result;
}

void PulseRecorder::Stop(bool take_rest) {
  if (!loop_) return;
  pa_threaded_mainloop_lock(loop_);
  if (take_rest && running_) TakeRest();
  Teardown();
  pa_threaded_mainloop_unlock(loop_);
  // Joins the thread: all it wrote is done, and seen from here on.
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
  api_ = nullptr;
  file_ = nullptr;
  quiet_ = false;
}

void PulseRecorder::TakeRest() {
  Drain();
  if (!running_ || held_ || quiet_.load(std::memory_order_relaxed)) return;
  // Sound still gathers at the server towards a large piece: asked for small ones again, it
  // hands over what it holds with the next piece of its source.
  const TimePoint deadline = std::chrono::steady_clock::now() + kRestWait;
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
  attr.fragsize = first_fragment_;
  later_fragment_ = 0;
  pieces_ = 0;
  pa_time_event* timeout = deadline_.Arm(loop_, context_, deadline);
  if (pa_operation* op = pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr)) {
    pa_operation_unref(op);
    deadline_.WaitUntil([this] { return pieces_ > 0 || !running_; }, deadline);
  }
  if (timeout) api_->time_free(timeout);
  Drain();
}

void PulseRecorder::Teardown() {
  running_ = false;
  if (tick_event_) api_->time_free(tick_event_);
  tick_event_ = nullptr;
  tick_armed_ = false;
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_set_moved_callback(stream_, nullptr, nullptr);
    // Asked for, not waited for: a stalled server cannot hold this up.
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
}

PulseRecorder::Events PulseRecorder::Take() {
  const LoopLock lock(loop_);
  return std::exchange(events_, Events{});
}

void PulseRecorder::Resume() {
  const LoopLock lock(loop_);
  held_ = false;
  events_.moved = false;
  if (running_) Drain();
}

std::uint32_t PulseRecorder::SourceIndex() {
  const LoopLock lock(loop_);
  return stream_ ? pa_stream_get_device_index(stream_) : PA_INVALID_INDEX;
}

std::string PulseRecorder::SourceName() {
  const LoopLock lock(loop_);
  const char* name = stream_ ? pa_stream_get_device_name(stream_) : nullptr;
  return name ? name : "";
}

void PulseRecorder::Notify() {
  if (wake_) wake_();
}

void PulseRecorder::OnContextState(pa_context* context, void* userdata) {
  auto* recorder = static_cast<PulseRecorder*>(userdata);
  pa_threaded_mainloop_signal(recorder->loop_, 0);
  if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) || !recorder->running_) return;
  recorder->running_ = false;
  recorder->events_.server_lost = true;
  recorder->Notify();
}

void PulseRecorder::OnStreamState(pa_stream* stream, void* userdata) {
  auto* recorder = static_cast<PulseRecorder*>(userdata);
  pa_threaded_mainloop_signal(recorder->loop_, 0);
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)) || !recorder->running_) return;
  recorder->running_ = false;
  // A server still there that ends a recording has lost its source, with nowhere to move it.
  if (pa_context_get_state(recorder->context_) == PA_CONTEXT_READY) {
    recorder->events_.source_lost = true;
  } else {
    recorder->events_.server_lost = true;
  }
  recorder->Notify();
}

void PulseRecorder::OnMoved(pa_stream*, void* userdata) {
  // What comes now may be another source's, or silence after ours went away: held back until
  // the window's thread knows which.
  auto* recorder = static_cast<PulseRecorder*>(userdata);
  recorder->held_ = true;
  recorder->events_.moved = true;
  recorder->Notify();
}

void PulseRecorder::OnRead(pa_stream*, std::size_t, void* userdata) {
  auto* recorder = static_cast<PulseRecorder*>(userdata);
  ++recorder->pieces_;
  pa_threaded_mainloop_signal(recorder->loop_, 0);
  recorder->Drain();
}

void PulseRecorder::Drain() {
  if (!running_ || held_ || !stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY) return;
  const TimePoint now = std::chrono::steady_clock::now();
  if (now - level_since_ >= kLevelHold) {
    level_peak_ = 0.0;
    level_since_ = now;
  }
  bool came = false;
  for (;;) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (pa_stream_peek(stream_, &data, &size) < 0 || size == 0) break;
    came = true;
    if (events_.write_error == 0) {
      int err = 0;
      if (data) {
        err = file_->Append(data, size);
        level_peak_ = std::max(level_peak_,
                               PeakLevel({static_cast<const std::uint8_t*>(data), size}, format_));
      } else {
        // A hole the server left: silence keeps what follows in its place.
        std::array<std::uint8_t, 4096> silence{};
        silence.fill(format_.bits_per_sample == 8 ? 0x80 : 0);
        for (std::size_t done = 0; done < size && err == 0;) {
          const std::size_t n = std::min(silence.size(), size - done);
          err = file_->Append(silence.data(), n);
          done += n;
        }
      }
      if (err != 0) Fail(err);
    }
    pa_stream_drop(stream_);
  }
  if (!came) return;
  if (later_fragment_ != 0) {
    // The first samples are in: from now on the larger pieces, which wake us less often.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = std::exchange(later_fragment_, 0);
    if (pa_operation* op = pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr))
      pa_operation_unref(op);
  }
  const bool was_quiet = quiet_.exchange(false, std::memory_order_relaxed);
  level_.store(level_peak_, std::memory_order_relaxed);
  last_sound_.store(now.time_since_epoch().count(), std::memory_order_relaxed);
  bytes_.store(file_->DataSize(), std::memory_order_release);
  if (was_quiet) Notify();
  ArmTick();
}

void PulseRecorder::Fail(int errnum) {
  // Disk full or the like: what is on disk so far stays, and the recording ends.
  if (events_.write_error != 0) return;
  events_.write_error = errnum;
  Notify();
}

void PulseRecorder::ArmTick() {
  if (tick_armed_) return;
  tick_armed_ = true;
  const pa_usec_t at = RtTime(std::chrono::steady_clock::now() + kTick);
  if (tick_event_) {
    pa_context_rttime_restart(context_, tick_event_, at);
  } else {
    tick_event_ = pa_context_rttime_new(context_, at, OnTick, this);
  }
}

void PulseRecorder::OnTick(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                           void* userdata) {
  // Once a second while sound comes, beside some tens of pieces, and once more after the last:
  // the file is flushed, and a stall is seen by the sound that stopped coming, without asking
  // the server anything. Nothing while no sound comes and all is flushed.
  auto* recorder = static_cast<PulseRecorder*>(userdata);
  recorder->tick_armed_ = false;
  if (!recorder->running_) return;
  RecordingFile& file = *recorder->file_;
  if (recorder->events_.write_error == 0 && file.NeedsSync()) {
    if (const int err = file.Sync()) recorder->Fail(err);
  }
  if (std::chrono::steady_clock::now() - recorder->LastSound() >= kQuiet) {
    if (!recorder->quiet_.exchange(true, std::memory_order_relaxed)) recorder->Notify();
  }
  const bool unsynced = recorder->events_.write_error == 0 && file.NeedsSync();
  if (!recorder->Quiet() || unsynced) recorder->ArmTick();
}

}  // namespace parlotine
