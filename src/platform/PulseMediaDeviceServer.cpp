// The server side of PulseMediaDevice: the connection, its streams, and the watch that finds a
// server stalled under a recording or a play, or gone.
#include <pulse/introspect.h>

#include <QMetaObject>

#include <algorithm>
#include <cstring>

#include "platform/PulseMediaDevice.h"

namespace parlotine {

namespace {

bool Settled(pa_context_state_t state) {
  return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

}  // namespace

bool PulseMediaDevice::Connect(TimePoint deadline) {
  if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) return true;
  DropContext();
  context_ = pa_context_new(loop_.Api(), "Parlotine");
  if (!context_) {
    SetError(kServerNotAnswering);
    return false;
  }
  pa_context_set_state_callback(context_, OnContextState, this);
  // Never starting a server of our own: the user's desktop has one, or is told to start one.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      !loop_.RunUntil([this] { return Settled(pa_context_get_state(context_)); }, deadline) ||
      pa_context_get_state(context_) != PA_CONTEXT_READY) {
    DropContext();
    SetError(kServerNotAnswering);
    return false;
  }
  // Asked now, answered long before a recording needs it.
  server_info_ = pa_context_get_server_info(context_, OnServerInfo, this);
  if (!server_info_) server_known_ = true;  // taken for PulseAudio
  return true;
}

void PulseMediaDevice::OnServerInfo(pa_context*, const pa_server_info* info, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  device->server_known_ = true;
  device->server_pipewire_ =
      info && info->server_name && std::strstr(info->server_name, "PipeWire") != nullptr;
}

bool PulseMediaDevice::CheckDevices(TimePoint deadline) {
  if (!Connect(deadline)) return false;
  struct Answer {
    bool done = false;
    bool source = false;
    bool sink = false;
  } answer;
  const auto on_info = [](pa_context*, const pa_server_info* info, void* userdata) {
    auto* a = static_cast<Answer*>(userdata);
    a->done = true;
    a->source = info && info->default_source_name && *info->default_source_name;
    a->sink = info && info->default_sink_name && *info->default_sink_name;
  };
  pa_operation* op = pa_context_get_server_info(context_, on_info, &answer);
  if (op) {
    loop_.RunUntil(
        [&] { return answer.done || pa_operation_get_state(op) != PA_OPERATION_RUNNING; },
        deadline);
    // The answer lives on this stack: it must not come after the return.
    pa_operation_cancel(op);
    pa_operation_unref(op);
  }
  if (!answer.done) {
    // A server that takes a connection and then says nothing has stalled.
    DropContext();
    SetError(kServerNotAnswering);
    return false;
  }
  if (!answer.source) {
    SetError(kNoInputDevice);
    return false;
  }
  if (!answer.sink) {
    SetError(kNoOutputDevice);
    return false;
  }
  return true;
}

void PulseMediaDevice::DropContext() {
  if (ping_) {
    pa_operation_cancel(ping_);
    pa_operation_unref(ping_);
    ping_ = nullptr;
  }
  if (server_info_) {
    pa_operation_cancel(server_info_);
    pa_operation_unref(server_info_);
    server_info_ = nullptr;
  }
  server_known_ = false;
  server_pipewire_ = false;
  asked_since_.reset();
  waiting_ = false;
  ForgetMicrophone();
  // The player's connection goes with ours: the next play connects anew too.
  player_.Shutdown();
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_set_subscribe_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

bool PulseMediaDevice::SpecFor(const WaveFormat& format, pa_sample_spec& sample_format) {
  sample_format.format = format.bits_per_sample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
  sample_format.rate = format.sample_rate;
  sample_format.channels = static_cast<std::uint8_t>(format.channels);
  return (format.bits_per_sample == 8 || format.bits_per_sample == 16) && format.channels > 0 &&
         format.channels <= PA_CHANNELS_MAX && pa_sample_spec_valid(&sample_format) &&
         pa_frame_size(&sample_format) == format.block_align;
}

void PulseMediaDevice::OnContextState(pa_context* context, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) return;
  if (device->activity_ == Activity::kIdle) return;  // the next operation connects anew
  device->server_lost_ = true;
  device->QueueCheck();
}

void PulseMediaDevice::QueueCheck() {
  // libpulse must not have its streams given up from inside its own callbacks.
  if (check_queued_) return;
  check_queued_ = true;
  QMetaObject::invokeMethod(this, &PulseMediaDevice::HandleEnds, Qt::QueuedConnection);
}

void PulseMediaDevice::StartWatch() {
  asked_since_.reset();
  waiting_ = false;
  // The streams say themselves when sound stops coming or stops being asked for, which is when
  // the watch starts.
}

void PulseMediaDevice::OnPing(pa_context*, const pa_server_info* info, void* userdata) {
  // The answer itself does not matter, only that it comes; libpulse's own timeout or a failure
  // comes without one.
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (!info) return;
  device->ping_answered_ = true;
  device->asked_since_.reset();
  device->waiting_ = false;
}

void PulseMediaDevice::Watch() {
  if (activity_ == Activity::kIdle || !context_) {
    watch_timer_.stop();
    waiting_ = false;
    return;
  }
  const TimePoint now = std::chrono::steady_clock::now();
  if (activity_ == Activity::kRecording && !recorder_.Quiet()) {
    // Sound comes: the server works, whatever became of the question.
    watch_timer_.stop();
    asked_since_.reset();
    waiting_ = false;
    return;
  }
  if (activity_ == Activity::kPlaying && !asked_since_ &&
      now - player_.LastRequest() < kStallShown) {
    // The stream asks for sound: the server works, and need not be asked until the player says
    // that the stream has stopped asking.
    watch_timer_.stop();
    waiting_ = false;
    return;
  }
  if (!ping_ || pa_operation_get_state(ping_) != PA_OPERATION_RUNNING) {
    if (ping_) pa_operation_unref(ping_);
    ping_answered_ = false;
    ping_ = pa_context_get_server_info(context_, OnPing, this);
    if (!asked_since_) asked_since_ = now;
  }
  // A server that stands still (a busy system, a stopped process) mostly comes back: the stream
  // waits for it. One silent for this long is taken for gone; the next operation connects anew,
  // and is told within its own bound whether the server answers again.
  const auto silent = now - *asked_since_;
  if (silent >= kStallLimit) {
    ServerLost();
    DropContext();
    return;
  }
  bool waiting = silent >= kStallShown;
  if (activity_ == Activity::kRecording) {
    // No sound while the server stands still is the server's doing; while it answers, the
    // source's, which has stopped handing over sound (a microphone that hung).
    if (waiting) quiet_from_ = now;
    const auto quiet = now - std::max(recorder_.LastSound(), quiet_from_);
    if (quiet >= kStallLimit) {
      microphone_lost_ = true;
      MicrophoneLost();
      return;
    }
    waiting = waiting || quiet >= kStallShown;
  }
  waiting_ = waiting;
}

void PulseMediaDevice::ServerLost() {
  waiting_ = false;
  if (activity_ == Activity::kRecording) {
    // Every sample that arrived is kept.
    FinishRecording();
  } else if (activity_ == Activity::kPlaying || activity_ == Activity::kPaused) {
    EndPlayback(std::nullopt);
  } else {
    return;
  }
  SetError(kServerLost);
  EndPending(NotifyResult::Failure);
  if (context_ && pa_context_get_state(context_) != PA_CONTEXT_READY) DropContext();
}

}  // namespace parlotine
