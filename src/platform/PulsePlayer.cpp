#include "platform/PulsePlayer.h"

#include <unistd.h>

#include <pulse/error.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/PulseThreadLoop.h"

namespace parlotine {

namespace {

using namespace std::chrono_literals;

// How often a play that runs looks whether the stream still asks for sound.
constexpr auto kTick = 1000ms;
// How long after its start a play's queue grows: its first sound is out by then. (Grown at once,
// the first sound reached the speaker a round of the sink later in half of the starts.)
constexpr auto kGrowAfter = 100ms;

// Reads all of size bytes at offset; 0, or errno (EIO for a file that ends too soon).
int ReadAllAt(int fd, void* data, std::size_t size, std::uint64_t offset) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::pread(fd, at, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    at += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return 0;
}

}  // namespace

PulsePlayer::StartResult PulsePlayer::Start(UniqueFd file, std::uint64_t offset,
                                            std::uint64_t length, const pa_sample_spec& sample,
                                            Queue queue, TimePoint deadline, std::string& error) {
  Stop();
  if (!loop_) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return StartResult::kNoServer;
    api_ = pa_threaded_mainloop_get_api(loop_);
    pa_threaded_mainloop_set_name(loop_, "parlotine-play");
    if (pa_threaded_mainloop_start(loop_) < 0) {
      pa_threaded_mainloop_free(loop_);
      loop_ = nullptr;
      api_ = nullptr;
      return StartResult::kNoServer;
    }
  }
  played_ = 0;
  quiet_ = false;
  last_request_ = std::chrono::steady_clock::now().time_since_epoch().count();

  pa_threaded_mainloop_lock(loop_);
  // Set before the stream connects: the server asks for its first samples as it gets ready.
  file_ = std::move(file);
  offset_ = offset;
  length_ = length;
  written_ = 0;
  block_align_ = static_cast<std::uint32_t>(pa_frame_size(&sample));
  byte_rate_ = std::uint64_t{sample.rate} * block_align_;
  corked_ = false;
  events_ = Events{};

  StartResult result = StartResult::kStarted;
  // A connection the server closed meanwhile is made anew.
  if (context_ && pa_context_get_state(context_) != PA_CONTEXT_READY) Disconnect();
  if (!context_) {
    context_ = pa_context_new(api_, "Parlotine");
    if (!context_) result = StartResult::kNoServer;
  }
  pa_time_event* timeout = nullptr;
  if (context_) {
    pa_context_set_state_callback(context_, OnContextState, this);
    timeout = deadline_.Arm(loop_, context_, deadline);
  }
  if (context_ && pa_context_get_state(context_) == PA_CONTEXT_UNCONNECTED) {
    const auto settled = [this] {
      const pa_context_state_t state = pa_context_get_state(context_);
      return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    // Never starting a server of our own, as the device's own connection does not.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !deadline_.WaitUntil(settled, deadline) ||
        pa_context_get_state(context_) != PA_CONTEXT_READY) {
      result = StartResult::kNoServer;
    }
  }
  if (result == StartResult::kStarted) {
    stream_ = pa_stream_new(context_, "Memo", &sample, nullptr);
    if (!stream_) result = StartResult::kNotSupported;
  }
  if (result == StartResult::kStarted) {
    pa_stream_set_state_callback(stream_, OnStreamState, this);
    pa_stream_set_write_callback(stream_, OnWrite, this);
    pa_stream_set_latency_update_callback(stream_, OnTiming, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(queue.first, &sample));
    attr.prebuf = attr.minreq = attr.fragsize = static_cast<std::uint32_t>(-1);
    first_queue_ = attr.tlength;
    const auto later = static_cast<std::uint32_t>(pa_usec_to_bytes(queue.then, &sample));
    later_queue_ = later != attr.tlength ? later : 0;
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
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
        // No answer in time, or the server went away meanwhile: a stream it may still set up
        // must not go on behind our back, and the next play starts with a new connection.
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
    started_at_ = std::chrono::steady_clock::now();
    // Whatever the server asked for while the stream got ready, if it has not had it yet.
    Fill();
    ArmTick();
  } else {
    EndStream();
    if (result == StartResult::kNoServer) Disconnect();
  }
  pa_threaded_mainloop_unlock(loop_);
  return result;
}

