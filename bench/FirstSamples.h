#pragma once
// When the hidden recording file of the program first holds samples, as inotify tells: the moment
// a recording's first samples are in its file.

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "Processes.h"
#include "store/WaveFile.h"

namespace parlotine::bench {

// Waits until the recording file in dir holds samples; the time it did, or <0.
inline double FirstSamples(int inotify, const std::string& dir, double timeout_ms) {
  const double end = NowMs() + timeout_ms;
  alignas(inotify_event) char buffer[4096];
  while (NowMs() < end) {
    pollfd p{inotify, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = read(inotify, buffer, sizeof buffer);
    const double now = NowMs();
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if (e->len == 0 || std::strncmp(e->name, ".parlotine-recording-", 21) != 0) continue;
      struct stat st;
      if (stat((dir + "/" + e->name).c_str(), &st) == 0 &&
          st.st_size > static_cast<off_t>(kWaveHeaderSize)) {
        return now;
      }
    }
  }
  return -1;
}

// Forgets the events read so far.
inline void Drain(int fd) {
  char buffer[4096];
  while (read(fd, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace parlotine::bench
