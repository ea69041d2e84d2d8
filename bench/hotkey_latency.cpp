// The hotkey's latency against a click on record, in the same run of the program: from the press
// of F5 (xdotool key, through XTEST), and from the click on record (xdotool click), to the first
// samples in the recording file, at the median over many tries of each, taking turns.
//
// How it is measured. Each press and each click is timed by its XInput2 raw event on a connection
// of our own, which arrives when the server has made the key or the button go down, as the
// program's own connection sees it; the first samples by inotify showing the hidden recording
// file grown past its header. The microphone is fed random bytes at the pace of real time in 5 ms
// chunks, and the time each chunk went into the FIFO is kept: a memo's first samples are found in
// what was fed (any 32 random bytes occur once only), and the time of their chunk is when the
// sound it begins with "happened"; that figure is printed too. The pipe source reads the FIFO
// only while some stream records from it, and would hand a new recording the seconds that piled
// up before it; so a listener of our own (parec to /dev/null) records all along, as a real
// microphone makes sound whether anyone listens or not. A hotkey recording is stopped by a second
// press, a clicked one by a click on stop and Return in the prompt. A third kind of try holds the
// key down for 300 ms, as a hand does: the recording must start at the press, not the release.
//
//   hotkey_latency      (inside the test desktop; PARLOTINE: the program; scratch:
//                        $PARLOTINE_BENCH_SCRATCH; PARLOTINE_BENCH_RUNS: tries of each, 20)

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchRow.h"
#include "FirstSamples.h"
#include "InputWatch.h"
#include "PacedFeed.h"
#include "Processes.h"

extern char** environ;

namespace parlotine::bench {
namespace {

constexpr int kChunkMs = 5;
constexpr std::size_t kProbe = 32;
constexpr double kGoal = 1.5;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The microphone's feed: random bytes, with the time each chunk went in.
class Feed {
 public:
  explicit Feed(const std::string& fifo) : feed_(fifo) {
    if (!feed_.Ok()) throw std::runtime_error("cannot open the test microphone");
    thread_ = std::thread([this] {
      std::mt19937 random(20240305);
      feed_.Run(
          0, 1, kChunkMs,
          [&](std::uint8_t* chunk, std::size_t size, std::uint64_t) {
            for (std::size_t i = 0; i < size; ++i)
              chunk[i] = static_cast<std::uint8_t>(random());
            std::lock_guard lock(mutex_);
            fed_.insert(fed_.end(), chunk, chunk + size);
          },
          stop_,
          [&](std::uint64_t offset, std::size_t, timespec when) {
            std::lock_guard lock(mutex_);
            chunks_.push_back({offset, Ms(when)});
          });
    });
  }
  ~Feed() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // When the fed sample that the recording's first samples match went in; <0 when not found.
  double TimeOfFirst(const std::vector<std::uint8_t>& recorded, std::size_t& unmatched) {
    std::lock_guard lock(mutex_);
    if (recorded.size() < 4 * kProbe) return -1;
    const auto probe = recorded.begin() + kProbe;
    const auto hit = std::search(fed_.begin(), fed_.end(), probe, probe + kProbe);
    if (hit == fed_.end()) return -1;
    std::size_t at = static_cast<std::size_t>(hit - fed_.begin());
    std::size_t first = kProbe;
    // Back to where the match begins; bytes before it (if any) were not ours.
    while (first > 0 && at > 0 && recorded[first - 1] == fed_[at - 1]) {
      --first;
      --at;
    }
    unmatched = first;
    const auto chunk =
        std::upper_bound(chunks_.begin(), chunks_.end(), at,
                         [](std::uint64_t v, const Chunk& c) { return v < c.offset; });
    return chunk == chunks_.begin() ? -1 : std::prev(chunk)->ms;
  }

