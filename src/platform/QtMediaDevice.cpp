#include "platform/QtMediaDevice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/PulseDefaults.h"
#include "platform/QtMediaDeviceParts.h"
#include "platform/SampleReader.h"
#include "store/UniqueFd.h"

namespace parlotine {

using namespace std::chrono_literals;
using device_parts::kPollInterval;

namespace {

constexpr auto kServerTimeout = 2000ms;

template <typename Devices>
auto PickByName(const Devices& devices, const std::string& name) {
  for (const auto& d : devices) {
    if (d.id().toStdString() == name) return d;
  }
  return typename Devices::value_type();
}

}  // namespace

QtMediaDevice::QtMediaDevice(QObject* parent) : QObject(parent) {
  pollTimer_.setInterval(kPollInterval);
  connect(&pollTimer_, &QTimer::timeout, this, &QtMediaDevice::PollPlayback);
}

QtMediaDevice::~QtMediaDevice() {
  // No notice may reach a handler from a device that is going away.
  destroying_ = true;
  onNotify_ = nullptr;
  QCoreApplication::removePostedEvents(this);
  pending_ = false;
  if (activity_ == Activity::Recording) FinishRecording();
  if (activity_ == Activity::Playing || activity_ == Activity::Paused) EndPlayback(std::nullopt);
  Bury();
  CloseContents();
}

std::string QtMediaDevice::TextForCode(int code) {
  switch (code) {
    case kOk:
      return "The command was carried out.";
    case kNoInputDevice:
      return "No sound input device was found.";
    case kNoOutputDevice:
      return "No sound output device was found.";
    case kServerNotAnswering:
      return "The sound server does not answer.";
    case kFileNotOpened:
      return "The file could not be opened.";
    case kNotPlayableWave:
      return "The file is not a wave file this program can play.";
    case kNotSaved:
      return "The recording could not be saved.";
    case kRecordingNotStarted:
      return "The recording could not be started.";
    case kNotPlayed:
      return "The sound could not be played.";
    case kServerLost:
      return "The sound server stopped answering.";
    case kRecordingNotWritten:
      return "The recording could not be written to disk.";
    case kFormatNotSupported:
      return "The sound device cannot handle the file's format.";
    default:
      return kUnknownErrorCode;
  }
}

std::string QtMediaDevice::ErrorMessage() const {
  std::string text = TextForCode(error_);
  if (error_ != kOk && !errorDetail_.empty() && !text.empty() && text.back() == '.') {
    text.pop_back();
    text += ": " + errorDetail_;
    if (text.back() != '.') text += '.';
  }
  return text;
}

void QtMediaDevice::SetError(int code, std::string detail) {
  error_ = code;
  errorDetail_ = std::move(detail);
}

void QtMediaDevice::Raise() const {
  throw DeviceError(ErrorMessage());
}

void QtMediaDevice::RequireOpen() const {
  if (!open_) throw DeviceError(kNoDeviceOpen);
}

QtMediaDevice::Settings QtMediaDevice::TakeSettings(bool waitDefault, bool notifyDefault) {
  Settings s{wait_.value_or(waitDefault), notify_.value_or(notifyDefault)};
  wait_.reset();
  notify_.reset();
  return s;
}

void QtMediaDevice::Dispose(std::unique_ptr<QObject> object) {
  if (!object) return;
  if (destroying_) {
    object.reset();
    return;
  }
  // Qt 6.4 runs the event loop inside the destructors of its sources and sinks: deleted in the
  // middle of an operation, they would deliver notices and timers from inside the call. Nor may
  // they wait for deleteLater, since a deferred delete still queued when such a destructor spins
  // the loop is carried out a second time. They are deleted from a timer of our own instead.
  graveyard_.push_back(std::move(object));
  if (graveyard_.size() == 1) QTimer::singleShot(0, this, &QtMediaDevice::Bury);
}

void QtMediaDevice::Bury() {
  // In the order they were given up: a sink goes before the reader it pulls from.
  std::vector<std::unique_ptr<QObject>> dead = std::exchange(graveyard_, {});
  for (auto& object : dead)
    object.reset();
}

void QtMediaDevice::Post(NotifyResult result) {
  // A call that waits runs a loop of its own; its notices come only after it has returned.
  if (holdNotices_) {
    held_.push_back(result);
    return;
  }
  // Always through the event loop: the handler must never run inside the call that asked.
  QMetaObject::invokeMethod(
      this,
      [this, result] {
        notifyValue_ = result;
        if (onNotify_) onNotify_(result);
      },
      Qt::QueuedConnection);
}

void QtMediaDevice::EndPending(NotifyResult result) {
  if (!pending_) return;
  pending_ = false;
  Post(result);
}

void QtMediaDevice::Halt(NotifyResult pendingResult) {
  if (activity_ == Activity::Recording) FinishRecording();
  if (activity_ == Activity::Playing || activity_ == Activity::Paused) EndPlayback(std::nullopt);
  EndPending(pendingResult);
}

void QtMediaDevice::CloseContents() {
  // A recording that was never saved is dropped; one that was has the memo's name by now.
  recording_.Release();
  contents_ = Contents{};
  position_ = 0;
  recordedBytes_ = 0;
}

bool QtMediaDevice::CheckDevices() {
  if (!QueryPulseDefaults(kServerTimeout)) {
    SetError(kServerNotAnswering);
    return false;
  }
  if (QMediaDevices::audioInputs().isEmpty()) {
    SetError(kNoInputDevice);
    return false;
  }
  if (QMediaDevices::audioOutputs().isEmpty()) {
    SetError(kNoOutputDevice);
    return false;
  }
  return true;
}

void QtMediaDevice::Open() {
  const Settings s = TakeSettings(true, false);
  if (open_) {
    Halt(NotifyResult::Aborted);
    CloseContents();
    open_ = false;
  }
  if (fileName_.empty()) {
    // The device alone: there must be a server with somewhere to record from and play to.
    if (!CheckDevices()) Raise();
    ClearError();
    if (s.notify) Post(NotifyResult::Successful);
    return;
  }

  const UniqueFd fd(::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    SetError(kFileNotOpened);
    Raise();
  }
  struct stat st {};
  std::vector<std::uint8_t> head;
  bool readable = ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode);
  if (readable) {
    head.resize(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), kWaveHeadLimit));
    std::size_t got = 0;
    while (got < head.size()) {
      const ssize_t n =
          ::pread(fd.Get(), head.data() + got, head.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    readable = got > 0 || st.st_size == 0;
  }
  if (!readable) {
    SetError(kFileNotOpened);
    Raise();
  }
  const WaveReadResult wave = ReadWaveHeader(head, static_cast<std::uint64_t>(st.st_size));
  if (!wave.layout) {
    SetError(kNotPlayableWave);
    Raise();
  }
  // No way to record or play at all (no server): say so now, as a missing wave device would.
  if (QMediaDevices::audioInputs().isEmpty() && QMediaDevices::audioOutputs().isEmpty()) {
    if (!CheckDevices()) Raise();
  }

  open_ = true;
  format_ = wave.layout->format;
  contents_ = Contents{fileName_, wave.layout->dataOffset, wave.layout->dataSize, false};
  position_ = 0;
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

void QtMediaDevice::Close() {
  const Settings s = TakeSettings(true, false);
  if (!open_) return;
  Halt(NotifyResult::Aborted);
  CloseContents();
  open_ = false;
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

QAudioDevice QtMediaDevice::ServerDefaultDevice(Direction direction, const QAudioFormat& format) {
  const bool input = direction == Direction::kInput;
  const auto defaults = QueryPulseDefaults(kServerTimeout);
  if (!defaults) {
    SetError(kServerNotAnswering);
    return {};
  }
  const QList<QAudioDevice> devices =
      input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
  if (devices.isEmpty()) {
    SetError(input ? kNoInputDevice : kNoOutputDevice);
    return {};
  }
  // Qt 6.4 marks the wrong device as the default when there are several; the server knows.
  QAudioDevice device = PickByName(devices, input ? defaults->source : defaults->sink);
  if (device.isNull()) {
    device = input ? QMediaDevices::defaultAudioInput() : QMediaDevices::defaultAudioOutput();
  }
  if (device.isNull()) device = devices.front();
  if (!device.isFormatSupported(format)) {
    SetError(kFormatNotSupported);
    return {};
  }
  return device;
}

void QtMediaDevice::Stop() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(true, false);
  Halt(NotifyResult::Aborted);
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

}  // namespace parlotine
