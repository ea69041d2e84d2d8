#include "platform/QtMediaDevice.h"

#include <fcntl.h>
#include <sys/file.h>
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
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/PulseDefaults.h"
#include "store/RecordingFile.h"

namespace parlotine {

using namespace std::chrono_literals;

namespace {

constexpr auto kServerTimeout = 2000ms;
constexpr auto kPollInterval = 20ms;
// How much longer than the memo's remaining length the end of playback may take to show in the
// sink's processed time before it counts as ended anyway.
constexpr auto kDrainGrace = 1000ms;
constexpr std::size_t kCopyChunk = 64 * 1024;
// Recorded samples are handed to the disk in pieces of this size as they come.
constexpr std::uint64_t kWritebackChunk = 64 * 1024;
// How often a recording's header is brought up to date and the file flushed to disk.
constexpr auto kSyncInterval = 1000ms;

std::string ErrnoText(int errnum) {
  return std::strerror(errnum);
}

std::string DirectoryOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  return dir.empty() ? std::string(".") : dir;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PwriteAll(int fd, const void* data, std::size_t size, off_t at) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, p, size, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

// Writes header and pad byte around samples already in place, drops anything after them, and
// flushes the file to disk. On a full disk with no room for the pad byte, the last sample gives
// way to it, so that a recording that filled the disk can still be saved.
bool FinishWaveFile(int fd, const WaveFormat& format, std::uint64_t& dataSize) {
  if (dataSize & 1u) {
    const std::uint8_t pad = 0;
    if (!PwriteAll(fd, &pad, 1, static_cast<off_t>(kWaveHeaderSize + dataSize))) {
      if (errno != ENOSPC && errno != EDQUOT) return false;
      --dataSize;
    }
  }
  const auto header = WaveHeaderBytes(format, static_cast<std::uint32_t>(dataSize));
  if (!PwriteAll(fd, header.data(), header.size(), 0)) return false;
  const std::uint64_t end = kWaveHeaderSize + dataSize + (dataSize & 1u);
  if (::ftruncate(fd, static_cast<off_t>(end)) != 0) return false;
  return ::fsync(fd) == 0;
}

// Starts writing samples [from, to) of a recording to disk without waiting for it, once a chunk's
// worth has come; returns where the next chunk starts. Left to the kernel, which may hold dirty
// pages for minutes, a long recording would all be flushed by the fsync of Save, making the stop
// of a long memo slow; this way only its last seconds are.
std::uint64_t StartWriteback(int fd, std::uint64_t from, std::uint64_t to) {
  if (to - from < kWritebackChunk) return from;
  ::sync_file_range(fd, static_cast<off_t>(kWaveHeaderSize + from), static_cast<off_t>(to - from),
                    SYNC_FILE_RANGE_WRITE);
  return to;
}

// Files we create get the permissions an ordinary create would give them, not mkstemp's 0600.
void UseUmaskPermissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// So that a rename just made survives a crash.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  ~SampleReader() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Start(const std::string& path, std::uint64_t offset, std::uint64_t length) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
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
      n = ::pread(fd_, data, want, static_cast<off_t>(offset_ + cursor_));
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
  int fd_ = -1;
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
  // A recording that was never saved is dropped; one that was has its own name by now.
  if (contents_.temporary || recordingSaved_) ReleaseRecordingFile();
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

  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(kFileNotOpened);
    Raise();
  }
  struct stat st {};
  std::vector<std::uint8_t> head;
  bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (readable) {
    head.resize(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), kWaveHeadLimit));
    std::size_t got = 0;
    while (got < head.size()) {
      const ssize_t n = ::pread(fd, head.data() + got, head.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    readable = got > 0 || st.st_size == 0;
  }
  ::close(fd);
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
  std::string path = RecordingFilePattern(DirectoryOf(contents_.path), std::time(nullptr));
  int fd = ::mkostemps(path.data(), static_cast<int>(std::strlen(kRecordingFileSuffix)), O_CLOEXEC);
  if (fd >= 0) UseUmaskPermissions(fd);
  const auto header = WaveHeaderBytes(format_, 0);
  if (fd < 0 || !WriteAll(fd, header.data(), header.size())) {
    const int errnum = errno;
    if (fd >= 0) {
      ::close(fd);
      ::unlink(path.c_str());
    }
    // Recording again into the open contents starts them afresh, even when it fails.
    if (contents_.temporary) contents_.dataSize = 0;
    SetError(kRecordingNotStarted, ErrnoText(errnum));
    return false;
  }
  // The lock tells a Parlotine starting meanwhile that this file is no crash's left-over. It is
  // held for as long as the file has this name.
  const int lock = ::dup(fd);
  if (lock >= 0) ::flock(lock, LOCK_EX | LOCK_NB);
  // An earlier recording into the same contents gives way to this one.
  if (contents_.temporary || recordingSaved_) ReleaseRecordingFile();
  recordingPath_ = path;
  recordingLock_ = lock;
  // From here on the contents are the recording, empty until samples come.
  contents_ = Contents{path, kWaveHeaderSize, 0, true};
  position_ = 0;
  recordedBytes_ = 0;
  writtenBackBytes_ = 0;
  syncedBytes_ = 0;
  syncedOnce_ = false;
  nextSync_ = std::chrono::steady_clock::now() + kSyncInterval;
  recordWriteFailed_ = false;

  source_ = std::make_unique<QAudioSource>(device, format, this);
  sourceIo_ = source_->start();
  // With no server start() fails without a state change: the error is there at once.
  if (!sourceIo_ || source_->error() != QAudio::NoError) {
    const bool serverGone = source_->error() == QAudio::FatalError;
    Dispose(source_);
    ::close(fd);
    SetError(serverGone ? kServerNotAnswering : kRecordingNotStarted);
    return false;
  }
  recordFd_ = fd;
  connect(sourceIo_.data(), &QIODevice::readyRead, this, &QtMediaDevice::DrainSource);
  // Queued: the source must never be stopped or deleted inside its own signal.
  connect(source_.get(), &QAudioSource::stateChanged, this, &QtMediaDevice::OnSourceStateChanged,
          Qt::QueuedConnection);
  activity_ = Activity::Recording;
  return true;
}

