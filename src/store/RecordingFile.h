#pragma once
// The name of the file a recording goes to while it is made: hidden, beside the memos, and
// carrying its start time, so that one left behind by a crash can be found and dated.

#include <ctime>
#include <optional>
#include <string>

namespace parlotine {

inline constexpr const char* kRecordingFilePrefix = ".parlotine-recording-";
inline constexpr const char* kRecordingFileSuffix = ".wav";

// dir + "/.parlotine-recording-<unix seconds>-XXXXXX.wav", a pattern for mkstemps with a
// suffix of 4 bytes.
std::string RecordingFilePattern(const std::string& dir, std::time_t started);
// The start time carried by a recording file's name (without its folder); nothing when the name
// is no recording file's.
std::optional<std::time_t> RecordingStartOf(const std::string& baseName);

// Makes a recording file that a crash left into a valid wave file of all its samples, the sizes
// of its header set from its length. Raises IoError.
void RepairRecordingFile(int fd);

}  // namespace parlotine
