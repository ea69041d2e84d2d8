#pragma once
// A scripted media device: it logs each operation, can be told to fail, and saves a small file
// so the commands' file handling can be checked on disk.

#include <fstream>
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
    error = failStart ? 2 : 0;
    recording = error == 0;
  }
  // As the real device: stopping clears the code that a recording ended by itself left.
  void Stop() override {
    Need("Stop");
    recording = false;
    paused = false;
    error = 0;
  }
  void Save() override {
    Need("Save " + fileName);
    if (failSave) {
      error = 3;
      return;
    }
    std::ofstream out(fileName, std::ios::binary);
    out << savedContent;
    out.close();
    error = out ? 0 : 3;
  }
  void Play() override {
    Need("Play");
    error = failPlay ? 4 : 0;
  }
  void Pause() override {
    Need("Pause");
    paused = !paused;
  }
  void Rewind() override { Need("Rewind"); }
  std::chrono::milliseconds Position() const override { return position; }
  double InputLevel() const override { return recording ? level : 0.0; }
  bool IsPaused() const override { return paused; }
  void SetFileName(const std::string& name) override { fileName = name; }
  std::string FileName() const override { return fileName; }
  int Error() const override { return error; }
  std::string ErrorMessage() const override {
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
  NotifyResult NotifyValue() const override { return NotifyResult::Successful; }
  void SetWait(bool wait) override { Log(wait ? "Wait true" : "Wait false"); }
  void SetNotify(bool notify) override { Log(notify ? "Notify true" : "Notify false"); }
  void SetOnNotify(NotifyHandler handler) override { onNotify = std::move(handler); }

  std::string fileName, openFile;
  std::string savedContent = "recorded sound";
  bool open = false, recording = false, paused = false;
  // What the running figures read: set by a test.
  std::chrono::milliseconds position{0};
  double level = 0.0;
  bool failOpen = false, failStart = false, failSave = false, failPlay = false;
  // Set by a test to play a device that ends a recording or playback by itself (5: the server
  // went away).
  int error = 0;
  std::vector<std::string> log;
  NotifyHandler onNotify;

 private:
  void Log(const std::string& entry) { log.push_back(entry); }
  void Need(const std::string& entry) {
    Log(entry);
    if (!open) throw DeviceError(kNoDeviceOpen);
  }
};

}  // namespace parlotine::testing