void QtMediaDevice::DrainSource() {
  if (!source_ || !sourceIo_ || recordFd_ < 0) return;
  const QAudio::State state = source_->state();
  if (state != QAudio::ActiveState && state != QAudio::IdleState) return;
  const std::uint64_t cap = kMaxWaveDataSize - kMaxWaveDataSize % format_.blockAlign;
  std::array<char, 16 * 1024> buffer;
  for (;;) {
    const qint64 n = sourceIo_->read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (n <= 0) break;
    if (recordWriteFailed_) continue;
    // Past 4 GiB a wave file cannot count its samples; what comes later is dropped.
    const std::uint64_t room = cap - std::min(cap, recordedBytes_);
    const std::size_t keep = static_cast<std::size_t>(std::min<std::uint64_t>(room, n));
    if (keep == 0) continue;
    if (!WriteAll(recordFd_, buffer.data(), keep)) {
      FailRecordingWrite(errno);
      continue;
    }
    recordedBytes_ += keep;
    contents_.dataSize = recordedBytes_;
  }
  writtenBackBytes_ = StartWriteback(recordFd_, writtenBackBytes_, recordedBytes_);
  // About once a second while samples come, never while they do not: nothing runs when idle.
  if (!recordWriteFailed_ && recordedBytes_ != syncedBytes_ &&
      std::chrono::steady_clock::now() >= nextSync_) {
    SyncRecordingFile();
  }
}

