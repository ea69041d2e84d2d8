#pragma once
// The media device over libpulse's asynchronous API: records from the sound server's default
// source and plays to its default sink, in the open file's format.
//
// libpulse runs on the window's thread, carried by Qt's event loop (PulseLoop says why), but for
// the streams themselves: the recording stream and the playback stream each run on a loop of
// their own thread (PulseRecorder and PulsePlayer say why). No call waits on the server longer
// than kServerTimeout: connecting and a stream getting ready wait that long at most, running
// libpulse's events alone; everything else is asked for and answered later. While a play's
// stream stops asking for sound, while a play is paused, and while a recording gets none, the
// server is asked something small every kWatchInterval: one that leaves a question
// unanswered for kStallShown keeps the stream waiting, which then goes on when it answers; only one
// that stays silent for kStallLimit, or closes the connection, counts as gone. A recording whose
// source hands over nothing waits the same way. The microphone a recording started on is watched
// too: when the server removes it (and moves the stream elsewhere, or ends it), or it hands over
// nothing for kStallLimit while the server answers, the recording ends, saying so. What ends inside
// a libpulse callback (the server gone, a play drained) is handled from the event loop, and notices
// always come later through it, never from inside the call that asked.

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/MediaDevice.h"
#include "platform/PulseLoop.h"
#include "platform/PulsePlayer.h"
#include "platform/PulseRecorder.h"
#include "store/RecordingFile.h"
#include "store/WaveFile.h"

namespace parlotine {

class PulseMediaDevice : public QObject, public MediaDevice {
  Q_OBJECT

 public:
  // The device's error codes; ErrorMessage gives the text of each.
  enum Code : int {
    kOk = 0,
    kNoInputDevice = 1,
    kNoOutputDevice = 2,
    kServerNotAnswering = 3,
    kFileNotOpened = 4,
    kNotPlayableWave = 5,
    kNotSaved = 6,
    kRecordingNotStarted = 7,
    kNotPlayed = 8,
    kServerLost = 9,
    kRecordingNotWritten = 10,
    kFormatNotSupported = 11,
    kMicrophoneGone = 12,
  };

  // The longest any call waits on the server. While a stream runs: how long a question may go
  // unanswered before the stream counts as waiting, and before the server counts as gone.
  static constexpr std::chrono::milliseconds kServerTimeout{2000};
  static constexpr std::chrono::milliseconds kWatchInterval{250};
  static constexpr std::chrono::milliseconds kStallShown{1000};
  static constexpr std::chrono::milliseconds kStallLimit{30000};

  explicit PulseMediaDevice(QObject* parent = nullptr);
  ~PulseMediaDevice() override;
  PulseMediaDevice(const PulseMediaDevice&) = delete;
  PulseMediaDevice& operator=(const PulseMediaDevice&) = delete;

  void Open() override;
  void Close() override;
  void StartRecording() override;
  std::optional<std::string> Stop() override;
  void Save() override;
  void Play() override;
  void Pause() override;
  void Rewind() override;

  std::chrono::milliseconds Position() const override;
  // Nothing comes in while the server keeps the recording waiting.
  double InputLevel() const override {
    return IsRecording() && !IsWaitingForServer() ? recorder_.Level() : 0.0;
  }
  bool IsPaused() const override { return activity_ == Activity::kPaused; }
  // Sound coming into a recording ends the wait at once, before this thread hears of it.
  bool IsWaitingForServer() const override {
    return activity_ != Activity::kIdle && waiting_ && (!IsRecording() || recorder_.Quiet());
  }

  void SetFileName(const std::string& name) override { file_name_ = name; }
  std::string FileName() const override { return file_name_; }
  // The code of the last operation, 0 for success, and its text: what the raised failures and
  // the notices say, kept for the device's own checks.
  int Error() const { return error_; }
  std::string ErrorMessage() const;
  // How the last notice delivered said its operation ended.
  NotifyResult NotifyValue() const { return notify_value_; }
  void SetWait(bool wait) override { wait_ = wait; }
  void SetNotify(bool notify) override { notify_ = notify; }
  void SetOnNotify(NotifyHandler handler) override { on_notify_ = std::move(handler); }

  // The text for a code, without the detail that some failures add; kUnknownErrorCode when the
  // code has none.
  static std::string TextForCode(int code);

  // Bytes of samples received since recording started (for tests and diagnostics).
  std::uint64_t RecordedBytes() const {
    return IsRecording() ? recorder_.Bytes() : recorded_bytes_;
  }
  bool IsRecording() const { return activity_ == Activity::kRecording; }
  bool IsPlaying() const { return activity_ == Activity::kPlaying; }

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  enum class Activity { kIdle, kRecording, kPlaying, kPaused };
  // The open contents: the samples of the opened file, or of the recording that replaced them.
  struct Contents {
    std::string path;
    std::uint64_t data_offset = 0;
    std::uint64_t data_size = 0;
    bool temporary = false;  // our own recording file
  };
  struct Settings {
    bool wait;
    bool notify;
  };

  // Takes the one-shot settings for an operation with these defaults, returning them to default.
  Settings TakeSettings(bool wait_default, bool notify_default);
  void RequireOpen() const;
  void SetError(int code, std::string detail = {});
  void ClearError() { SetError(kOk); }
  // Raises with the current error's text.
  [[noreturn]] void Raise() const;
  // Raises for an operation that could not start: its own error, else code's.
  [[noreturn]] void RaiseFailed(int code);
  void Post(NotifyResult result);
  // Ends the pending notice, if any, with this result.
  void EndPending(NotifyResult result);
  // Ends recording or playback; a notice still pending ends with the result given.
  void Halt(NotifyResult pending_result);
  void CloseContents();
  // Gives up the recording file: removed, unless a save of it failed, when it stays on disk under
  // its own name for the next start to store.
  void LetGoOfRecording();

