#include "store/RecordingFile.h"

#include <cstring>

namespace parlotine {

std::string RecordingFilePattern(const std::string& dir, std::time_t started) {
  return dir + "/" + kRecordingFilePrefix + std::to_string(static_cast<long long>(started)) +
         "-XXXXXX" + kRecordingFileSuffix;
}

std::optional<std::time_t> RecordingStartOf(const std::string& baseName) {
  const std::size_t prefix = std::strlen(kRecordingFilePrefix);
  const std::size_t suffix = std::strlen(kRecordingFileSuffix);
  if (baseName.size() < prefix + suffix || baseName.compare(0, prefix, kRecordingFilePrefix) != 0 ||
      baseName.compare(baseName.size() - suffix, suffix, kRecordingFileSuffix) != 0) {
    return std::nullopt;
  }
  std::size_t at = prefix;
  long long seconds = 0;
  int digits = 0;
  for (; at < baseName.size() && baseName[at] >= '0' && baseName[at] <= '9'; ++at, ++digits) {
    if (digits == 18) return std::nullopt;  // no time_t overflow from a made-up name
    seconds = seconds * 10 + (baseName[at] - '0');
  }
  if (digits == 0 || at >= baseName.size() || baseName[at] != '-') return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

}  // namespace parlotine
