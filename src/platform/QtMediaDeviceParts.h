#pragma once
// What the files of QtMediaDevice share.

#include <QAudioFormat>

#include <chrono>
#include <cstring>
#include <string>

#include "store/WaveFile.h"

namespace parlotine::device_parts {

// How often playback is checked on, and a call that waits looks whether it may return.
inline constexpr std::chrono::milliseconds kPollInterval{20};

inline std::string ErrnoText(int errnum) {
  return std::strerror(errnum);
}

inline QAudioFormat ToQt(const WaveFormat& f) {
  QAudioFormat q;
  q.setSampleRate(static_cast<int>(f.sampleRate));
  q.setChannelCount(f.channels);
  q.setSampleFormat(f.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return q;
}

}  // namespace parlotine::device_parts