 private:
  struct Chunk {
    std::uint64_t offset;
    double ms;
  };
  PacedFeed feed_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::uint8_t> fed_;
  std::vector<Chunk> chunks_;
  std::thread thread_;
};

// What one try measured: the press or click, its first samples in the file, and the memo.
struct Try {
  double at = 0;
  double first_in_file = 0;
  std::string memo;
};

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  const int n = value ? std::atoi(value) : 0;
  return n > 0 ? n : fallback;
}

void Report(const char* what, const std::vector<double>& values) {
  std::printf("hotkey: %s (ms):", what);
  for (const double v : values)
    std::printf(" %.1f", v);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  std::printf("\nhotkey: %s: median %.1f ms, least %.1f, most %.1f\n", what, Median(values), *low,
              *high);
}

int Run() {
  const char* program = std::getenv("PARLOTINE");
  const char* fifo = std::getenv("PARLOTINE_TEST_MIC");
  const char* scratchEnv = std::getenv("PARLOTINE_BENCH_SCRATCH");
  if (!program || !fifo || !std::getenv("DISPLAY") || !scratchEnv) {
    std::fprintf(stderr, "hotkey_latency: run it from bench/bench_hotkey.sh\n");
    return 1;
  }
  const std::string scratch = scratchEnv;
  const std::string data = scratch + "/data/parlotine";
  for (const char* dir : {"home", "config/parlotine", "data/parlotine", "cache"})
    std::filesystem::create_directories(scratch + "/" + dir);
  setenv("HOME", (scratch + "/home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
  std::ofstream(scratch + "/config/parlotine/PARLOTINE.INI") << "[SETUP]\r\nHOTKEY=F5\r\n";
  // Each try of each kind makes a memo, and one of each warms up.
  const int tries = std::min(EnvInt("PARLOTINE_BENCH_RUNS", 20), 32);

  const pid_t listener =
      Spawn({"parec", "-d", "test_mic", "--format=u8", "--rate=22050", "--channels=1", "--raw"});
  struct Kill {
    pid_t pid;
    ~Kill() {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  } killListener{listener};
  Feed feed(fifo);
  InputWatch input;
  const pid_t app = Spawn({program}, -1, scratch + "/app.log");
  Kill killApp{app};
  unsigned long window = 0;
  if (!WaitFor([&] { return (window = WindowNamed("Parlotine V1.20")) != 0; }, 20000, 20)) {
    throw std::runtime_error("the main window did not show");
  }
  SleepMs(1000);
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(inotify, data.c_str(), IN_CREATE | IN_MODIFY);

  int memos = 0;
  const auto stored = [&](const std::string& memo) {
    if (!WaitFor([&] { return std::filesystem::exists(memo) && WindowNamed("Memo") == 0; }, 5000,
                 20)) {
      throw std::runtime_error("the recording was not stored as " + memo);
    }
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<double> pause(300, 550);
  std::vector<Try> pressed, clicked, held;
  for (int i = 0; i <= tries; ++i) {
    // The hotkey: a press starts a quick memo, a second one stores it.
    SleepMs(pause(random));
    Drain(inotify);
    Try key;
    key.at = input.Press();
    key.first_in_file = FirstSamples(inotify, data, 5000);
    if (key.first_in_file < 0) throw std::runtime_error("the hotkey's recording got no samples");
    SleepMs(500);
    input.Press();
    key.memo = data + "/memo" + std::to_string(++memos) + ".wav";
    stored(key.memo);

    // The hotkey held down for 300 ms, then pressed again to store the memo.
    SleepMs(pause(random));
    Drain(inotify);
    Try hold;
    hold.at = input.PressHeld();
    hold.first_in_file = FirstSamples(inotify, data, 5000);
    if (hold.first_in_file < 0) throw std::runtime_error("the held key's recording got no samples");
    SleepMs(500);
    input.Press();
    hold.memo = data + "/memo" + std::to_string(++memos) + ".wav";
    stored(hold.memo);

    // The record button, then stop and Return in the prompt.
    SleepMs(pause(random));
    Drain(inotify);
    Try click;
    click.at = input.Click(window, 178, 26);
    click.first_in_file = FirstSamples(inotify, data, 5000);
    if (click.first_in_file < 0) throw std::runtime_error("the clicked recording got no samples");
    SleepMs(500);
    input.Click(window, 128, 26);
    unsigned long prompt = 0;
    if (!WaitFor([&] { return (prompt = WindowNamed("Memo")) != 0; }, 5000)) {
      throw std::runtime_error("stop showed no prompt");
    }
    input.Reap();
    Wait(Spawn({"xdotool", "windowactivate", "--sync", std::to_string(prompt)}));
    Wait(Spawn({"xdotool", "key", "Return"}));
    click.memo = data + "/memo" + std::to_string(++memos) + ".wav";
    stored(click.memo);
    if (i == 0) continue;  // to warm up
    pressed.push_back(key);
    held.push_back(hold);
    clicked.push_back(click);
  }
  close(inotify);
  SleepMs(300);
  feed.Stop();

  // When the sound that each memo begins with went into the microphone.
  std::size_t maxUnmatched = 0;
  const auto sound = [&](const std::vector<Try>& all) {
    std::vector<double> latencies;
    for (const Try& t : all) {
      const auto file = ReadFile(t.memo);
      if (file.size() < 44) throw std::runtime_error(t.memo + " is empty");
      const std::vector<std::uint8_t> samples(file.begin() + 44, file.end());
      std::size_t unmatched = 0;
      const double first = feed.TimeOfFirst(samples, unmatched);
      if (first < 0) throw std::runtime_error(t.memo + " does not hold what was fed");
      maxUnmatched = std::max(maxUnmatched, unmatched);
      latencies.push_back(first - t.at);
    }
    return latencies;
  };
  const auto inFile = [](const std::vector<Try>& all) {
    std::vector<double> latencies;
    for (const Try& t : all)
      latencies.push_back(t.first_in_file - t.at);
    return latencies;
  };
  const std::vector<double> keyFile = inFile(pressed), clickFile = inFile(clicked);
  const std::vector<double> heldFile = inFile(held);
  Report("press to the first samples in the file", keyFile);
  Report("press held 300 ms to the first samples in the file", heldFile);
  Report("click on record to the first samples in the file", clickFile);
  Report("press to the first recorded sound", sound(pressed));
  Report("click on record to the first recorded sound", sound(clicked));
  std::printf("hotkey: %d tries each; at most %zu bytes at a memo's start were not from the feed\n",
              tries, maxUnmatched);

  const double ours = Median(keyFile), theirs = Median(clickFile);
  char a[32], b[64];
  std::snprintf(a, sizeof a, "%.1f ms", ours);
  std::snprintf(b, sizeof b, "%.1f ms (a click on record)", theirs);
  BenchRow row;
  row.figure = "hotkey press to the first samples in the file, median";
  row.parlotine = a;
  row.peer = b;
  row.ratio = theirs > 0 ? ours / theirs : 0;
  row.goal = kGoal;
  row.Print();
  const double held_ms = Median(heldFile);
  std::snprintf(a, sizeof a, "%.1f ms", held_ms);
  row.figure = "hotkey held 300 ms, press to the first samples in the file, median";
  row.parlotine = a;
  row.ratio = theirs > 0 ? held_ms / theirs : 0;
  row.Print();
  return 0;
}

}  // namespace
}  // namespace parlotine::bench

int main() {
  try {
    return parlotine::bench::Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hotkey_latency: %s\n", e.what());
    return 1;
  }
}
