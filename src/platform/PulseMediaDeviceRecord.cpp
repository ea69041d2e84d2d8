// The recording half of PulseMediaDevice: from the server's default source into the recording
// file, and saving what was recorded.
#include <pulse/error.h>

#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/PulseMediaDevice.h"
#include "store/FileOps.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

using namespace std::chrono_literals;

// How often a recording's header is brought up to date and the file flushed to disk.
constexpr auto kSyncInterval = 1000ms;
// How much sound the server gathers before it hands it over: small, so that the first samples
// reach the file at once, and a stop finds little left on the way.
constexpr pa_usec_t kRecordFragmentUsec = 10000;
// How long the input level holds its peak: about as long as the window takes to show it.
constexpr auto kLevelHold = 200ms;

std::string ErrnoText(int errnum) {
  return std::strerror(errnum);
}

}  // namespace

void PulseMediaDevice::StartRecording() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(false, true);
  if (s.notify) EndPending(NotifyResult::Superseded);
  Halt(NotifyResult::Aborted);
  // Recording has no end of its own to wait for, so Wait changes nothing here.
  if (!BeginRecording()) RaiseFailed(kRecordingNotStarted);
  ClearError();
  pending_ = s.notify;
}

bool PulseMediaDevice::BeginRecording() {
  pa_sample_spec sample_format{};
  if (!SpecFor(format_, sample_format)) {
    SetError(kFormatNotSupported);
    return false;
  }
  const TimePoint deadline = Deadline();
  if (!Connect(deadline)) return false;

  // The samples go to a file beside the open one as they arrive, behind a header that is kept
  // valid, so that a crash leaves a wave file that the next start stores as a memo. Its name
  // carries the start time; Save then only has to finish the header and give it the memo's name.
  RecordingFile file;
  if (const int err = file.Create(ParentDirectory(contents_.path), std::time(nullptr), format_)) {
    // Recording again into the open contents starts them afresh, even when it fails.
    if (contents_.temporary) contents_.data_size = 0;
    SetError(kRecordingNotStarted, ErrnoText(err));
    return false;
  }
  // An earlier recording into the same contents gives way to this one.
  LetGoOfRecording();
  recording_ = std::move(file);
  // From here on the contents are the recording, empty until samples come.
  contents_ = Contents{recording_.Path(), kWaveHeaderSize, 0, true};
  position_ = 0;
  recorded_bytes_ = 0;
  input_level_ = 0.0;
  level_since_ = std::chrono::steady_clock::now();
  last_sound_ = level_since_;
  next_sync_ = std::chrono::steady_clock::now() + kSyncInterval;
  record_write_failed_ = false;

  record_ = NewStream("Recording", sample_format);
  if (!record_) return false;
  pa_stream_set_read_callback(record_, OnRead, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
  attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kRecordFragmentUsec, &sample_format));
  if (pa_stream_connect_record(record_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) < 0) {
    GiveUpStream(record_);
    SetError(kRecordingNotStarted, pa_strerror(pa_context_errno(context_)));
    return false;
  }
  if (!AwaitStream(record_, deadline, kRecordingNotStarted, kNoInputDevice)) return false;
  activity_ = Activity::kRecording;
  StartWatch();
  WatchMicrophone(deadline);
  return true;
}

void PulseMediaDevice::WatchMicrophone(TimePoint deadline) {
  ForgetMicrophone();
  source_index_ = pa_stream_get_device_index(record_);
  if (const char* name = pa_stream_get_device_name(record_)) source_name_ = name;
  source_description_ = source_name_;
  pa_stream_set_moved_callback(record_, OnMoved, this);
  // Asked for, not waited for: the recording runs meanwhile.
  pa_context_set_subscribe_callback(context_, OnSubscription, this);
  if (pa_operation* op =
          pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SOURCE, nullptr, nullptr)) {
    pa_operation_unref(op);
  }
  AskAboutMicrophone(
      pa_context_get_source_info_by_index(context_, source_index_, OnSourceInfo, this));
  // Its description, for the message should it go away soon: within the bound of the start.
  loop_.RunUntil([this] { return source_described_ || activity_ != Activity::kRecording; },
                 deadline);
}

void PulseMediaDevice::AskAboutMicrophone(pa_operation* operation) {
  if (operation) source_questions_.push_back(operation);
}

