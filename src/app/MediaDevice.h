#pragma once
// The wave-audio recorder and player that the transport commands drive. At most one file is open.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

// Raised by Open, StartRecording, Save and Play with the device's text for what went wrong; and
// with "No MCI device open" by an operation that needs an open file when none is open.
class DeviceError : public Failure {
 public:
  using Failure::Failure;
};

// Translated where they are raised, in the sound device's context.
inline constexpr const char* kNoDeviceOpen = PARLOTINE_TR_NOOP("SoundDevice", "No MCI device open");
inline constexpr const char* kUnknownErrorCode =
    PARLOTINE_TR_NOOP("SoundDevice", "Unknown error code");

enum class NotifyResult { Successful, Superseded, Aborted, Failure };

class MediaDevice {
 public:
  // How the operation ended and, for a failure, why, in the device's words; none when the device
  // no longer explains it (stopped meanwhile).
  using NotifyHandler =
      std::function<void(NotifyResult result, const std::optional<std::string>& failure)>;
  virtual ~MediaDevice() = default;

  // Opens FileName (with an empty FileName: the device alone, checking that sound input and output
  // are there). A file already open is closed first. Raises DeviceError on failure.
  virtual void Open() = 0;
  // Closes the open file, if any; a pending notice ends as aborted. Never raises.
  virtual void Close() = 0;
  // Records into the open contents from their start, in the open file's format, until Stop.
  // Raises DeviceError when it cannot start.
  virtual void StartRecording() = 0;
  // Ends recording or playback; a pending notice ends as aborted. Recorded sound stays open.
  // Returns why, when the device had ended the recording by itself before (the sound server went
  // away or stalled too long, the microphone went away, the disk filled); what came before that
  // is kept.
  virtual std::optional<std::string> Stop() = 0;
  // Writes the open contents as a wave file under FileName. Raises DeviceError when it cannot;
  // the recorded sound stays open.
  virtual void Save() = 0;
  // Plays the open file; a notice comes when playback has really ended. Raises DeviceError when
  // it cannot start.
  virtual void Play() = 0;
  // Pauses a playback, resumes a paused one, otherwise nothing.
  virtual void Pause() = 0;
  // Back to the start of the open file. Leaves the one-shot settings alone.
  virtual void Rewind() = 0;

  // How far a recording or a playback has got into the open contents: the length recorded so far,
  // or the place playback has reached (where it stands while paused).
  virtual std::chrono::milliseconds Position() const = 0;
  // While recording, the loudest sample of what came in last, 0 (silence) to 1 (full scale);
  // otherwise 0. Worked out as the samples arrive, so asking costs nothing.
  virtual double InputLevel() const = 0;
  // A playback is paused.
  virtual bool IsPaused() const = 0;
  // A recording or a playback waits for a sound server that has stopped answering for a while:
  // no sound comes or goes until it answers again, and then it goes on.
  virtual bool IsWaitingForServer() const { return false; }

  virtual void SetFileName(const std::string& name) = 0;
  virtual std::string FileName() const = 0;

  // One-shot settings: they override the default of the next operation that honours them.
  virtual void SetWait(bool wait) = 0;
  virtual void SetNotify(bool notify) = 0;

  // The completion notice, always delivered later through the event loop, never from inside the
  // call that asked for it.
  virtual void SetOnNotify(NotifyHandler handler) = 0;
};

}  // namespace parlotine