  // The server (PulseMediaDeviceServer.cpp).
  static TimePoint Deadline() { return std::chrono::steady_clock::now() + kServerTimeout; }
  // A ready connection by the deadline; false, with Error set, when there is none.
  bool Connect(TimePoint deadline);
  bool CheckDevices(TimePoint deadline);
  void DropContext();
  static bool SpecFor(const WaveFormat& format, pa_sample_spec& sample_format);
  // Has what libpulse's callbacks flagged handled from the event loop.
  void QueueCheck();
  void HandleEnds();
  void StartWatch();
  void Watch();
  // The server went away or stalled too long under a recording or a play.
  void ServerLost();
  static void OnContextState(pa_context* context, void* userdata);
  static void OnPing(pa_context* context, const pa_server_info* info, void* userdata);
  static void OnServerInfo(pa_context* context, const pa_server_info* info, void* userdata);

  // Recording (PulseMediaDeviceRecord.cpp).
  bool BeginRecording();
  // How much sound the server is asked to gather before it hands it over.
  PulseRecorder::Fragments RecordFragments() const;
  // Takes in what happened on the recorder's thread.
  void TakeRecorderEvents();
  void FinishRecording();
  void ForgetSavedRecording();
  // Finishes the recording and gives it the memo's name.
  bool SaveRecording(std::string& reason);
  // Writes the samples of the open file as a memo of their own.
  bool SaveCopy(std::string& reason);
  // The microphone: which source the recording runs on, and whether the server took it away.
  void WatchMicrophone(TimePoint deadline);
  void ForgetMicrophone();
  void AskAboutMicrophone(pa_operation* operation);
  void MicrophoneLost();
  // The recording stream moved to another source: is ours still there?
  void Moved();
  static void OnSubscription(pa_context* context, pa_subscription_event_type_t type,
                             std::uint32_t index, void* userdata);
  static void OnSourceInfo(pa_context* context, const pa_source_info* info, int eol,
                           void* userdata);
  static void OnMovedSourceInfo(pa_context* context, const pa_source_info* info, int eol,
                                void* userdata);

  // Playback (PulseMediaDevicePlay.cpp).
  bool BeginPlayback();
  // Takes in what happened on the player's thread.
  void TakePlayerEvents();
  void EndPlayback(std::optional<NotifyResult> result);
  void WaitWhilePlaying();

  // First, so that it goes last: libpulse's events live on it until the context is gone.
  PulseLoop loop_;
  pa_context* context_ = nullptr;
  pa_operation* ping_ = nullptr;  // the watch's question, while unanswered
  bool ping_answered_ = false;
  // Since when the server has left the watch's questions unanswered; none while it answers.
  std::optional<TimePoint> asked_since_;
  bool waiting_ = false;  // ... for longer than kStallShown
  QTimer watch_timer_;
  // What the server said it is, asked once a connection is made.
  pa_operation* server_info_ = nullptr;
  bool server_known_ = false;
  bool server_pipewire_ = false;

  std::string file_name_;
  int error_ = 0;
  std::string error_detail_;
  NotifyResult notify_value_ = NotifyResult::Successful;
  std::optional<bool> wait_;
  std::optional<bool> notify_;
  NotifyHandler on_notify_;
  bool pending_ = false;
  bool hold_notices_ = false;
  std::vector<NotifyResult> held_;
  bool check_queued_ = false;

  bool open_ = false;
  WaveFormat format_;
  Contents contents_;
  std::uint64_t position_ = 0;  // bytes into the samples where playback goes on
  Activity activity_ = Activity::kIdle;
  // Flagged by libpulse's callbacks, and by the recorder's and the player's events, for
  // HandleEnds.
  bool server_lost_ = false;
  bool drained_ = false;
  bool microphone_lost_ = false;

  // The source the recording runs on, as the server names and describes it.
  std::uint32_t source_index_ = PA_INVALID_INDEX;
  std::string source_name_;
  std::string source_description_;
  std::vector<pa_operation*> source_questions_;  // about the source, unanswered yet
  bool source_described_ = false;
  // Moved to another source: what comes now is held back until it is known whether ours is
  // still there.
  bool moved_pending_ = false;
  std::uint64_t recorded_bytes_ = 0;  // once the recording has ended
  bool record_write_failed_ = false;
  // No sound while the server stands still is the server's doing: the source's silence counts
  // from when the server last answered.
  TimePoint quiet_from_;
  // The file a recording goes to; it holds one while the contents are a recording, and while a
  // saved one still has its own name beside the memo's.
  RecordingFile recording_;
  // A save of the recording failed: it must not be removed.
  bool keep_recording_ = false;
  // Runs the recording stream into recording_, so after it: it ends first. Wakes HandleEnds
  // when the recording's course changes.
  PulseRecorder recorder_{[this] {
    QMetaObject::invokeMethod(this, &PulseMediaDevice::HandleEnds, Qt::QueuedConnection);
  }};

  std::uint64_t play_start_ = 0;  // position_ when the stream started
  int play_read_error_ = 0;
  // Runs the playback stream from its own handle on the contents' file. Last, so that it ends
  // first: its thread is joined before anything it wakes is gone. Wakes HandleEnds when the
  // play's course changes.
  PulsePlayer player_{[this] {
    QMetaObject::invokeMethod(this, &PulseMediaDevice::HandleEnds, Qt::QueuedConnection);
  }};
};

}  // namespace parlotine
