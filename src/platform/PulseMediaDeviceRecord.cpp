// The recording half of PulseMediaDevice: from the server's default source into the recording
// file, and saving what was recorded.
#include <pulse/error.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/PulseMediaDevice.h"
#include "store/FileOps.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// How much sound the server gathers before it hands it over. Every piece wakes the recording
// thread, and on PipeWire its graph too: measured against parecord on a microphone paced by the
// server's clock, 10 ms pieces cost three to six times what 100 ms ones do, so after the first
// piece they are as large as a memo recorder may keep in memory. On PulseAudio the first piece is
// small, so that the first samples reach the file at once; on PipeWire they came no sooner with
// 10 ms than with 50 ms.
constexpr PulseRecorder::Fragments kPulseFragments{10000, 100000};
constexpr PulseRecorder::Fragments kPipeWireFragments{50000, 100000};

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
  record_write_failed_ = false;
  quiet_from_ = std::chrono::steady_clock::now();

  // Which server it is decides the piece size; asked when the connection was made.
  loop_.RunUntil([this] { return server_known_; }, deadline);
  std::string why;
  switch (recorder_.Start(recording_, format_, sample_format, RecordFragments(), deadline, why)) {
    case PulseRecorder::StartResult::kStarted:
      break;
    case PulseRecorder::StartResult::kNoServer:
      // The next operation starts with a new connection.
      DropContext();
      SetError(kServerNotAnswering);
      return false;
    case PulseRecorder::StartResult::kNoDevice:
      SetError(kNoInputDevice);
      return false;
    case PulseRecorder::StartResult::kNotSupported:
      SetError(kFormatNotSupported);
      return false;
    case PulseRecorder::StartResult::kFailed:
      SetError(kRecordingNotStarted, why);
      return false;
  }
  activity_ = Activity::kRecording;
  StartWatch();
  WatchMicrophone(deadline);
  return true;
}

PulseRecorder::Fragments PulseMediaDevice::RecordFragments() const {
  return server_pipewire_ ? kPipeWireFragments : kPulseFragments;
}

void PulseMediaDevice::WatchMicrophone(TimePoint deadline) {
  ForgetMicrophone();
  source_index_ = recorder_.SourceIndex();
  source_name_ = recorder_.SourceName();
  source_description_ = source_name_;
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

void PulseMediaDevice::Moved() {
  // Moved by the user to another microphone, or by the server because ours went away: the
  // server knows our source by its name still only in the first case.
  if (!context_ || source_name_.empty()) return;
  moved_pending_ = true;
  AskAboutMicrophone(
      pa_context_get_source_info_by_name(context_, source_name_.c_str(), OnMovedSourceInfo, this));
}

void PulseMediaDevice::OnMovedSourceInfo(pa_context*, const pa_source_info* info, int eol,
                                         void* userdata) {
  auto* device = static_cast<PulseMediaDevice*>(userdata);
  if (device->activity_ != Activity::kRecording || !device->recorder_.Running()) return;
  if (info) {
    // Ours is still there: the user chose another one, which the recording follows.
    device->moved_pending_ = false;
    device->recorder_.Resume();  // with what was held back
    device->source_index_ = device->recorder_.SourceIndex();
    device->source_name_ = device->recorder_.SourceName();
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

void PulseMediaDevice::TakeRecorderEvents() {
  if (!recorder_.Running()) return;
  const PulseRecorder::Events events = recorder_.Take();
  if (events.server_lost) server_lost_ = true;
  if (events.source_lost) microphone_lost_ = true;
  if (events.write_error != 0 && !record_write_failed_) {
    // Disk full or the like: what is on disk so far stays, and the recording ends.
    record_write_failed_ = true;
    SetError(kRecordingNotWritten, ErrnoText(events.write_error));
  }
  if (events.moved) Moved();
  // No sound for a while: the server or the source stands still. Watched until sound comes.
  if (recorder_.Quiet() && !watch_timer_.isActive()) watch_timer_.start();
  Watch();
}

void PulseMediaDevice::ForgetSavedRecording() {
  // Once saved, the recording's own name stays until the next operation, by when the memo is in
  // the index: a crash in between finds the same file under both names and loses nothing.
  if (recording_.HasMemoName()) recording_.Release();
}

void PulseMediaDevice::FinishRecording() {
  // Take what the server has delivered and the thread has not yet written; not after the
  // microphone went away, when that is another source's. The thread has ended after this.
  recorder_.Stop(!microphone_lost_);
  ForgetMicrophone();
  waiting_ = false;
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
