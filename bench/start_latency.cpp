// How soon sound starts: a click on record to the first samples in the recording file, against
// parecord's start to its first data from the same source; and a click on play to the first
// sound at the speaker's monitor, against paplay of the same memo. Medians over many tries, the
// program and its peer taking turns.
//
// How it is measured. The click (xdotool click, through XTEST) is timed by the XInput2 raw
// button event on a connection of our own, which comes when the server has made the button go
// down. For record, the microphone is fed square waves in 5 ms chunks and a listener of our own
// (parec to /dev/null) records all along, so that the source runs as a real one does; the first
// samples are there when inotify says the hidden recording file has grown past its header, and
// parecord's first data when its output pipe has something to read. For play, a parec of our own
// listens to the speaker's monitor in 5 ms pieces: a sample far from silence is dated by the
// arrival of its piece. The monitor's own delay is in both figures alike.
//
// For toggle, a later launch's --toggle-recording is timed from its start, as is the gdbus call.
//
//   start_latency record|play|toggle    (inside the test desktop; PARLOTINE: the program; scratch:
//                                 $PARLOTINE_BENCH_SCRATCH; PARLOTINE_BENCH_RUNS: tries, 15)

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchRow.h"
#include "FirstSamples.h"
#include "InputWatch.h"
#include "Processes.h"
#include "store/WaveFile.h"

extern char** environ;