void PulseMediaDevice::ForgetMicrophone() {
  // Their answers must not come to a recording that has ended.
  for (pa_operation* op : source_questions_) {
    pa_operation_cancel(op);
    pa_operation_unref(op);
  }
  source_questions_.clear();
  source_index_ = PA_INVALID_INDEX;
  source_name_.clear();
  source_description_.clear();
  source_described_ = false;
  moved_pending_ = false;
  microphone_lost_ = false;
}

void PulseMediaDevice::OnSourceInfo(pa_context*, const pa_source_info* info, int, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (!info || info->index != device->source_index_) {
    device->source_described_ = true;  // no better name than the stream's
    return;
  }
  // The name the user knows it by, as the sound settings show it.
  if (info->description && *info->description) device->source_description_ = info->description;
  device->source_described_ = true;
}

void PulseMediaDevice::OnMoved(pa_stream*, void* userdata) {
  // Moved by the user to another microphone, or by the server because ours went away: the
  // server knows our source by its name still only in the first case.
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (!device->context_ || device->source_name_.empty()) return;
  device->moved_pending_ = true;
  device->AskAboutMicrophone(pa_context_get_source_info_by_name(
      device->context_, device->source_name_.c_str(), OnMovedSourceInfo, device));
}

void PulseMediaDevice::OnMovedSourceInfo(pa_context*, const pa_source_info* info, int eol,
                                         void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (device->activity_ != Activity::kRecording || !device->record_) return;
  if (info) {
    // Ours is still there: the user chose another one, which the recording follows.
    device->moved_pending_ = false;
    device->QueueCheck();  // to take what was held back
    device->source_index_ = pa_stream_get_device_index(device->record_);
    if (const char* name = pa_stream_get_device_name(device->record_)) device->source_name_ = name;
    device->AskAboutMicrophone(pa_context_get_source_info_by_index(
        device->context_, device->source_index_, OnSourceInfo, device));
    return;
  }
  if (eol < 0) {
    // No such source any more: what comes now is another microphone's, or silence.
    device->microphone_lost_ = true;
    device->QueueCheck();
  }
}

void PulseMediaDevice::OnSubscription(pa_context*, pa_subscription_event_type_t type,
                                      std::uint32_t index, void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const auto what = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  if (facility != PA_SUBSCRIPTION_EVENT_SOURCE || what != PA_SUBSCRIPTION_EVENT_REMOVE) return;
  if (device->activity_ != Activity::kRecording || index != device->source_index_) return;
  device->microphone_lost_ = true;
  device->QueueCheck();
}

void PulseMediaDevice::MicrophoneLost() {
  if (activity_ != Activity::kRecording) {
    microphone_lost_ = false;
    return;
  }
  const std::string microphone = source_description_;
  // Every sample that came from it is kept; what the stream got after the move is not its.
  FinishRecording();
  SetError(kMicrophoneGone, microphone);
  EndPending(NotifyResult::Failure);
}

void PulseMediaDevice::OnRead(pa_stream*, std::size_t, void* userdata) {
  static_cast<PulseMediaDevice*>(userdata)->DrainRecordStream();
}

void PulseMediaDevice::DrainRecordStream() {
  if (!record_ || pa_stream_get_state(record_) != PA_STREAM_READY) return;
  // What comes after the microphone went away is another source's, or silence; after a move,
  // it waits until the move is understood.
  if (microphone_lost_ || moved_pending_) return;
  // The level holds the peak for a while, so that a tick between two pieces still sees it.
  const TimePoint now = std::chrono::steady_clock::now();
  if (now - level_since_ >= kLevelHold) {
    input_level_ = 0.0;
    level_since_ = now;
  }
  for (;;) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (pa_stream_peek(record_, &data, &size) < 0 || size == 0) break;
    last_sound_ = now;
    waiting_ = false;
    if (!record_write_failed_) {
      int err = 0;
      if (data) {
        err = recording_.Append(data, size);
        input_level_ = std::max(input_level_,
                                PeakLevel({static_cast<const std::uint8_t*>(data), size}, format_));
      } else {
        // A hole the server left: silence keeps what follows in its place.
        std::array<std::uint8_t, 4096> silence;
        silence.fill(format_.bits_per_sample == 8 ? 0x80 : 0);
        for (std::size_t done = 0; done < size && err == 0;) {
          const std::size_t n = std::min(silence.size(), size - done);
          err = recording_.Append(silence.data(), n);
          done += n;
        }
      }
      if (err != 0) {
        FailRecordingWrite(err);
      } else {
        recorded_bytes_ = recording_.DataSize();
        contents_.data_size = recorded_bytes_;
      }
    }
    pa_stream_drop(record_);
  }
  // About once a second while samples come, and once more a second after the last of them;
  // never while all are flushed: nothing runs when idle. A power cut then leaves all but the
  // last second.
  if (!record_write_failed_ && recording_.NeedsSync() && !sync_timer_.isActive()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_sync_ - now);
    sync_timer_.start(std::max(wait, std::chrono::milliseconds(0)));
  }
}

