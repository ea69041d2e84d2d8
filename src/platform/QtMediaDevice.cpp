#include "platform/QtMediaDevice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/PulseDefaults.h"
#include "store/FileOps.h"
#include "store/UniqueFd.h"

namespace parlotine {

using namespace std::chrono_literals;

namespace {

constexpr auto kServerTimeout = 2000ms;
constexpr auto kPollInterval = 20ms;
// How much longer than the memo's remaining length the end of playback may take to show in the
// sink's processed time before it counts as ended anyway.
constexpr auto kDrainGrace = 1000ms;
// How often a recording's header is brought up to date and the file flushed to disk.
constexpr auto kSyncInterval = 1000ms;

std::string ErrnoText(int errnum) {
  return std::strerror(errnum);
}

QAudioFormat ToQt(const WaveFormat& f) {
  QAudioFormat q;
  q.setSampleRate(static_cast<int>(f.sampleRate));
  q.setChannelCount(f.channels);
  q.setSampleFormat(f.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return q;
}

template <typename Devices>
auto PickByName(const Devices& devices, const std::string& name) {
  for (const auto& d : devices) {
    if (d.id().toStdString() == name) return d;
  }
  return typename Devices::value_type();
}

}  // namespace

// Hands a range of a file's bytes to the sink, read as it plays so that memory stays flat.
class SampleReader : public QIODevice {
 public:
  explicit SampleReader(QObject* parent) : QIODevice(parent) {}

  bool Start(const std::string& path, std::uint64_t offset, std::uint64_t length) {
    fd_.Reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd_.Valid()) {
      failure_ = errno;
      return false;
    }
    offset_ = offset;
    length_ = length;
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }

