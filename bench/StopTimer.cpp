// The stop of a recording at the media device: Stop and Save, timed after a 10-minute recording
// and after a 1-second one. Saving renames the file the samples went to as they came, so the
// two should cost about the same; a copy of the samples would make the long one far dearer.
//
// Runs inside the test desktop (bench/bench_stop.sh). The microphone is fed faster than real
// time, so that a 10-minute recording takes seconds; the memo's header is checked to hold every
// sample fed. After the last sample the recording runs on for a while with nothing coming, as
// in a real recording the early samples arrived long before the stop.
//
//   PARLOTINE_BENCH_RUNS    pairs of recordings, a short and a long one each (default 9)
//   PARLOTINE_BENCH_SPEED   feed speed, a multiple of real time (default 120)
//
// Stop alone (the sound server's stream taken down) now and then takes 10-20 ms, after either
// length; the medians of many pairs keep such outliers out.

#include <stdlib.h>
#include <unistd.h>  // sync

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "BenchRow.h"
#include "PacedFeed.h"
#include "platform/PulseMediaDevice.h"
#include "store/Template.h"
#include "store/WaveFile.h"

namespace parlotine::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kShort = PacedFeed::kRate * 1;
constexpr std::uint64_t kLong = PacedFeed::kRate * 600;
constexpr int kSettleMs = 2000;

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  const int n = value ? std::atoi(value) : 0;
  return n > 0 ? n : fallback;
}

void Spin(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool SpinUntil(const auto& condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() >= ms) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

std::string MsText(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", ms);
  return text;
}

struct Timing {
  double stop = 0;
  double save = 0;
  double Total() const { return stop + save; }
};

class Bench {
 public:
  Bench(std::string dir, std::string fifo, double speed)
      : dir_(std::move(dir)), fifo_(std::move(fifo)), speed_(speed) {
    templ_ = dir_ + "/blnk.wav";
    std::ofstream(templ_, std::ios::binary)
        .write(reinterpret_cast<const char*>(kTemplateBytes.data()), kTemplateBytes.size());
    device_.SetFileName("");
    device_.Open();
  }

  // Records `samples` samples, then times the stop. Throws when the recording is not complete.
  Timing Record(std::uint64_t samples) {
    PacedFeed feed(fifo_);
    if (!feed.Ok()) throw std::runtime_error("cannot open the test microphone");
    device_.SetFileName(templ_);
    device_.Open();
    device_.StartRecording();

    // Silence until the stream delivers: what is fed before it is connected is lost. In pieces
    // of an even count, as the stop drops an odd last sample and the memo is checked to hold
    // every sample counted.
    std::atomic<bool> never{false};
    auto silence = [](std::uint8_t* chunk, std::size_t size, std::uint64_t) {
      std::fill(chunk, chunk + size, 128);
    };
    if (!SpinUntil(
            [&] {
              feed.Run(440, 1, 20, silence, never);
              return device_.RecordedBytes() > 0;
            },
            5000)) {
      throw std::runtime_error("the recording received nothing");
    }
    Spin(200);
    const std::uint64_t base = device_.RecordedBytes();

    std::uint64_t fed = 0;
    std::thread feeder([&] { fed = feed.Run(samples, speed_, 20, SquareWave, never); });
    const int feedMs = static_cast<int>(samples * 1000 / PacedFeed::kRate / speed_);
    const bool complete =
        SpinUntil([&] { return device_.RecordedBytes() >= base + samples; }, feedMs + 10000);
    feeder.join();
    Spin(kSettleMs);
    const std::uint64_t recorded = device_.RecordedBytes();
    if (!complete || fed != samples || recorded != base + samples) {
      throw std::runtime_error("fed " + std::to_string(fed) + " samples, recorded " +
                               std::to_string(recorded - base) + ": samples were lost");
    }

    const std::string memo = dir_ + "/memo1.wav";
    const auto t0 = Clock::now();
    device_.Stop();
    const auto t1 = Clock::now();
    device_.SetFileName(memo);
    device_.Save();
    const auto t2 = Clock::now();

    CheckMemo(memo, recorded);
    device_.Close();
    std::filesystem::remove(memo);
    // The next recording must not pay for writing this one back.
    ::sync();
    return Timing{Ms(t0, t1), Ms(t1, t2)};
  }

 private:
  static void CheckMemo(const std::string& memo, std::uint64_t samples) {
    std::ifstream in(memo, std::ios::binary);
    std::vector<std::uint8_t> head(kWaveHeadLimit);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto size = std::filesystem::file_size(memo);
    const WaveReadResult wave = ReadWaveHeader(head, size);
    if (!wave.layout || wave.layout->data_size != samples) {
      throw std::runtime_error("the memo does not hold the " + std::to_string(samples) +
                               " samples recorded");
    }
  }

  std::string dir_;
  std::string fifo_;
  double speed_;
  std::string templ_;
  PulseMediaDevice device_;
};

int Run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const char* fifo = std::getenv("PARLOTINE_TEST_MIC");
  const char* scratch = std::getenv("PARLOTINE_BENCH_SCRATCH");
  if (!fifo || !std::getenv("PULSE_SERVER")) {
    std::fprintf(stderr, "stop_timer: run it inside scripts/with-test-desktop\n");
    return 1;
  }
  const std::string dir = scratch && *scratch ? scratch : std::filesystem::current_path().string();
  std::filesystem::create_directories(dir);
  const int pairs = EnvInt("PARLOTINE_BENCH_RUNS", 9);
  const double speed = EnvInt("PARLOTINE_BENCH_SPEED", 120);

  Bench bench(dir, fifo, speed);
  bench.Record(kShort);  // to warm up
  std::vector<double> shorts, longs, shortStops, longStops, shortSaves, longSaves;
  Timing lastShort, lastLong;
  for (int i = 0; i < pairs; ++i) {
    lastShort = bench.Record(kShort);
    lastLong = bench.Record(kLong);
    std::printf(
        "stop: pair %d: after 1 s %.2f ms (Stop %.2f + Save %.2f), after 10 min %.2f ms "
        "(Stop %.2f + Save %.2f)\n",
        i + 1, lastShort.Total(), lastShort.stop, lastShort.save, lastLong.Total(), lastLong.stop,
        lastLong.save);
    std::fflush(stdout);
    shorts.push_back(lastShort.Total());
    longs.push_back(lastLong.Total());
    shortStops.push_back(lastShort.stop);
    longStops.push_back(lastLong.stop);
    shortSaves.push_back(lastShort.save);
    longSaves.push_back(lastLong.save);
  }
  std::printf(
      "stop: %d pairs, the microphone fed at %.0fx real time, %.1f s idle before each "
      "stop; every memo held all %llu or %llu samples fed\n",
      pairs, speed, kSettleMs / 1000.0, static_cast<unsigned long long>(kShort),
      static_cast<unsigned long long>(kLong));
  std::printf(
      "stop: medians: after 1 s Stop %.2f ms, Save %.2f ms; after 10 min Stop %.2f ms, "
      "Save %.2f ms\n",
      Median(shortStops), Median(shortSaves), Median(longStops), Median(longSaves));
  BenchRow row;
  row.figure = "stop+save after 10 min / after 1 s";
  row.parlotine = MsText(Median(longs));
  row.peer = MsText(Median(shorts));
  row.ratio = Median(shorts) > 0 ? Median(longs) / Median(shorts) : 0;
  row.goal = 1.2;
  row.Print();
  return 0;
}

}  // namespace
}  // namespace parlotine::bench

int main(int argc, char** argv) {
  try {
    return parlotine::bench::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stop_timer: %s\n", e.what());
    return 1;
  }
}