std::uint64_t PulsePlayer::Stop() {
  if (!loop_) return 0;
  const LoopLock lock(loop_);
  const std::uint64_t played = stream_ ? PlayedNow() : 0;
  EndStream();
  return played;
}

void PulsePlayer::Shutdown() {
  if (!loop_) return;
  pa_threaded_mainloop_lock(loop_);
  EndStream();
  Disconnect();
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
  api_ = nullptr;
}

void PulsePlayer::EndStream() {
  running_ = false;
  corked_ = false;
  events_ = Events{};
  if (tick_event_) api_->time_free(tick_event_);
  tick_event_ = nullptr;
  tick_armed_ = false;
  if (drain_) {
    pa_operation_cancel(drain_);
    pa_operation_unref(drain_);
    drain_ = nullptr;
  }
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
    // Asked for, not waited for: a stalled server cannot hold this up.
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  file_.Reset();
  quiet_ = false;
}

void PulsePlayer::Disconnect() {
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

std::uint64_t PulsePlayer::Pause() {
  const LoopLock lock(loop_);
  if (!stream_) return 0;
  const std::uint64_t played = PlayedNow();
  played_.store(played, std::memory_order_relaxed);
  // Corked, the stream keeps what it holds and goes on from there when uncorked.
  corked_ = true;
  if (pa_operation* op = pa_stream_cork(stream_, 1, nullptr, nullptr)) pa_operation_unref(op);
  return played;
}

bool PulsePlayer::Resume() {
  const LoopLock lock(loop_);
  if (!stream_) return false;
  pa_operation* op = pa_stream_cork(stream_, 0, nullptr, nullptr);
  if (!op) return false;
  pa_operation_unref(op);
  corked_ = false;
  // The stream asks again from now on: its silence while corked was ours.
  quiet_ = false;
  last_request_.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                      std::memory_order_relaxed);
  if (running_) ArmTick();
  return true;
}

PulsePlayer::Events PulsePlayer::Take() {
  const LoopLock lock(loop_);
  return std::exchange(events_, Events{});
}

std::uint64_t PulsePlayer::PlayedNow() const {
  pa_usec_t usec = 0;
  if (pa_stream_get_time(stream_, &usec) < 0) return 0;
  std::uint64_t bytes = usec * byte_rate_ / 1000000;
  bytes -= bytes % block_align_;
  return std::min(bytes, written_);
}

void PulsePlayer::Notify() {
  if (wake_) wake_();
}

void PulsePlayer::OnContextState(pa_context* context, void* userdata) {
  auto* player = static_cast<PulsePlayer*>(userdata);
  pa_threaded_mainloop_signal(player->loop_, 0);
  if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) || !player->running_) return;
  player->running_ = false;
  player->events_.server_lost = true;
  player->Notify();
}

void PulsePlayer::OnStreamState(pa_stream* stream, void* userdata) {
  auto* player = static_cast<PulsePlayer*>(userdata);
  pa_threaded_mainloop_signal(player->loop_, 0);
  // Only a stream that was running counts; one that fails to start is Start's to report.
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)) || !player->running_) return;
  player->running_ = false;
  // A server still there that ends a play has lost its sink, with nowhere to move it.
  if (pa_context_get_state(player->context_) == PA_CONTEXT_READY) {
    player->events_.sink_lost = true;
  } else {
    player->events_.server_lost = true;
  }
  player->Notify();
}

void PulsePlayer::OnWrite(pa_stream*, std::size_t, void* userdata) {
  auto* player = static_cast<PulsePlayer*>(userdata);
  player->last_request_.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                              std::memory_order_relaxed);
  player->Fill();
  if (!player->running_) return;
  if (player->later_queue_ != 0 &&
      std::chrono::steady_clock::now() - player->started_at_ >= kGrowAfter)
    player->GrowQueue();
  player->played_.store(player->PlayedNow(), std::memory_order_relaxed);
  if (player->quiet_.exchange(false, std::memory_order_relaxed)) player->Notify();
  player->ArmTick();
}