namespace parlotine::bench {
namespace {

constexpr double kGoal = 1.5;
constexpr int kRate = 22050;

struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

void Run(const std::vector<std::string>& args) {
  if (Wait(Spawn(args)) != 0) throw std::runtime_error(args[0] + " failed");
}

// The program on the test desktop with folders of its own under scratch.
class Program {
 public:
  Program(const std::string& scratch, const std::function<void(const std::string&)>& prepare)
      : data_(scratch + "/data/parlotine") {
    for (const char* dir : {"home", "config/parlotine", "data/parlotine", "cache"})
      std::filesystem::create_directories(scratch + "/" + dir);
    setenv("HOME", (scratch + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
    prepare(data_);
    const char* program = std::getenv("PARLOTINE");
    if (!program) throw std::runtime_error("PARLOTINE must name the program");
    app_.pid = Spawn({program}, -1, scratch + "/app.log");
    if (!WaitFor([this] { return (window_ = WindowNamed("Parlotine V1.20")) != 0; }, 20000)) {
      throw std::runtime_error("the main window did not show");
    }
    SleepMs(1000);
  }
  const std::string& Data() const { return data_; }
  unsigned long Window() const { return window_; }

 private:
  std::string data_;
  Child app_;
  unsigned long window_ = 0;
};

// The index of the memos: slot 1 holds one when memo is set, the others are empty.
void WriteIndex(const std::string& data, bool memo) {
  std::ofstream out(data + "/DPHONE.DAT", std::ios::binary);
  for (int n = 1; n <= 99; ++n) {
    if (n == 1 && memo) {
      out << "a memo\r\n10:00 - 1 Mar 2026\r\n";
    } else {
      out << "Empty recording slot\r\n\r\n";
    }
  }
}

struct Figures {
  std::vector<double> program;
  std::vector<double> peer;
};

void Report(const char* what, const char* figure, const char* peer, const Figures& f) {
  std::printf("%s: Parlotine (ms):", what);
  for (const double v : f.program)
    std::printf(" %.1f", v);
  std::printf("\n%s: %s (ms):", what, peer);
  for (const double v : f.peer)
    std::printf(" %.1f", v);
  const double ours = Median(f.program), theirs = Median(f.peer);
  std::printf("\n%s: %zu tries each, medians %.1f ms and %.1f ms\n", what, f.program.size(), ours,
              theirs);
  char a[32], b[48];
  std::snprintf(a, sizeof a, "%.1f ms", ours);
  std::snprintf(b, sizeof b, "%.1f ms (%s)", theirs, peer);
  BenchRow row;
  row.figure = figure;
  row.parlotine = a;
  row.peer = b;
  row.ratio = theirs > 0 ? ours / theirs : 0;
  row.goal = kGoal;
  row.Print();
}

// The peer of a recording's start: parecord, or on PipeWire pw-record, each from test_mic in the
// memo format to its output.
std::vector<std::string> RecordPeer(bool pipewire) {
  if (pipewire) {
    return {"pw-record", "--target", "test_mic",   "--format", "u8",
            "--rate",    "22050",    "--channels", "1",        "-"};
  }
  return {"parecord", "-d", "test_mic", "--format=u8", "--rate=22050", "--channels=1", "--raw"};
}

int RecordStart(const std::string& scratch, int runs, bool pipewire) {
  // The feeder is built beside this program.
  const std::string helpers = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Child listener{
      Spawn({"parec", "-d", "test_mic", "--format=u8", "--rate=22050", "--channels=1", "--raw"},
            open("/dev/null", O_WRONLY | O_CLOEXEC))};
  Child feeder{Spawn({helpers + "/mic_feeder", "--chunk-ms", "5"})};
  Program app(scratch + "/app", [](const std::string& data) { WriteIndex(data, false); });
  InputWatch input;
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(inotify, app.Data().c_str(), IN_CREATE | IN_MODIFY);

  Figures f;
  for (int i = 0; i <= runs; ++i) {
    // Parlotine: record, then stop and name the memo in the prompt.
    Drain(inotify);
    const double clicked = input.Click(app.Window(), 178, 26);
    const double first = FirstSamples(inotify, app.Data(), 5000);
    if (first < 0) throw std::runtime_error("the recording file received no samples");
    SleepMs(300);
    input.Click(app.Window(), 128, 26);
    unsigned long prompt = 0;
    if (!WaitFor([&] { return (prompt = WindowNamed("Memo")) != 0; }, 5000)) {
      throw std::runtime_error("stop showed no prompt");
    }
    Run({"xdotool", "windowactivate", "--sync", std::to_string(prompt)});
    Run({"xdotool", "key", "Return"});
    const std::string memo = app.Data() + "/memo" + std::to_string(i + 1) + ".wav";
    if (!WaitFor([&] { return std::filesystem::exists(memo) && WindowNamed("Memo") == 0; }, 5000)) {
      throw std::runtime_error("the recording was not stored as " + memo);
    }

    // The peer: from its start to its first data.
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const double started = NowMs();
    Child peer{Spawn(RecordPeer(pipewire), pipe_fds[1])};
    close(pipe_fds[1]);
    pollfd p{pipe_fds[0], POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) throw std::runtime_error("the peer recorded nothing");
    const double peer_first = NowMs();
    SleepMs(300);
    kill(peer.pid, SIGINT);
    Wait(peer.pid);
    peer.pid = -1;
    close(pipe_fds[0]);
    if (i == 0) continue;  // to warm up
    f.program.push_back(first - clicked);
    f.peer.push_back(peer_first - started);
    SleepMs(200);
  }
  close(inotify);
  Report("record",
         pipewire ? "click on record to the first samples in the file, median, on PipeWire"
                  : "click on record to the first samples in the file, median",
         pipewire ? "pw-record" : "parecord", f);
  return 0;
}

// A later launch's toggle: `parlotine --toggle-recording` started to the first samples in the
// recording file, against `gdbus call` of the same action; each try's second toggle stores the
// quick memo again.
int ToggleStart(const std::string& scratch, int runs) {
  const std::string helpers = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Child listener{
      Spawn({"parec", "-d", "test_mic", "--format=u8", "--rate=22050", "--channels=1", "--raw"},
            open("/dev/null", O_WRONLY | O_CLOEXEC))};
  Child feeder{Spawn({helpers + "/mic_feeder", "--chunk-ms", "5"})};
  Program app(scratch + "/app", [](const std::string& data) { WriteIndex(data, false); });
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(inotify, app.Data().c_str(), IN_CREATE | IN_MODIFY);
  const std::vector<std::string> program = {std::getenv("PARLOTINE"), "--toggle-recording"};
  const std::vector<std::string> gdbus = {"gdbus",
                                          "call",
                                          "--session",
                                          "--dest",
                                          "io.github.parlotine.Parlotine",
                                          "--object-path",
                                          "/io/github/parlotine/Parlotine",
                                          "--method",
                                          "org.freedesktop.Application.ActivateAction",
                                          "toggle-recording",
                                          "[]",
                                          "{}"};
  int memos = 0;
  // One toggle on and off by the command given; the time to the first samples.
  const auto toggle = [&](const std::vector<std::string>& command) {
    Drain(inotify);
    const double started = NowMs();
    Child on{Spawn(command)};
    const double first = FirstSamples(inotify, app.Data(), 5000);
    if (first < 0) throw std::runtime_error("the toggled recording received no samples");
    if (Wait(on.pid) != 0) throw std::runtime_error(command[0] + " failed");
    on.pid = -1;
    SleepMs(300);
    Run(command);
    const std::string memo = app.Data() + "/memo" + std::to_string(++memos) + ".wav";
    if (!WaitFor([&] { return std::filesystem::exists(memo); }, 5000)) {
      throw std::runtime_error("the toggled recording was not stored as " + memo);
    }
    SleepMs(200);
    return first - started;
  };
  Figures f;
  for (int i = 0; i <= runs; ++i) {
    const double ours = toggle(program);
    const double theirs = toggle(gdbus);
    if (i == 0) continue;  // to warm up
    f.program.push_back(ours);
    f.peer.push_back(theirs);
  }
  close(inotify);
  Report("toggle", "parlotine --toggle-recording to the first samples, median",
         "gdbus call of the action", f);
  return 0;
}

// Listens to the speaker's monitor; tells when a sample far from silence came.
class Monitor {
 public:
  Monitor() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    parec_.pid = Spawn({"parec", "-d", "test_speaker.monitor", "--format=u8", "--rate=22050",
                        "--channels=1", "--raw", "--latency-msec=5"},
                       fds[1]);
    close(fds[1]);
    fd_ = fds[0];
    thread_ = std::thread([this] { Listen(); });
    if (!WaitFor([this] { return bytes_ > 2205; }, 5000)) {
      throw std::runtime_error("the speaker's monitor gives nothing");
    }
  }
  ~Monitor() {
    stop_ = true;
    kill(parec_.pid, SIGKILL);
    if (thread_.joinable()) thread_.join();
    close(fd_);
  }
  // Forgets what was heard so far.
  void Reset() {
    std::lock_guard lock(mutex_);
    loud_at_ = -1;
    last_loud_ = -1;
  }
  double LoudAt() {
    std::lock_guard lock(mutex_);
    return loud_at_;
  }
  // Sound was heard and then nothing loud for ms.
  bool QuietFor(double ms) {
    std::lock_guard lock(mutex_);
    return last_loud_ > 0 && NowMs() - last_loud_ > ms;
  }

 private:
  void Listen() {
    unsigned char buffer[4096];
    while (!stop_) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      const double now = NowMs();
      bytes_ += static_cast<std::size_t>(n);
      std::lock_guard lock(mutex_);
      for (ssize_t i = 0; i < n; ++i) {
        if (buffer[i] >= 128 - 40 && buffer[i] <= 128 + 40) continue;
        // Dated by its arrival: the sink may render ahead of the clock, so a sample's place in
        // the piece does not tell when it was made.
        if (loud_at_ < 0) loud_at_ = now;
        last_loud_ = now;
      }
    }
  }

