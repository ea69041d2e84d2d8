// The recording half of QtMediaDevice: from the sound server's source into the recording file,
// and saving what was recorded.
#include "platform/QtMediaDevice.h"

#include <QAudioSource>
#include <QIODevice>

#include <array>
#include <chrono>
#include <ctime>
#include <utility>

#include "platform/QtMediaDeviceParts.h"
#include "store/FileOps.h"

namespace parlotine {

using device_parts::ErrnoText;
using device_parts::ToQt;

namespace {

// How often a recording's header is brought up to date and the file flushed to disk.
constexpr std::chrono::milliseconds kSyncInterval{1000};

}  // namespace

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
    Dispose(std::move(source_));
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
    Dispose(std::move(source_));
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

}  // namespace parlotine
