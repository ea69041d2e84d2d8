#pragma once
// The media device over Qt Multimedia: records from and plays to the sound server's defaults.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/MediaDevice.h"
#include "store/RecordingFile.h"
#include "store/WaveFile.h"

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace parlotine {

class SampleReader;  // hands a file's samples to the sink

class QtMediaDevice : public QObject, public MediaDevice {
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
  };

  explicit QtMediaDevice(QObject* parent = nullptr);
  ~QtMediaDevice() override;

  void Open() override;
  void Close() override;
  void StartRecording() override;
  void Stop() override;
  void Save() override;
  void Play() override;
  void Pause() override;
  void Rewind() override;

  void SetFileName(const std::string& name) override { fileName_ = name; }
  std::string FileName() const override { return fileName_; }
  int Error() const override { return error_; }
  std::string ErrorMessage() const override;
  NotifyResult NotifyValue() const override { return notifyValue_; }
  void SetWait(bool wait) override { wait_ = wait; }
  void SetNotify(bool notify) override { notify_ = notify; }
  void SetOnNotify(NotifyHandler handler) override { onNotify_ = std::move(handler); }

  // The text for a code, without the detail that some failures add; kUnknownErrorCode when the
  // code has none.
  static std::string TextForCode(int code);

  // Bytes of samples received since recording started (for tests and diagnostics).
  std::uint64_t RecordedBytes() const { return recordedBytes_; }
  bool IsRecording() const { return activity_ == Activity::Recording; }
  bool IsPlaying() const { return activity_ == Activity::Playing; }
  bool IsPaused() const { return activity_ == Activity::Paused; }

 private:
  enum class Activity { Idle, Recording, Playing, Paused };
  // The open contents: the samples of the opened file, or of the recording that replaced them.
  struct Contents {
    std::string path;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataSize = 0;
    bool temporary = false;  // our own recording file, removed on close unless saved
  };
  struct Settings {
    bool wait;
    bool notify;
  };

  // Takes the one-shot settings for an operation with these defaults, returning them to default.
  Settings TakeSettings(bool waitDefault, bool notifyDefault);
  void RequireOpen() const;
  void SetError(int code, std::string detail = {});
  void ClearError() { SetError(kOk); }
  // Raises with the current error's text.
  [[noreturn]] void Raise() const;

  // Gives up a source, sink or reader, deleted later.
  void Dispose(std::unique_ptr<QObject> object);
  void Bury();
  void Post(NotifyResult result);
  // Ends the pending notice, if any, with this result.
  void EndPending(NotifyResult result);
  // Ends recording or playback; a notice still pending ends with the result given.
  void Halt(NotifyResult pendingResult);
  void CloseContents();
  bool CheckDevices();

  enum class Direction { kInput, kOutput };
  // The sound server's default source or sink, when it can take the format; a null device, with
  // Error set, when not.
  QAudioDevice ServerDefaultDevice(Direction direction, const QAudioFormat& format);
  bool BeginRecording();
  void DrainSource();
  void FailRecordingWrite(int errnum);
  void FinishRecording();
  void ForgetSavedRecording();
  void OnSourceStateChanged();
  void HandleSourceFailure();

  bool BeginPlayback();
  void PollPlayback();
  void EndPlayback(std::optional<NotifyResult> result);
  std::uint64_t PlayedBytes() const;
  void WaitWhilePlaying();

  // Finishes the recording and gives it the memo's name.
  bool SaveRecording(std::string& reason);
  // Writes the samples of the open file as a memo of their own.
  bool SaveCopy(std::string& reason);

  std::string fileName_;
  int error_ = 0;
  std::string errorDetail_;
  NotifyResult notifyValue_ = NotifyResult::Successful;
  std::optional<bool> wait_;
  std::optional<bool> notify_;
  NotifyHandler onNotify_;
  bool pending_ = false;
  bool destroying_ = false;
  bool holdNotices_ = false;
  std::vector<NotifyResult> held_;

  bool open_ = false;
  WaveFormat format_;
  Contents contents_;
  std::uint64_t position_ = 0;  // bytes into the samples where playback goes on
  Activity activity_ = Activity::Idle;

  std::unique_ptr<QAudioSource> source_;
  QPointer<QIODevice> sourceIo_;  // owned by source_, which may delete it when the server goes
  std::uint64_t recordedBytes_ = 0;
  bool recordWriteFailed_ = false;
  // The file a recording goes to; it holds one while the contents are a recording, and while a
  // saved one still has its own name beside the memo's.
  RecordingFile recording_;
  std::chrono::steady_clock::time_point nextSync_;  // when the recording file is next flushed

  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<SampleReader> reader_;
  std::uint64_t playStart_ = 0;   // position_ when the sink started
  std::uint64_t playLength_ = 0;  // bytes the sink was given from there
  std::optional<std::chrono::steady_clock::time_point> drainDeadline_;
  QTimer pollTimer_;
  // Sources, sinks and readers given up, until it is safe to delete them.
  std::vector<std::unique_ptr<QObject>> graveyard_;
};

}  // namespace parlotine
