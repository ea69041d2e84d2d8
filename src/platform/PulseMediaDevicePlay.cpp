// The playback half of PulseMediaDevice: from the open contents to the server's default sink,
// read from the file as the server asks for more, so that memory stays flat.
#include <fcntl.h>
#include <unistd.h>

#include <pulse/error.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/PulseMediaDevice.h"

namespace parlotine {

namespace {

using namespace std::chrono_literals;

// What the server keeps queued for the sink: small, so that sound starts at once, and enough
// for a busy window to come back in time to hand over more.
constexpr pa_usec_t kPlayTargetUsec = 50000;
// How often a call that waits looks whether it may return.
constexpr auto kWaitCheck = 20ms;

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

  // Set before the stream connects: the server asks for its first samples as it gets ready.
  play_file_ = std::move(file);
  play_start_ = position_;
  play_length_ = contents_.data_size - position_;
  written_ = 0;
  play_read_error_ = 0;
  play_ = NewStream("Memo", sample_format);
  if (!play_) return false;
  pa_stream_set_write_callback(play_, OnWrite, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kPlayTargetUsec, &sample_format));
  attr.prebuf = attr.minreq = attr.fragsize = static_cast<std::uint32_t>(-1);
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
  if (pa_stream_connect_playback(play_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
    GiveUpStream(play_);
    play_file_.Reset();
    SetError(kNotPlayed, pa_strerror(pa_context_errno(context_)));
    return false;
  }
  if (!AwaitStream(play_, deadline, kNotPlayed, kNoOutputDevice)) {
    play_file_.Reset();
    return false;
  }
  activity_ = Activity::kPlaying;
  last_request_ = std::chrono::steady_clock::now();
  FillPlayStream();
  StartWatch();
  return true;
}

void PulseMediaDevice::OnWrite(pa_stream*, std::size_t, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  device->last_request_ = std::chrono::steady_clock::now();
  device->FillPlayStream();
}

void PulseMediaDevice::FillPlayStream() {
  if (!play_ || !play_file_.Valid() || play_read_error_ != 0) return;
  if (pa_stream_get_state(play_) != PA_STREAM_READY) return;
  std::size_t writable = pa_stream_writable_size(play_);
  if (writable == static_cast<std::size_t>(-1)) return;
  while (writable > 0 && written_ < play_length_) {
    const std::uint64_t left = play_length_ - written_;
    std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(writable, left));
    void* buffer = nullptr;
    if (pa_stream_begin_write(play_, &buffer, &size) < 0 || !buffer) break;
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left));
    size -= size % format_.block_align;
    if (size == 0) {
      pa_stream_cancel_write(play_);
      break;
    }
    if (const int err = ReadAllAt(play_file_.Get(), buffer, size,
                                  contents_.data_offset + play_start_ + written_)) {
      // A read error, or the file shrank under us: the play ends with the error.
      pa_stream_cancel_write(play_);
      play_read_error_ = err;
      QueueCheck();
      return;
    }
    if (pa_stream_write(play_, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) break;
    written_ += size;
    writable -= std::min(writable, size);
  }
  // The end is when the server says the last sample has been played, not a clock of ours.
  if (written_ == play_length_ && !drain_) drain_ = pa_stream_drain(play_, OnDrained, this);
}

void PulseMediaDevice::OnDrained(pa_stream*, int success, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (!success) return;  // a stream that failed is told of by its state
  device->drained_ = true;
  device->QueueCheck();
}

std::chrono::milliseconds PulseMediaDevice::Position() const {
  std::uint64_t bytes = position_;
  if (activity_ == Activity::kRecording) bytes = recorder_.Bytes();
  if (activity_ == Activity::kPlaying) bytes = play_start_ + PlayedBytes();
  return std::chrono::milliseconds(PlayingMilliseconds(bytes, format_));
}

std::uint64_t PulseMediaDevice::PlayedBytes() const {
  if (!play_) return 0;
  pa_usec_t usec = 0;
  if (pa_stream_get_time(play_, &usec) < 0) return 0;
  const std::uint64_t rate = std::uint64_t{format_.sample_rate} * format_.block_align;
  std::uint64_t bytes = usec * rate / 1000000;
  bytes -= bytes % format_.block_align;
  return std::min(bytes, written_);
}

void PulseMediaDevice::EndPlayback(std::optional<NotifyResult> result) {
  if (result == NotifyResult::Successful) {
    position_ = contents_.data_size;
  } else if (activity_ == Activity::kPlaying) {
    position_ = play_start_ + PlayedBytes();
  }
  if (drain_) {
    pa_operation_cancel(drain_);
    pa_operation_unref(drain_);
    drain_ = nullptr;
  }
  GiveUpStream(play_);
  play_file_.Reset();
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
    position_ = play_start_ + PlayedBytes();
    // Corked, the stream keeps what it holds and goes on from there when uncorked.
    if (pa_operation* op = pa_stream_cork(play_, 1, nullptr, nullptr)) pa_operation_unref(op);
    activity_ = Activity::kPaused;
    ClearError();
    if (s.notify) Post(NotifyResult::Successful);
    return;
  }
  if (activity_ != Activity::kPaused) return;  // nothing to pause; the settings stay pending

  // Resume. The settings are returned only if it works; otherwise Play takes them.
  pa_operation* op = pa_stream_cork(play_, 0, nullptr, nullptr);
  if (!op) {
    EndPlayback(std::nullopt);
    Play();
    return;
  }
  pa_operation_unref(op);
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