void PulsePlayer::OnTiming(pa_stream*, void* userdata) {
  // Between two requests too (at the end, while the server drains), the place goes on.
  auto* player = static_cast<PulsePlayer*>(userdata);
  if (player->running_ && !player->corked_)
    player->played_.store(player->PlayedNow(), std::memory_order_relaxed);
}

void PulsePlayer::Fill() {
  if (!stream_ || !file_.Valid() || events_.read_error != 0) return;
  if (pa_stream_get_state(stream_) != PA_STREAM_READY) return;
  std::size_t writable = pa_stream_writable_size(stream_);
  if (writable == static_cast<std::size_t>(-1)) return;
  while (writable > 0 && written_ < length_) {
    const std::uint64_t left = length_ - written_;
    std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(writable, left));
    void* buffer = nullptr;
    if (pa_stream_begin_write(stream_, &buffer, &size) < 0 || !buffer) break;
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left));
    size -= size % block_align_;
    if (size == 0) {
      pa_stream_cancel_write(stream_);
      break;
    }
    if (const int err = ReadAllAt(file_.Get(), buffer, size, offset_ + written_)) {
      // A read error, or the file shrank under us: the play ends with the error.
      pa_stream_cancel_write(stream_);
      events_.read_error = err;
      Notify();
      return;
    }
    if (pa_stream_write(stream_, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) break;
    written_ += size;
    writable -= std::min(writable, size);
  }
  // The end is when the server says the last sample has been played, not a clock of ours.
  if (written_ == length_ && !drain_) drain_ = pa_stream_drain(stream_, OnDrained, this);
}

void PulsePlayer::GrowQueue() {
  // The first sound is out: from now on the larger queue, asked for in larger pieces, which wake
  // us less often. PulseAudio gives the sink half of what is queued beyond twice the piece: with
  // a piece of half the queue less a quarter of the first, that is what the first queue gave it
  // (a quarter of it, the piece being a quarter by default). The sink's latency stays as it was:
  // a pause still stops the sound at once, and the server's own rounds stay as few. After an
  // underrun the sound goes on as soon as the first queue's worth is in.
  pa_buffer_attr attr{};
  attr.maxlength = attr.fragsize = static_cast<std::uint32_t>(-1);
  attr.tlength = std::exchange(later_queue_, 0);
  attr.minreq = attr.tlength / 2 - std::min(attr.tlength / 2, first_queue_ / 4);
  attr.prebuf = first_queue_;
  if (pa_operation* op = pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr))
    pa_operation_unref(op);
}

void PulsePlayer::OnDrained(pa_stream*, int success, void* userdata) {
  auto* player = static_cast<PulsePlayer*>(userdata);
  if (!success) return;  // a stream that failed is told of by its state
  player->events_.drained = true;
  player->Notify();
}

void PulsePlayer::ArmTick() {
  if (tick_armed_) return;
  tick_armed_ = true;
  const pa_usec_t at = RtTime(std::chrono::steady_clock::now() + kTick);
  if (tick_event_) {
    pa_context_rttime_restart(context_, tick_event_, at);
  } else {
    tick_event_ = pa_context_rttime_new(context_, at, OnTick, this);
  }
}

void PulsePlayer::OnTick(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata) {
  // Once a second while the stream asks for sound, beside some tens of requests: a stall is seen
  // by the requests that stopped coming, without asking the server anything. Nothing while
  // paused, nor once a stall is seen, until the stream asks again.
  auto* player = static_cast<PulsePlayer*>(userdata);
  player->tick_armed_ = false;
  if (!player->running_ || player->corked_) return;
  if (std::chrono::steady_clock::now() - player->LastRequest() >= kQuiet) {
    if (!player->quiet_.exchange(true, std::memory_order_relaxed)) player->Notify();
    return;
  }
  player->ArmTick();
}

}  // namespace parlotine
