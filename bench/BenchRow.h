#pragma once
// One figure of a benchmark, printed as the line that bench/run turns into a table row.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace parlotine::bench {

struct BenchRow {
  std::string figure;     // what is measured, in a few words
  std::string parlotine;  // our figure, with its unit
  std::string peer;       // what it is compared with, with its unit
  double ratio = 0;       // parlotine / peer
  double goal = 0;        // the ratio must not exceed this
  bool higherIsBetter = false;

  bool Met() const { return higherIsBetter ? ratio >= goal : ratio <= goal; }

  // ROW|figure|parlotine|peer|ratio|goal|verdict
  void Print() const {
    std::printf("ROW|%s|%s|%s|%.2f|%s %.2f|%s\n", figure.c_str(), parlotine.c_str(), peer.c_str(),
                ratio, higherIsBetter ? ">=" : "<=", goal, Met() ? "met" : "missed");
    std::fflush(stdout);
  }
};

// The middle of the samples; the mean of the two middle ones for an even count.
inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t mid = samples.size() / 2;
  return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

// How long the work takes, in milliseconds of the steady clock.
inline double MillisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(stop - start).count();
}

}  // namespace parlotine::bench
