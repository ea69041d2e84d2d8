#include "platform/PulseMediaDevice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "store/Translate.h"
#include "store/UniqueFd.h"

namespace parlotine {

PulseMediaDevice::PulseMediaDevice(QObject* parent) : QObject(parent) {
  watch_timer_.setInterval(kWatchInterval);
  connect(&watch_timer_, &QTimer::timeout, this, &PulseMediaDevice::Watch);
}

PulseMediaDevice::~PulseMediaDevice() {
  // No notice may reach a handler from a device that is going away.
  on_notify_ = nullptr;
  // Notices queued earlier are removed and pending_ is cleared before the activities are ended, so
  // that ending them reports nothing to anyone. The context goes last, since a recording or
  // playback may still need it.
  QCoreApplication::removePostedEvents(this);
  pending_ = false;
  if (activity_ == Activity::kRecording) FinishRecording();
  if (activity_ == Activity::kPlaying || activity_ == Activity::kPaused) EndPlayback(std::nullopt);
  CloseContents();
  DropContext();
}

std::string PulseMediaDevice::TextForCode(int code) {
  switch (code) {
    case kOk:
      return PARLOTINE_TR("SoundDevice", "The command was carried out.");
    case kNoInputDevice:
      return PARLOTINE_TR("SoundDevice", "No sound input device was found.");
    case kNoOutputDevice:
      return PARLOTINE_TR("SoundDevice", "No sound output device was found.");
    case kServerNotAnswering:
      // Said when no server answers at start-up: the user must know what to start.
      return PARLOTINE_TR(
          "SoundDevice",
          "The sound server does not answer. Start a PulseAudio server, or PipeWire with "
          "pipewire-pulse.");
    case kFileNotOpened:
      return PARLOTINE_TR("SoundDevice", "The file could not be opened.");
    case kNotPlayableWave:
      return PARLOTINE_TR("SoundDevice", "The file is not a wave file this program can play.");
    case kNotSaved:
      return PARLOTINE_TR("SoundDevice", "The recording could not be saved.");
    case kRecordingNotStarted:
      return PARLOTINE_TR("SoundDevice", "The recording could not be started.");
    case kNotPlayed:
      return PARLOTINE_TR("SoundDevice", "The sound could not be played.");
    case kServerLost:
      return PARLOTINE_TR("SoundDevice", "The sound server stopped answering.");
    case kRecordingNotWritten:
      return PARLOTINE_TR("SoundDevice", "The recording could not be written to disk.");
    case kFormatNotSupported:
      return PARLOTINE_TR("SoundDevice", "The sound device cannot handle the file's format.");
    case kMicrophoneGone:
      return PARLOTINE_TR("SoundDevice",
                          "The microphone \"%1\" went away; the recording up to here is kept.");
    default:
      return PARLOTINE_TR("SoundDevice", kUnknownErrorCode);
  }
}

std::string PulseMediaDevice::ErrorMessage() const {
  std::string text = TextForCode(error_);
  if (error_ == kMicrophoneGone) return FillIn(text, {error_detail_});
  if (error_ != kOk && !error_detail_.empty() && !text.empty() && text.back() == '.') {
    text.pop_back();
    text += ": " + error_detail_;
    if (text.back() != '.') text += '.';
  }
  return text;
}

void PulseMediaDevice::SetError(int code, std::string detail) {
  // Code and detail are replaced together, so the detail of an earlier error is not joined to this
  // one.
  error_ = code;
  error_detail_ = std::move(detail);
}

void PulseMediaDevice::Raise() const {
  throw DeviceError(ErrorMessage());
}

void PulseMediaDevice::RaiseFailed(int code) {
  if (error_ == kOk) SetError(code);
  Raise();
}

void PulseMediaDevice::RequireOpen() const {
  if (!open_) throw DeviceError(PARLOTINE_TR("SoundDevice", kNoDeviceOpen));
}

PulseMediaDevice::Settings PulseMediaDevice::TakeSettings(bool wait_default, bool notify_default) {
  // What the caller set explicitly wins over the command's default. Both are then reset, so a
  // setting holds for one command and does not leak into the next.
  Settings s{wait_.value_or(wait_default), notify_.value_or(notify_default)};
  wait_.reset();
  notify_.reset();
  return s;
}

void PulseMediaDevice::Post(NotifyResult result) {
  // A call that waits runs a loop of its own; its notices come only after it has returned.
  if (hold_notices_) {
    held_.push_back(result);
    return;
  }
  // Always through the event loop: the handler must never run inside the call that asked.
  QMetaObject::invokeMethod(
      this,
      [this, result] {
        notify_value_ = result;
        // Why, as the device says it when the notice comes: a stop meanwhile has cleared it.
        std::optional<std::string> failure;
        if (result == NotifyResult::Failure && error_ != kOk) failure = ErrorMessage();
        if (on_notify_) on_notify_(result, failure);
      },
      Qt::QueuedConnection);
}

void PulseMediaDevice::EndPending(NotifyResult result) {
  if (!pending_) return;
  // Cleared before posting, so a pending command gets one notice however many paths try to end it.
  pending_ = false;
  Post(result);
}

void PulseMediaDevice::Halt(NotifyResult pending_result) {
  // Leaves neither a recording nor a playback running. The given result is posted only if a
  // command was still pending, so halting an idle device is silent.
  if (activity_ == Activity::kRecording) FinishRecording();
  if (activity_ == Activity::kPlaying || activity_ == Activity::kPaused) EndPlayback(std::nullopt);
  EndPending(pending_result);
}

void PulseMediaDevice::LetGoOfRecording() {
  // Keep is for a recording marked to stay that has not yet received the memo's name; in every
  // other case it is released. The mark is used up either way.
  if (keep_recording_ && !recording_.HasMemoName()) {
    recording_.Keep();
  } else {
    recording_.Release();
  }
  keep_recording_ = false;
}

void PulseMediaDevice::CloseContents() {
  // A recording that was never saved is dropped; one that was has the memo's name by now, and
  // one whose save failed stays where the failure's text said it is.
  LetGoOfRecording();
  contents_ = Contents{};
  position_ = 0;
  recorded_bytes_ = 0;
}

void PulseMediaDevice::HandleEnds() {
  check_queued_ = false;
  if (activity_ == Activity::kRecording) TakeRecorderEvents();
  if (activity_ == Activity::kPlaying || activity_ == Activity::kPaused) TakePlayerEvents();
  if (server_lost_) {
    server_lost_ = false;
    microphone_lost_ = false;
    ServerLost();
    return;
  }
  if (microphone_lost_) {
    MicrophoneLost();  // which clears it
    return;
  }
  if (activity_ == Activity::kRecording && record_write_failed_) {
    FinishRecording();
    EndPending(NotifyResult::Failure);
    return;
  }
  if (activity_ == Activity::kPlaying && play_read_error_ != 0) {
    SetError(kNotPlayed, std::strerror(play_read_error_));
    EndPlayback(NotifyResult::Failure);
    return;
  }
  if (activity_ == Activity::kPlaying && drained_) EndPlayback(NotifyResult::Successful);
}

void PulseMediaDevice::Open() {
  const Settings s = TakeSettings(true, false);
  if (open_) {
    // The old contents are let go before the new file is looked at, so an Open that fails leaves
    // nothing open. A command still pending gets its Aborted notice ahead of the one for this
    // Open.
    Halt(NotifyResult::Aborted);
    CloseContents();
    open_ = false;
  }
  if (file_name_.empty()) {
    // The device alone: there must be a server with somewhere to record from and play to.
    if (!CheckDevices(Deadline())) Raise();
    ClearError();
    if (s.notify) Post(NotifyResult::Successful);
    return;
  }

  // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; the check for a
  // regular file below then turns it away.
  const UniqueFd fd(::open(file_name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    // pread may return less than asked, so it is repeated from where it stopped. The buffer is
    // then cut to what really arrived, in case the file shrank or a read failed midway.
    while (got < head.size()) {
      const ssize_t n =
          ::pread(fd.Get(), head.data() + got, head.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    // Nothing read is an error only if the file has a size; an empty file goes on to the header
    // check, which judges its contents.
    readable = got > 0 || st.st_size == 0;
  }
  if (!readable) {
    SetError(kFileNotOpened);
    Raise();
  }
  // The head may be only a part of the file, so the true size is passed along with it.
  const WaveReadResult wave = ReadWaveHeader(head, static_cast<std::uint64_t>(st.st_size));
  if (!wave.layout) {
    SetError(kNotPlayableWave);
    Raise();
  }
  // No way to record or play at all (no server): say so now, as a missing wave device would.
  if (!Connect(Deadline())) Raise();

  // Set only after every check has passed, together with the format and the place of the sound
  // data that later commands rely on.
  open_ = true;
  format_ = wave.layout->format;
  contents_ = Contents{file_name_, wave.layout->data_offset, wave.layout->data_size, false};
  position_ = 0;
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

void PulseMediaDevice::Close() {
  // Taken before the early return, so that settings given for a Close with nothing open do not
  // stay behind for the next command.
  const Settings s = TakeSettings(true, false);
  if (!open_) return;
  Halt(NotifyResult::Aborted);
  CloseContents();
  open_ = false;
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

std::optional<std::string> PulseMediaDevice::Stop() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(true, false);
  // A recording that ended by itself says why until it is stopped.
  std::optional<std::string> ended;
  if (activity_ == Activity::kRecording) TakeRecorderEvents();
  if (error_ != kOk) ended = ErrorMessage();
  Halt(NotifyResult::Aborted);
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
  return ended;
}

}  // namespace parlotine
