#pragma once
// A media device that records as the real one does, through the store's RecordingFile: the
// samples a test feeds go into the hidden recording file, flushed when the test says a second has
// passed, and Save gives the finished file the memo's name. Playback does nothing.

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "app/MediaDevice.h"
#include "store/FileOps.h"
#include "store/RecordingFile.h"

namespace parlotine::testing {

class RecordingDevice : public MediaDevice {
 public:
  explicit RecordingDevice(const std::time_t& now) : now_(now) {}

  void Open() override {
    LetGoOfRecording();
    open_ = true;
  }
  void Close() override {
    LetGoOfRecording();
    open_ = false;
  }
  void StartRecording() override {
    LetGoOfRecording();
    started_ = now_;
    error_ = recording_.Create(ParentDirectory(file_name_), now_, kRecordingFormat);
    if (error_ != 0) throw DeviceError(ErrorMessage());
  }
  // Samples from the microphone.
  void Feed(const std::string& samples) {
    if (error_ == 0) error_ = recording_.Append(samples.data(), samples.size());
  }
  // The device's flush about once a second while it records.
  void Flush() {
    if (error_ == 0 && recording_.NeedsSync()) error_ = recording_.Sync();
  }
  // A recording that a failed write ended says why.
  std::optional<std::string> Stop() override {
    if (!open_) throw DeviceError(kNoDeviceOpen);
    recording_.EndSamples();
    if (error_ == 0) return std::nullopt;
    return ErrorMessage();
  }
  void Save() override {
    if (!open_) throw DeviceError(kNoDeviceOpen);
    error_ = recording_.Finish(recording_.DataSize());
    if (error_ == 0) error_ = recording_.SaveAs(file_name_).error;
    // A recording that could not be saved stays, for the next start to store.
    keep_ = error_ != 0;
    if (error_ != 0) throw DeviceError(ErrorMessage());
  }
  void Play() override {}
  void Pause() override {}
  void Rewind() override {}
  // How long the recording has run by the scenario's clock, a second for each flush; nothing
  // plays here, and no level is shown.
  std::chrono::milliseconds Position() const override {
    return recording_.Holds() ? std::chrono::seconds(now_ - started_) : std::chrono::seconds(0);
  }
  double InputLevel() const override { return 0.0; }
  bool IsPaused() const override { return false; }
  void SetFileName(const std::string& name) override { file_name_ = name; }
  std::string FileName() const override { return file_name_; }
  std::string ErrorMessage() const {
    return error_ == 0 ? kUnknownErrorCode : "Recording failed: error " + std::to_string(error_);
  }
  void SetWait(bool) override {}
  void SetNotify(bool) override {}
  void SetOnNotify(NotifyHandler) override {}

 private:
  // As the real device: a saved recording's own name goes at the next operation, an unsaved one
  // is dropped, one whose save failed is kept.
  void LetGoOfRecording() {
    if (keep_ && !recording_.HasMemoName()) {
      recording_.Keep();
    } else {
      recording_.Release();
    }
    keep_ = false;
  }

  const std::time_t& now_;
  std::time_t started_ = 0;
  RecordingFile recording_;
  std::string file_name_;
  bool open_ = false, keep_ = false;
  int error_ = 0;
};

}  // namespace parlotine::testing
