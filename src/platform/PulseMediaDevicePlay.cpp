// The playback half of PulseMediaDevice: from the open contents to the server's default sink,
// through the player's stream (PulsePlayer), which reads the file as the server asks for more,
// so that memory stays flat.
#include <fcntl.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "platform/PulseMediaDevice.h"
#include "store/UniqueFd.h"

namespace parlotine {

namespace {

using namespace std::chrono_literals;

// How often a call that waits looks whether it may return.
constexpr auto kWaitCheck = 20ms;

// What the server keeps queued for the sink. First 50 ms, so that sound starts at once; then, on
// PulseAudio, 250 ms, asked for in pieces of about half that. With 50 ms throughout the stream
// asked some 80 times a second, each request a round of the player's thread: 1.4 times paplay's
// CPU time with the window minimized, against a third of it so. On PipeWire, or a server not
// known yet, the queue stays as it starts: there the play costs less than pw-play already.
constexpr PulsePlayer::Queue kPulseQueue{50000, 250000};
constexpr PulsePlayer::Queue kPipeWireQueue{50000, 50000};

}  // namespace

void PulseMediaDevice::Play() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(false, true);
  if (s.notify) EndPending(NotifyResult::Superseded);
  Halt(NotifyResult::Aborted);
  if (!BeginPlayback()) RaiseFailed(kNotPlayed);
  ClearError();
  pending_ = s.notify;
  if (s.wait) WaitWhilePlaying();
}

bool PulseMediaDevice::BeginPlayback() {
  pa_sample_spec sample_format{};
  if (!SpecFor(format_, sample_format)) {
    SetError(kFormatNotSupported);
    return false;
  }
  position_ = std::min(position_, contents_.data_size);
  UniqueFd file(::open(contents_.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.Valid()) {
    SetError(kNotPlayed, std::strerror(errno));
    return false;
  }
  const TimePoint deadline = Deadline();
  if (!Connect(deadline)) return false;

  play_start_ = position_;
  server_lost_ = false;
  drained_ = false;
  play_read_error_ = 0;
  std::string why;
  switch (player_.Start(std::move(file), contents_.data_offset + position_,
                        contents_.data_size - position_, sample_format,
                        server_known_ && !server_pipewire_ ? kPulseQueue : kPipeWireQueue, deadline,
                        why)) {
    case PulsePlayer::StartResult::kStarted:
      break;
    case PulsePlayer::StartResult::kNoServer:
      // The next operation starts with a new connection.
      DropContext();
      SetError(kServerNotAnswering);
      return false;
    case PulsePlayer::StartResult::kNoDevice:
      SetError(kNoOutputDevice);
      return false;
    case PulsePlayer::StartResult::kNotSupported:
      SetError(kFormatNotSupported);
      return false;
    case PulsePlayer::StartResult::kFailed:
      SetError(kNotPlayed, why);
      return false;
  }
  activity_ = Activity::kPlaying;
  StartWatch();
  return true;
}

void PulseMediaDevice::TakePlayerEvents() {
  const PulsePlayer::Events events = player_.Take();
  // A play whose sink went away with nowhere to move it ends as one whose server went.
  if (events.server_lost || events.sink_lost) server_lost_ = true;
  if (events.read_error != 0 && play_read_error_ == 0) play_read_error_ = events.read_error;
  if (events.drained) drained_ = true;
  // The stream stopped asking for sound: the server stands still, or is slow. Watched until the
  // stream asks again.
  if (activity_ == Activity::kPlaying && player_.Quiet() && !watch_timer_.isActive()) {
    watch_timer_.start();
    Watch();
  }
}

std::chrono::milliseconds PulseMediaDevice::Position() const {
  std::uint64_t bytes = position_;
  if (activity_ == Activity::kRecording) bytes = recorder_.Bytes();
  if (activity_ == Activity::kPlaying) bytes = play_start_ + player_.Played();
  return std::chrono::milliseconds(PlayingMilliseconds(bytes, format_));
}

void PulseMediaDevice::EndPlayback(std::optional<NotifyResult> result) {
  const std::uint64_t played = player_.Stop();
  if (result == NotifyResult::Successful) {
    position_ = contents_.data_size;
  } else if (activity_ == Activity::kPlaying) {
    position_ = play_start_ + played;
  }
  drained_ = false;
  activity_ = Activity::kIdle;
  if (result) EndPending(*result);
}

void PulseMediaDevice::WaitWhilePlaying() {
  hold_notices_ = true;
  QEventLoop loop;
  QTimer check;
  connect(&check, &QTimer::timeout, &loop, [this, &loop] {
    if (activity_ != Activity::kPlaying && activity_ != Activity::kPaused) loop.quit();
  });
  check.start(kWaitCheck);
  loop.exec();
  hold_notices_ = false;
  for (const NotifyResult result : std::exchange(held_, {}))
    Post(result);
}

void PulseMediaDevice::Pause() {
  RequireOpen();
  ForgetSavedRecording();
  if (activity_ == Activity::kPlaying) {
    const Settings s = TakeSettings(true, false);
    if (s.notify) EndPending(NotifyResult::Superseded);
    position_ = play_start_ + player_.Pause();
    activity_ = Activity::kPaused;
    // Paused, nothing is watched, for as long as the user leaves it: a server that goes away
    // closes its connection, which is seen at once, and one that stands still is seen as the
    // play goes on and the stream asks for nothing.
    watch_timer_.stop();
    asked_since_.reset();
    waiting_ = false;
    ClearError();
    if (s.notify) Post(NotifyResult::Successful);
    return;
  }
  if (activity_ != Activity::kPaused) return;  // nothing to pause; the settings stay pending

  // Resume. The settings are returned only if it works; otherwise Play takes them.
  if (!player_.Resume()) {
    EndPlayback(std::nullopt);
    Play();
    return;
  }
  const Settings s = TakeSettings(false, true);
  if (s.notify) {
    EndPending(NotifyResult::Superseded);
    pending_ = true;
  }
  activity_ = Activity::kPlaying;
  ClearError();
  if (s.wait) WaitWhilePlaying();
}

void PulseMediaDevice::Rewind() {
  RequireOpen();
  ForgetSavedRecording();
  if (activity_ != Activity::kIdle) Halt(NotifyResult::Aborted);
  position_ = 0;
}

}  // namespace parlotine