  Child parec_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> bytes_{0};
  std::mutex mutex_;
  double loud_at_ = -1;
  double last_loud_ = -1;
  std::thread thread_;
};

int PlayStart(const std::string& scratch, int runs) {
  std::string memo;
  Program app(scratch + "/app", [&](const std::string& data) {
    WriteIndex(data, true);
    memo = data + "/memo1.wav";
    // Half a second of a square wave between 40 and 216.
    const auto header = WaveHeaderBytes(PcmFormat(1, kRate, 8), kRate / 2);
    std::ofstream out(memo, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());
    for (int i = 0; i < kRate / 2; ++i)
      out.put(static_cast<char>((i / 50) % 2 ? 216 : 40));
  });
  Monitor monitor;
  InputWatch input;
  Figures f;
  for (int i = 0; i <= runs; ++i) {
    monitor.Reset();
    const double clicked = input.Click(app.Window(), 27, 26);
    if (!WaitFor([&] { return monitor.QuietFor(300); }, 5000)) {
      throw std::runtime_error("the play was not heard");
    }
    const double heard = monitor.LoudAt();
    SleepMs(200);

    monitor.Reset();
    const double started = NowMs();
    Child peer{Spawn({"paplay", memo})};
    if (Wait(peer.pid) != 0) throw std::runtime_error("paplay failed");
    peer.pid = -1;
    if (!WaitFor([&] { return monitor.QuietFor(300); }, 5000)) {
      throw std::runtime_error("paplay was not heard");
    }
    const double peer_heard = monitor.LoudAt();
    SleepMs(200);
    if (i == 0) continue;  // to warm up
    f.program.push_back(heard - clicked);
    f.peer.push_back(peer_heard - started);
  }
  Report("play", "click on play to the first sound at the speaker, median", "paplay", f);
  return 0;
}

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  const int n = value ? std::atoi(value) : 0;
  return n > 0 ? n : fallback;
}

}  // namespace
}  // namespace parlotine::bench

int main(int argc, char** argv) {
  const char* scratch = std::getenv("PARLOTINE_BENCH_SCRATCH");
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!scratch || !std::getenv("DISPLAY") ||
      (mode != "record" && mode != "record-pipewire" && mode != "play" && mode != "toggle")) {
    std::fprintf(stderr,
                 "usage: start_latency record|record-pipewire|play|toggle, from "
                 "bench/bench_*_start.sh\n");
    return 2;
  }
  const int runs = parlotine::bench::EnvInt("PARLOTINE_BENCH_RUNS", 15);
  try {
    if (mode == "toggle") return parlotine::bench::ToggleStart(scratch, runs);
    if (mode == "play") return parlotine::bench::PlayStart(scratch, runs);
    return parlotine::bench::RecordStart(scratch, runs, mode == "record-pipewire");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "start_latency: %s\n", e.what());
    return 1;
  }
}
