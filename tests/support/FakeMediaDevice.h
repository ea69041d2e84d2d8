#pragma once
// A scripted media device: it logs each operation, can be told to fail, and saves a small file
// so the commands' file handling can be checked on disk.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/MediaDevice.h"

namespace parlotine::testing {

class FakeMediaDevice : public MediaDevice {
 public:
  void Open() override {
    Log("Open " + fileName);
    open = false;
    if (failOpen) {
      error = 1;
      throw DeviceError(ErrorMessage());
    }
    error = 0;
    open = true;
    openFile = fileName;
  }
  void Close() override {
    Log("Close");
    open = false;
    recording = false;
    paused = false;
  }
  void StartRecording() override {
    Need("StartRecording");
    Fails(failStart ? 2 : 0);
    recording = true;
  }
  // As the real device: stopping says why a recording ended by itself, and clears that.
  std::optional<std::string> Stop() override {
    Need("Stop");
    const std::optional<std::string> ended = Failure();
    recording = false;
    paused = false;
    error = 0;
    return ended;
  }
  void Save() override {
    Need("Save " + fileName);
    Fails(failSave ? 3 : 0);
    std::ofstream out(fileName, std::ios::binary);
    out << savedContent;
    out.close();
    Fails(out ? 0 : 3);
  }
  void Play() override {
    Need("Play");
    Fails(failPlay ? 4 : 0);
  }
  void Pause() override {
    Need("Pause");
    paused = !paused;
  }
  void Rewind() override { Need("Rewind"); }
  std::chrono::milliseconds Position() const override { return position; }
  double InputLevel() const override { return recording ? level : 0.0; }
  bool IsPaused() const override { return paused; }
  bool IsWaitingForServer() const override { return waiting; }
  void SetFileName(const std::string& name) override { fileName = name; }
  std::string FileName() const override { return fileName; }
  // What a notice of failure says now: why the recording or playback ended, if it did.
  std::optional<std::string> Failure() const {
    if (error == 0) return std::nullopt;
    return ErrorMessage();
  }
  std::string ErrorMessage() const {
    switch (error) {
      case 1:
        return "The sound file could not be opened.";
      case 2:
        return "Recording could not start.";
      case 3:
        return "The recording could not be saved.";
      case 4:
        return "Playback could not start.";
      case 5:
        return "The sound server stopped answering.";
      default:
        return kUnknownErrorCode;
    }
  }
  void SetWait(bool wait) override { Log(wait ? "Wait true" : "Wait false"); }
  void SetNotify(bool notify) override { Log(notify ? "Notify true" : "Notify false"); }
  void SetOnNotify(NotifyHandler handler) override { onNotify = std::move(handler); }

  std::string fileName, openFile;
  std::string savedContent = "recorded sound";
  bool open = false, recording = false, paused = false;
  // What the running figures read: set by a test.
  std::chrono::milliseconds position{0};
  double level = 0.0;
  // The sound server keeps the recording or playback waiting: set by a test.
  bool waiting = false;
  bool failOpen = false, failStart = false, failSave = false, failPlay = false;
  // Set by a test to play a device that ends a recording or playback by itself (5: the server
  // went away).
  int error = 0;
  std::vector<std::string> log;
  NotifyHandler onNotify;

 private:
  void Log(const std::string& entry) { log.push_back(entry); }
  // Raises the text of code, as the real device raises its failures.
  void Fails(int code) {
    error = code;
    if (code != 0) throw DeviceError(ErrorMessage());
  }
  void Need(const std::string& entry) {
    Log(entry);
    if (!open) throw DeviceError(kNoDeviceOpen);
  }
};

}  // namespace parlotine::testing