void PulseMediaDevice::SyncRecording() {
  if (activity_ != Activity::kRecording || record_write_failed_ || !recording_.NeedsSync()) return;
  if (const int err = recording_.Sync()) {
    FailRecordingWrite(err);
    return;
  }
  next_sync_ = std::chrono::steady_clock::now() + kSyncInterval;
}

void PulseMediaDevice::FailRecordingWrite(int errnum) {
  // Disk full or the like: what is on disk so far stays, and the recording ends.
  record_write_failed_ = true;
  SetError(kRecordingNotWritten, ErrnoText(errnum));
  QueueCheck();
}

void PulseMediaDevice::ForgetSavedRecording() {
  // Once saved, the recording's own name stays until the next operation, by when the memo is in
  // the index: a crash in between finds the same file under both names and loses nothing.
  if (recording_.HasMemoName()) recording_.Release();
}

void PulseMediaDevice::FinishRecording() {
  if (record_) {
    // Take what the server has delivered and the event loop has not yet handed over; not after
    // the microphone went away, when that is another source's.
    if (!microphone_lost_) {
      loop_.RunPending();
      DrainRecordStream();
    }
    pa_stream_set_moved_callback(record_, nullptr, nullptr);
    GiveUpStream(record_);
  }
  ForgetMicrophone();
  waiting_ = false;
  // The end of the samples below flushes them.
  sync_timer_.stop();
  // A valid wave file on disk from now on, even if the program ends before Save. It ends on an
  // even count: an odd last sample goes with the stop.
  recording_.EndSamples();
  if (recording_.Holds()) recorded_bytes_ = recording_.DataSize();
  contents_.data_size = recorded_bytes_;
  activity_ = Activity::kIdle;
}

void PulseMediaDevice::Save() {
  RequireOpen();
  ForgetSavedRecording();
  const Settings s = TakeSettings(true, false);
  if (file_name_.empty()) return;
  // The contents must be complete before they are written.
  if (activity_ == Activity::kRecording) Halt(NotifyResult::Aborted);

  std::string reason;
  bool saved = false;
  if (contents_.temporary) {
    saved = SaveRecording(reason);
  } else {
    saved = SaveCopy(reason);
  }
  if (!saved) {
    if (contents_.temporary && recording_.Holds()) {
      // The recording lives only in its own file now: it stays there, whatever comes next, and
      // the user is told where.
      keep_recording_ = true;
      reason += FillIn(PARLOTINE_TR("SoundDevice",
                                    ". The recording is kept as \"%1\", and Parlotine stores it "
                                    "as a memo when it next starts"),
                       {recording_.Path()});
    }
    SetError(kNotSaved, reason);
    Raise();
  }
  keep_recording_ = false;
  ClearError();
  if (s.notify) Post(NotifyResult::Successful);
}

bool PulseMediaDevice::SaveRecording(std::string& reason) {
  const int err = recording_.Finish(contents_.data_size);
  // One sample less when the pad byte took its place on a full disk.
  contents_.data_size = recording_.DataSize();
  if (err != 0) {
    reason = ErrnoText(err);
    return false;
  }
  const RecordingFile::SaveResult result = recording_.SaveAs(file_name_);
  if (result.error != 0) {
    reason = ErrnoText(result.error);
    return false;
  }
  // Under the memo's name the file is the memo; a copy leaves the recording as it was.
  if (!result.copied) {
    contents_ = Contents{file_name_, kWaveHeaderSize, contents_.data_size, false};
  }
  return true;
}

bool PulseMediaDevice::SaveCopy(std::string& reason) {
  const WaveLayout samples{format_, contents_.data_offset, contents_.data_size};
  if (const int err = SaveWaveCopy(contents_.path, samples, file_name_)) {
    reason = ErrnoText(err);
    return false;
  }
  return true;
}

}  // namespace parlotine
