// The hotkey's latency: from the press of F5 (xdotool key, through XTEST) to the first sample of
// the microphone that the recording holds, at the median over many presses.
//
// How it is measured. The microphone is fed random bytes at the pace of real time in 5 ms
// chunks, and the time each chunk went into the FIFO is kept: that is when its sound "happened".
// The pipe source reads the FIFO only while some stream records from it, and would hand a new
// recording the seconds that piled up in the FIFO before it; so a listener of our own (parec to
// /dev/null) records all along, as a real microphone makes sound whether anyone listens or not.
// A recording then holds what the server delivered from the moment its stream was connected, so
// its first samples are found in what was fed (any 32 random bytes occur once only), and the
// time of the chunk they came in is when the recording really began (at most 5 ms after the
// stream was ready). The press is timed by an XInput2 raw key event on a connection of our own,
// which arrives when the server has made the key go down, as the program's own key state sees
// it. Each start press comes at a random moment against the program's 250 ms tick, so the median
// carries half a tick of waiting plus what the record command takes to open the recording.
// Every start is followed by a stop press a second later, which saves a quick memo.
//
//   hotkey_latency      (inside the test desktop; PARLOTINE: the program; scratch:
//                        $PARLOTINE_BENCH_SCRATCH; PARLOTINE_BENCH_RUNS: presses, default 20)

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
#include <vector>

#include "BenchRow.h"
#include "PacedFeed.h"
#include "Processes.h"

extern char** environ;

namespace parlotine::bench {
namespace {

constexpr int kChunkMs = 5;
constexpr std::size_t kProbe = 32;
constexpr double kTickMs = 250;
constexpr double kGoalMs = 300;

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

// Times key presses by the raw events the server sends for them.
class KeyWatch {
 public:
  KeyWatch() {
    display_ = XOpenDisplay(nullptr);
    int event, error, major = 2, minor = 2;
    if (!display_ || !XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
      throw std::runtime_error("no X display with XInput 2");
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    keycode_ = XKeysymToKeycode(display_, XK_F5);
    XSync(display_, False);
  }
  ~KeyWatch() {
    if (display_) XCloseDisplay(display_);
  }

  // Presses F5 with xdotool; returns when the server made it go down.
  double Press() {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
    }
    const pid_t xdotool = Spawn({"xdotool", "key", "F5"});
    double at = -1;
    const double end = NowMs() + 5000;
    while (at < 0 && NowMs() < end) {
      if (XPending(display_) == 0) {
        pollfd p{ConnectionNumber(display_), POLLIN, 0};
        poll(&p, 1, 50);
        continue;
      }
      XEvent e;
      XNextEvent(display_, &e);
      const double now = NowMs();
      if (e.xcookie.type == GenericEvent && e.xcookie.extension == opcode_ &&
          XGetEventData(display_, &e.xcookie)) {
        const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
        if (e.xcookie.evtype == XI_RawKeyPress && raw->detail == keycode_) at = now;
        XFreeEventData(display_, &e.xcookie);
      }
    }
    if (Wait(xdotool) != 0 || at < 0) throw std::runtime_error("xdotool key F5 did not press F5");
    return at;
  }

 private:
  Display* display_ = nullptr;
  int opcode_ = 0;
  int keycode_ = 0;
};

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  const int n = value ? std::atoi(value) : 0;
  return n > 0 ? n : fallback;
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
  for (const char* dir : {"home", "config/parlotine", "data", "cache"})
    std::filesystem::create_directories(scratch + "/" + dir);
  setenv("HOME", (scratch + "/home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
  std::ofstream(scratch + "/config/parlotine/PARLOTINE.INI") << "[SETUP]\r\nHOTKEY=F5\r\n";
  const int presses = std::min(EnvInt("PARLOTINE_BENCH_RUNS", 20), 98);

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
  KeyWatch keys;
  const pid_t app = Spawn({program}, -1, scratch + "/app.log");
  Kill killApp{app};
  if (!WaitFor(
          [] {
            return std::system(
                       "xdotool search --onlyvisible --name '^Parlotine V1.20$' "
                       ">/dev/null 2>&1") == 0;
          },
          20000, 20)) {
    throw std::runtime_error("the main window did not show");
  }
  SleepMs(1000);

  std::mt19937 random(7);
  std::uniform_real_distribution<double> phase(0, kTickMs);
  std::vector<double> pressedAt;
  for (int i = 1; i <= presses; ++i) {
    SleepMs(300 + phase(random));
    pressedAt.push_back(keys.Press());
    SleepMs(1000);
    keys.Press();
    const std::string memo = data + "/memo" + std::to_string(i) + ".wav";
    if (!WaitFor([&] { return std::filesystem::exists(memo); }, 5000, 20)) {
      throw std::runtime_error("press " + std::to_string(i) + " made no " + memo);
    }
  }
  SleepMs(300);
  feed.Stop();

  std::vector<double> latencies;
  std::size_t maxUnmatched = 0;
  for (int i = 1; i <= presses; ++i) {
    const auto file = ReadFile(data + "/memo" + std::to_string(i) + ".wav");
    if (file.size() < 44) throw std::runtime_error("memo " + std::to_string(i) + " is empty");
    const std::vector<std::uint8_t> samples(file.begin() + 44, file.end());
    std::size_t unmatched = 0;
    const double first = feed.TimeOfFirst(samples, unmatched);
    if (first < 0) {
      throw std::runtime_error("memo " + std::to_string(i) + " does not hold what was fed");
    }
    maxUnmatched = std::max(maxUnmatched, unmatched);
    latencies.push_back(first - pressedAt[i - 1]);
  }
  std::printf("hotkey: latency of each press (ms):");
  for (const double l : latencies)
    std::printf(" %.0f", l);
  const auto [low, high] = std::minmax_element(latencies.begin(), latencies.end());
  std::printf(
      "\nhotkey: %d presses: median %.1f ms, least %.1f, most %.1f; at most %zu bytes at a "
      "memo's start were not from the feed\n",
      presses, Median(latencies), *low, *high, maxUnmatched);
  const double median = Median(latencies);
  std::printf(
      "ROW|hotkey press to first recorded sample, median|%.0f ms|%.0f ms tick|%.2f|<= %.0f "
      "ms (%.2f)|%s\n",
      median, kTickMs, median / kTickMs, kGoalMs, kGoalMs / kTickMs,
      median <= kGoalMs ? "met" : "missed");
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
