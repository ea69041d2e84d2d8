#pragma once
// Helpers for the tests that drive the media device against a real PulseAudio server.

#include <sys/types.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace parlotine::test {

using Bytes = std::vector<std::uint8_t>;

// Processes events until the condition holds or the time is up; returns the condition.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

std::string MakeScratchDir(const std::string& under, const std::string& prefix);
// The environment variable's value; empty when it is not set.
std::string Env(const char* name);
void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
std::vector<std::string> ListDir(const std::string& dir);

// A mono 8-bit 22,050 Hz wave file: a square wave (values 40 and 216) of the given length.
Bytes SquareWaveMemo(std::size_t samples);

// Runs a program, returning its standard output; empty when it fails.
std::string RunProgram(const QString& program, const QStringList& args);
// The sound server's default sink, as pactl tells it; empty when it cannot.
std::string DefaultSink();

// Writes a known signal into the microphone FIFO at the pace of real time, for as long as it
// lives, and remembers every byte that went in.
class MicFeeder {
 public:
  explicit MicFeeder(const std::string& fifo);
  ~MicFeeder();
  bool Ok() const { return fd_ >= 0; }
  void Stop();
  Bytes Fed();

 private:
  void Run();
  std::string fifo_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  Bytes fed_;
  std::thread thread_;
};

// True when recorded is, but for a few bytes at its start, one unbroken run of fed.
::testing::AssertionResult IsRunOf(const Bytes& recorded, const Bytes& fed);
// The same where the server resamples on the way (PipeWire: 22050 -> 48000 -> 22050 Hz), so that
// no byte comes out as it went in: every tenth of a second of recorded, but for a few bytes at its
// start, correlates closely with what was fed at one and the same offset.
::testing::AssertionResult CorrelatesWithRunOf(const Bytes& recorded, const Bytes& fed);
// Whether the sound server is PipeWire's (pipewire-pulse), as pactl tells it.
bool ServerIsPipeWire();

// Captures what a sink plays through its monitor, as u8 mono 22,050 Hz.
class SpeakerCapture {
 public:
  explicit SpeakerCapture(const std::string& sink);
  ~SpeakerCapture();
  bool Started() const { return started_; }
  // Samples far from silence so far.
  std::size_t Loud();
  // True once sound has been heard and then this much silence has followed it.
  bool QuietAfterSound(std::size_t silentSamples);

 private:
  QProcess process_;
  Bytes captured_;
  bool started_ = false;
};

// A PulseAudio server of the test's own, with a decoy source loaded before the microphone so
// that choosing the first source is wrong. Sets PULSE_SERVER and PARLOTINE_TEST_MIC.
class PrivatePulseServer {
 public:
  bool Start(const std::string& dir);
  bool Started() const { return started_; }
  void Kill();
  // Stops the server as a hung one stands still (SIGSTOP), and lets it go on (SIGCONT).
  void Freeze();
  void Thaw();
  ~PrivatePulseServer() { Kill(); }

 private:
  pid_t pid_ = -1;
  bool started_ = false;
};

PrivatePulseServer& TheServer();

// PipeWire and pipewire-pulse of the test's own, with the test desktop's configuration
// (config_dir) but no session manager: the server answers, and no stream is ever linked. Sets
// PULSE_SERVER.
class PrivatePipeWire {
 public:
  bool Start(const std::string& dir, const std::string& config_dir);
  bool Started() const { return started_; }
  void Kill();
  ~PrivatePipeWire() { Kill(); }

 private:
  std::vector<pid_t> pids_;
  bool started_ = false;
};

PrivatePipeWire& ThePipeWire();

}  // namespace parlotine::test
