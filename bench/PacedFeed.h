#pragma once
// Writes samples into the test microphone's FIFO at a steady pace, a multiple of real time.

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace parlotine::bench {

class PacedFeed {
 public:
  static constexpr std::uint32_t kRate = 22050;  // u8 mono, as the test microphone takes it
  // Fills a chunk with the samples from this offset of the stream on.
  using Fill = std::function<void(std::uint8_t* chunk, std::size_t size, std::uint64_t offset)>;
  // Told each chunk after it is in the FIFO: its offset, its size and when it went in.
  using Written = std::function<void(std::uint64_t offset, std::size_t size, timespec when)>;

  // Blocks until the sound server has the FIFO open for reading. Not ok when it cannot.
  explicit PacedFeed(const std::string& fifo) {
    // A server that goes away must end the feed with an error, not the program with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    fd_ = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  }
  ~PacedFeed() {
    if (fd_ >= 0) ::close(fd_);
  }
  PacedFeed(const PacedFeed&) = delete;
  PacedFeed& operator=(const PacedFeed&) = delete;

  bool Ok() const { return fd_ >= 0; }

  // Writes `total` samples (0: until stop is set) in chunks of chunkMs of sound; each chunk goes
  // in at its due time on an absolute clock, so the pace does not drift. Returns the samples
  // written.
  std::uint64_t Run(std::uint64_t total, double speed, int chunkMs, const Fill& fill,
                    const std::atomic<bool>& stop, const Written& written = {}) {
    const std::size_t chunk = kRate * static_cast<std::size_t>(chunkMs) / 1000;
    const double chunkNs = chunkMs * 1e6 / speed;
    std::vector<std::uint8_t> buffer(chunk);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    std::uint64_t done = 0;
    for (std::uint64_t n = 0; !stop && (total == 0 || done < total); ++n) {
      const std::size_t size = total == 0 ? chunk : std::min<std::uint64_t>(chunk, total - done);
      fill(buffer.data(), size, done);
      if (!WriteAll(buffer.data(), size)) break;
      timespec now;
      clock_gettime(CLOCK_MONOTONIC, &now);
      if (written) written(done, size, now);
      done += size;
      const auto due = static_cast<std::int64_t>(static_cast<double>(n + 1) * chunkNs);
      timespec next{start.tv_sec + (start.tv_nsec + due) / 1000000000,
                    (start.tv_nsec + due) % 1000000000};
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
      }
    }
    return done;
  }

 private:
  bool WriteAll(const std::uint8_t* p, std::size_t size) {
    while (size > 0) {
      const ssize_t n = ::write(fd_, p, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_ = -1;
};

// A square wave of about 220 Hz between 40 and 216: loud enough to be told from silence.
inline void SquareWave(std::uint8_t* chunk, std::size_t size, std::uint64_t offset) {
  for (std::size_t i = 0; i < size; ++i)
    chunk[i] = ((offset + i) / 50) % 2 ? 216 : 40;
}

}  // namespace parlotine::bench