  bool isSequential() const override { return false; }
  qint64 size() const override { return static_cast<qint64>(length_); }
  bool atEnd() const override { return cursor_ >= length_; }
  bool seek(qint64 pos) override {
    if (pos < 0 || static_cast<std::uint64_t>(pos) > length_) return false;
    cursor_ = static_cast<std::uint64_t>(pos);
    return QIODevice::seek(pos);
  }
  // The errno of a failed read; 0 while all is well.
  int Failure() const { return failure_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const std::uint64_t want = std::min<std::uint64_t>(static_cast<std::uint64_t>(maxSize),
                                                       length_ - std::min(cursor_, length_));
    if (want == 0 || failure_ != 0) return 0;
    ssize_t n;
    do {
      n = ::pread(fd_.Get(), data, want, static_cast<off_t>(offset_ + cursor_));
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      // A read error, or the file shrank under us: report it through Failure() rather than -1,
      // which the sink does not handle.
      failure_ = n < 0 ? errno : EIO;
      return 0;
    }
    cursor_ += static_cast<std::uint64_t>(n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  UniqueFd fd_;
  std::uint64_t offset_ = 0;
  std::uint64_t length_ = 0;
  std::uint64_t cursor_ = 0;
  int failure_ = 0;
};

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

template <typename T>
void QtMediaDevice::Dispose(std::unique_ptr<T>& object) {
  if (!object) return;
  if (destroying_) {
    object.reset();
    return;
  }
  // Qt 6.4 runs the event loop inside the destructors of its sources and sinks: deleted in the
  // middle of an operation, they would deliver notices and timers from inside the call. Nor may
  // they wait for deleteLater, since a deferred delete still queued when such a destructor spins
  // the loop is carried out a second time. They are deleted from a timer of our own instead.
  graveyard_.push_back(std::unique_ptr<QObject>(object.release()));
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

void QtMediaDevice::StartRecording() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(false, true);
  if (s.notify) EndPending(NotifyResult::Superseded);
  Halt(NotifyResult::Aborted);
  // Recording has no end of its own to wait for, so Wait changes nothing here.
  if (!BeginRecording()) return;
  ClearError();
  pending_ = s.notify;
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

bool QtMediaDevice::BeginRecording() {
  const QAudioFormat format = ToQt(format_);
  const QAudioDevice device = ServerDefaultDevice(Direction::kInput, format);
  if (device.isNull()) return false;

  // The samples go to a file beside the open one as they arrive, behind a header that is kept
  // valid, so that a crash leaves a wave file that the next start stores as a memo. Its name
  // carries the start time; Save then only has to finish the header and give it the memo's name.
  RecordingFile file;
  if (const int err = file.Create(ParentDirectory(contents_.path), std::time(nullptr), format_)) {
    // Recording again into the open contents starts them afresh, even when it fails.
    if (contents_.temporary) contents_.dataSize = 0;
    SetError(kRecordingNotStarted, ErrnoText(err));
    return false;
  }
  // An earlier recording into the same contents gives way to this one.
  recording_ = std::move(file);
  // From here on the contents are the recording, empty until samples come.
  contents_ = Contents{recording_.Path(), kWaveHeaderSize, 0, true};
  position_ = 0;
  recordedBytes_ = 0;
  nextSync_ = std::chrono::steady_clock::now() + kSyncInterval;
  recordWriteFailed_ = false;

  source_ = std::make_unique<QAudioSource>(device, format, this);
  sourceIo_ = source_->start();
  // With no server start() fails without a state change: the error is there at once.
  if (!sourceIo_ || source_->error() != QAudio::NoError) {
    const bool serverGone = source_->error() == QAudio::FatalError;
    Dispose(source_);
    SetError(serverGone ? kServerNotAnswering : kRecordingNotStarted);
    return false;
  }
  connect(sourceIo_.data(), &QIODevice::readyRead, this, &QtMediaDevice::DrainSource);
  // Queued: the source must never be stopped or deleted inside its own signal.
  connect(source_.get(), &QAudioSource::stateChanged, this, &QtMediaDevice::OnSourceStateChanged,
          Qt::QueuedConnection);
  activity_ = Activity::Recording;
  return true;
}

void QtMediaDevice::DrainSource() {
  if (!source_ || !sourceIo_ || activity_ != Activity::Recording) return;
  const QAudio::State state = source_->state();
  if (state != QAudio::ActiveState && state != QAudio::IdleState) return;
  std::array<char, 16 * 1024> buffer;
  for (;;) {
    const qint64 n = sourceIo_->read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (n <= 0) break;
    if (recordWriteFailed_) continue;
    if (const int err = recording_.Append(buffer.data(), static_cast<std::size_t>(n))) {
      FailRecordingWrite(err);
      continue;
    }
    recordedBytes_ = recording_.DataSize();
    contents_.dataSize = recordedBytes_;
  }
  // About once a second while samples come, never while they do not: nothing runs when idle. A
  // power cut then leaves all but the last second.
  if (!recordWriteFailed_ && recording_.NeedsSync() &&
      std::chrono::steady_clock::now() >= nextSync_) {
    if (const int err = recording_.Sync()) {
      FailRecordingWrite(err);
      return;
    }
    nextSync_ = std::chrono::steady_clock::now() + kSyncInterval;
  }
}

void QtMediaDevice::FailRecordingWrite(int errnum) {
  // Disk full or the like: what is on disk so far stays, and the recording ends.
  recordWriteFailed_ = true;
  SetError(kRecordingNotWritten, ErrnoText(errnum));
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (activity_ != Activity::Recording) return;
        FinishRecording();
        EndPending(NotifyResult::Failure);
      },
      Qt::QueuedConnection);
}

void QtMediaDevice::ForgetSavedRecording() {
  // Once saved, the recording's own name stays until the next operation, by when the memo is in
  // the index: a crash in between finds the same file under both names and loses nothing.
  if (recording_.HasMemoName()) recording_.Release();
}

void QtMediaDevice::FinishRecording() {
  if (source_) {
    // Take what the server has delivered but the timer has not yet handed over.
    DrainSource();
    disconnect(source_.get(), nullptr, this, nullptr);
    if (sourceIo_) disconnect(sourceIo_.data(), nullptr, this, nullptr);
    source_->stop();
    Dispose(source_);
    sourceIo_ = nullptr;
  }
  // A valid wave file on disk from now on, even if the program ends before Save.
  recording_.EndSamples();
  contents_.dataSize = recordedBytes_;
  activity_ = Activity::Idle;
}

void QtMediaDevice::OnSourceStateChanged() {
  if (!source_ || activity_ != Activity::Recording) return;
  if (source_->state() == QAudio::StoppedState && source_->error() != QAudio::NoError) {
    HandleSourceFailure();
  }
}

void QtMediaDevice::HandleSourceFailure() {
  // The server went away (or the stream broke): keep every sample that arrived.
  FinishRecording();
  SetError(kServerLost);
  EndPending(NotifyResult::Failure);
}

void QtMediaDevice::Stop() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(true, false);
  Halt(NotifyResult::Aborted);
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

void QtMediaDevice::Save() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(true, false);
  if (fileName_.empty()) return;
  // The contents must be complete before they are written.
  if (activity_ == Activity::Recording) Halt(NotifyResult::Aborted);

  std::string reason;
  bool saved = false;
  if (contents_.temporary) {
    saved = SaveRecording(reason);
  } else {
    saved = SaveCopy(reason);
  }
  if (!saved) {
    SetError(kNotSaved, reason);
    return;
  }
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

bool QtMediaDevice::SaveRecording(std::string& reason) {
  const int err = recording_.Finish(contents_.dataSize);
  // One sample less when the pad byte took its place on a full disk.
  contents_.dataSize = recording_.DataSize();
  if (err != 0) {
    reason = ErrnoText(err);
    return false;
  }
  const RecordingFile::SaveResult result = recording_.SaveAs(fileName_);
  if (result.error != 0) {
    reason = ErrnoText(result.error);
    return false;
  }
  // Under the memo's name the file is the memo; a copy leaves the recording as it was.
  if (!result.copied) contents_ = Contents{fileName_, kWaveHeaderSize, contents_.dataSize, false};
  return true;
}

bool QtMediaDevice::SaveCopy(std::string& reason) {
  const WaveLayout samples{format_, contents_.dataOffset, contents_.dataSize};
  if (const int err = SaveWaveCopy(contents_.path, samples, fileName_)) {
    reason = ErrnoText(err);
    return false;
  }
  return true;
}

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
    Dispose(sink);
    Dispose(reader);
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
    Dispose(sink_);
  }
  Dispose(reader_);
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