void QtMediaDevice::SyncRecordingFile() {
  // The header counts what is on disk, in whole frames and an even number of bytes, so that the
  // file is a valid wave file without its pad byte; flushed with it, a power cut leaves all but
  // the last second.
  std::uint64_t counted = recordedBytes_ - recordedBytes_ % format_.blockAlign;
  counted -= counted & 1u;
  const auto header = WaveHeaderBytes(format_, static_cast<std::uint32_t>(counted));
  if (!PwriteAll(recordFd_, header.data(), header.size(), 0) || ::fdatasync(recordFd_) != 0) {
    FailRecordingWrite(errno);
    return;
  }
  // The first time, the file's name too.
  if (!syncedOnce_) SyncDirectory(DirectoryOf(recordingPath_));
  syncedOnce_ = true;
  syncedBytes_ = recordedBytes_;
  nextSync_ = std::chrono::steady_clock::now() + kSyncInterval;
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

void QtMediaDevice::ReleaseRecordingFile() {
  if (!recordingPath_.empty()) ::unlink(recordingPath_.c_str());
  if (recordingLock_ >= 0) ::close(recordingLock_);
  recordingPath_.clear();
  recordingLock_ = -1;
  recordingSaved_ = false;
}

void QtMediaDevice::ForgetSavedRecording() {
  // Once saved, the recording's own name stays until the next operation, by when the memo is in
  // the index: a crash in between finds the same file under both names and loses nothing.
  if (recordingSaved_) ReleaseRecordingFile();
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
  if (recordFd_ >= 0) {
    // A valid wave file on disk from now on, even if the program ends before Save.
    const auto header = WaveHeaderBytes(format_, static_cast<std::uint32_t>(recordedBytes_));
    PwriteAll(recordFd_, header.data(), header.size(), 0);
    ::fdatasync(recordFd_);
    ::close(recordFd_);
    recordFd_ = -1;
  }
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
    saved = SaveByRenaming(reason);
    // Another file system: the samples have to be copied after all.
    if (!saved && reason.empty()) saved = SaveByCopying(reason);
  } else {
    saved = SaveByCopying(reason);
  }
  if (!saved) {
    SetError(kNotSaved, reason);
    return;
  }
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

bool QtMediaDevice::SaveByRenaming(std::string& reason) {
  const int fd = ::open(contents_.path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 || !FinishWaveFile(fd, format_, contents_.dataSize)) {
    reason = ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  // The complete file gets its name in one step: there is never a half memo. A second name
  // rather than a rename, so that the recording's own name stays until the caller has stored the
  // memo (ForgetSavedRecording); a file already under the name is replaced, as a save does.
  if (::link(contents_.path.c_str(), fileName_.c_str()) == 0) {
    recordingSaved_ = true;
  } else if (errno == EXDEV) {
    return false;
  } else {
    // A name that is taken, or a file system without hard links.
    if (::rename(contents_.path.c_str(), fileName_.c_str()) != 0) {
      if (errno != EXDEV) reason = ErrnoText(errno);
      return false;
    }
    ReleaseRecordingFile();
  }
  SyncDirectory(DirectoryOf(fileName_));
  contents_ = Contents{fileName_, kWaveHeaderSize, contents_.dataSize, false};
  return true;
}

bool QtMediaDevice::SaveByCopying(std::string& reason) {
  const int in = ::open(contents_.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  std::string temp = DirectoryOf(fileName_) + "/.parlotine-save-XXXXXX";
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    reason = ErrnoText(errno);
    ::close(in);
    return false;
  }
  UseUmaskPermissions(out);
  bool ok = true;
  const auto reserve = WaveHeaderBytes(format_, 0);
  ok = WriteAll(out, reserve.data(), reserve.size());
  std::vector<char> buffer(kCopyChunk);
  std::uint64_t done = 0;
  while (ok && done < contents_.dataSize) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), contents_.dataSize - done));
    const ssize_t n =
        ::pread(in, buffer.data(), want, static_cast<off_t>(contents_.dataOffset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      ok = false;
      break;
    }
    ok = WriteAll(out, buffer.data(), static_cast<std::size_t>(n));
    done += static_cast<std::uint64_t>(n);
  }
  std::uint64_t saved = contents_.dataSize;
  ok = ok && FinishWaveFile(out, format_, saved);
  if (ok && ::rename(temp.c_str(), fileName_.c_str()) != 0) ok = false;
  if (!ok) reason = ErrnoText(errno);
  ::close(out);
  ::close(in);
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(DirectoryOf(fileName_));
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
