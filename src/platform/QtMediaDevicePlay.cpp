// The playback half of QtMediaDevice: from the open contents to the sound server's sink.
#include "platform/QtMediaDevice.h"

#include <QAudioSink>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/QtMediaDeviceParts.h"
#include "platform/SampleReader.h"

namespace parlotine {

using namespace std::chrono_literals;
using device_parts::ErrnoText;
using device_parts::kPollInterval;
using device_parts::ToQt;

namespace {

// How much longer than the memo's remaining length the end of playback may take to show in the
// sink's processed time before it counts as ended anyway.
constexpr auto kDrainGrace = 1000ms;

}  // namespace

void QtMediaDevice::Play() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(false, true);
  if (s.notify) EndPending(NotifyResult::Superseded);
  Halt(NotifyResult::Aborted);
  if (!BeginPlayback()) return;
  ClearError();
  pending_ = s.notify;
  if (s.wait) WaitWhilePlaying();
}

bool QtMediaDevice::BeginPlayback() {
  const QAudioFormat format = ToQt(format_);
  const QAudioDevice device = ServerDefaultDevice(Direction::kOutput, format);
  if (device.isNull()) return false;

  position_ = std::min(position_, contents_.dataSize);
  auto reader = std::make_unique<SampleReader>(this);
  if (!reader->Start(contents_.path, contents_.dataOffset + position_,
                     contents_.dataSize - position_)) {
    SetError(kNotPlayed, ErrnoText(reader->Failure()));
    return false;
  }
  auto sink = std::make_unique<QAudioSink>(device, format, this);
  sink->start(reader.get());
  if (sink->error() != QAudio::NoError && sink->state() == QAudio::StoppedState) {
    SetError(sink->error() == QAudio::FatalError ? kServerNotAnswering : kNotPlayed);
    Dispose(std::move(sink));
    Dispose(std::move(reader));
    return false;
  }
  reader_ = std::move(reader);
  sink_ = std::move(sink);
  playStart_ = position_;
  playLength_ = contents_.dataSize - position_;
  drainDeadline_.reset();
  activity_ = Activity::Playing;
  pollTimer_.start();
  return true;
}

std::uint64_t QtMediaDevice::PlayedBytes() const {
  if (!sink_) return 0;
  const auto usecs = static_cast<std::uint64_t>(std::max<qint64>(0, sink_->processedUSecs()));
  const std::uint64_t rate = std::uint64_t{format_.sampleRate} * format_.blockAlign;
  std::uint64_t bytes = usecs * rate / 1000000;
  bytes -= bytes % format_.blockAlign;
  return std::min(bytes, playLength_);
}

void QtMediaDevice::PollPlayback() {
  // Runs from our own timer, never from a sink signal, so ending the sink here is safe.
  if (activity_ != Activity::Playing || !sink_) return;
  if (reader_->Failure() != 0) {
    SetError(kNotPlayed, ErrnoText(reader_->Failure()));
    EndPlayback(NotifyResult::Failure);
    return;
  }
  if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
    SetError(kServerLost);
    EndPlayback(NotifyResult::Failure);
    return;
  }
  if (!reader_->atEnd()) return;
  // Everything has gone to the server, but the sink goes idle 100-200 ms before the sound has
  // left the speakers: the end is when the processed time reaches the length played, with a
  // bounded wait in case the server's clock stalls.
  const std::uint64_t rate = std::uint64_t{format_.sampleRate} * format_.blockAlign;
  const auto total = std::chrono::microseconds(playLength_ * 1000000 / rate);
  const auto processed = std::chrono::microseconds(std::max<qint64>(0, sink_->processedUSecs()));
  const auto now = std::chrono::steady_clock::now();
  if (!drainDeadline_) drainDeadline_ = now + std::max(total - processed, 0us) + kDrainGrace;
  if (processed >= total || now >= *drainDeadline_) EndPlayback(NotifyResult::Successful);
}

void QtMediaDevice::EndPlayback(std::optional<NotifyResult> result) {
  pollTimer_.stop();
  if (result == NotifyResult::Successful) {
    position_ = contents_.dataSize;
  } else if (activity_ == Activity::Playing) {
    position_ = playStart_ + PlayedBytes();
  }
  if (sink_) {
    sink_->stop();
    Dispose(std::move(sink_));
  }
  Dispose(std::move(reader_));
  drainDeadline_.reset();
  activity_ = Activity::Idle;
  if (result) EndPending(*result);
}

void QtMediaDevice::WaitWhilePlaying() {
  holdNotices_ = true;
  QEventLoop loop;
  QTimer check;
  connect(&check, &QTimer::timeout, &loop, [this, &loop] {
    if (activity_ != Activity::Playing && activity_ != Activity::Paused) loop.quit();
  });
  check.start(kPollInterval);
  loop.exec();
  holdNotices_ = false;
  for (const NotifyResult result : std::exchange(held_, {}))
    Post(result);
}

void QtMediaDevice::Pause() {
  RequireOpen();
  ForgetSavedRecording();
  if (activity_ == Activity::Playing) {
    const Settings s = TakeSettings(true, false);
    if (s.notify) EndPending(NotifyResult::Superseded);
    position_ = playStart_ + PlayedBytes();
    pollTimer_.stop();
    sink_->suspend();
    drainDeadline_.reset();
    activity_ = Activity::Paused;
    ClearError();
    if (s.notify) Post(NotifyResult::Successful);
    return;
  }
  if (activity_ != Activity::Paused) return;  // nothing to pause; the settings stay pending

  // Resume. The settings are returned only if it works; otherwise Play takes them.
  sink_->resume();
  const QAudio::State state = sink_->state();
  const bool resumed = (state == QAudio::ActiveState || state == QAudio::IdleState) &&
                       sink_->error() != QAudio::FatalError && sink_->error() != QAudio::IOError;
  if (!resumed) {
    EndPlayback(std::nullopt);
    Play();
    return;
  }
  const Settings s = TakeSettings(false, true);
  if (s.notify) {
    EndPending(NotifyResult::Superseded);
    pending_ = true;
  }
  activity_ = Activity::Playing;
  pollTimer_.start();
  ClearError();
  if (s.wait) WaitWhilePlaying();
}

void QtMediaDevice::Rewind() {
  RequireOpen();
  ForgetSavedRecording();
  if (activity_ != Activity::Idle) Halt(NotifyResult::Aborted);
  position_ = 0;
}

}  // namespace parlotine
