#pragma once
// The file a recording goes to while it is made: hidden, beside the memos, carrying its start time
// in its name, and kept a valid wave file on disk, so that one left behind by a crash can be
// found, dated and stored. Also saving recorded sound under a memo's name.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "store/UniqueFd.h"
#include "store/WaveFile.h"

namespace parlotine {

inline constexpr const char* kRecordingFilePrefix = ".parlotine-recording-";
inline constexpr const char* kRecordingFileSuffix = ".wav";
// The temporary a copy onto another file system is written to: this and six letters or digits.
inline constexpr const char* kSaveTemporaryPrefix = ".parlotine-save-";

// dir + "/.parlotine-recording-<unix seconds>-XXXXXX.wav", a pattern for mkstemps with a
// suffix of 4 bytes.
std::string RecordingFilePattern(const std::string& dir, std::time_t started);
// The start time carried by a recording file's name (without its folder); nothing when the name
// is no recording file's.
std::optional<std::time_t> RecordingStartOf(const std::string& base_name);

// A recording's file under its own hidden name, locked for as long as it has that name: the lock
// tells a Parlotine starting meanwhile that the file is no crash's left-over. Errors are errno
// values, 0 for none.
class RecordingFile {
 public:
  RecordingFile() = default;  // holds no file
  ~RecordingFile() { Release(); }
  RecordingFile(RecordingFile&& other) noexcept { *this = std::move(other); }
  // Releases the file held first.
  RecordingFile& operator=(RecordingFile&& other) noexcept;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Makes the file in dir, named for a recording that started at started, with the header of no
  // samples in format, and locks it. It is the user's alone (0600), as the memo it becomes. On
  // failure nothing is left behind. Only on a RecordingFile that holds none.
  int Create(const std::string& dir, std::time_t started, const WaveFormat& format);

  bool Holds() const { return fd_.Valid(); }
  // Its own name; empty when it holds none.
  const std::string& Path() const { return path_; }
  // Bytes of samples it holds.
  std::uint64_t DataSize() const { return data_size_; }
  // Samples came since the header on disk last counted them.
  bool NeedsSync() const { return data_size_ != synced_size_; }
  // SaveAs gave the file a memo's name beside its own.
  bool HasMemoName() const { return has_memo_name_; }

  // Appends samples, left to the kernel until the next Sync. Past the most a wave header can
  // count, samples are dropped.
  // A failed write may leave part of them in the file, not counted.
  int Append(const void* samples, std::size_t size);
  // Brings the header on disk up to the samples appended, in whole frames and an even count, and
  // flushes the file: a valid wave file of all but what came since, even without its pad byte.
  // The first time, its name is flushed too. Called once a second while a recording runs, it
  // also keeps the kernel from gathering minutes of samples for the stop to wait for.
  int Sync();
  // After the last Append, at the stop: an odd last sample is dropped (in whole frames), so that
  // the memo ends on an even count, which every reader plays (GStreamer reads an odd one, padded,
  // as no sound at all); the header counts every sample kept, the file ends after them and is
  // flushed, so that it stays a valid wave file, closed properly, if the program ends before it
  // is finished. Best effort: a failure shows at Finish.
  void EndSamples();
  // Ends the file after its first data_size bytes of samples (at most those it holds): pad byte,
  // header, nothing after them, flushed to disk. On a full disk with no room for the pad byte,
  // the last sample gives way to it, so that a recording that filled the disk can still be saved.
  int Finish(std::uint64_t data_size);

  struct SaveResult {
    int error = 0;
    // Saved as a copy, on another file system: the file keeps its own name alone.
    bool copied = false;
  };
  // Gives the finished file the memo's name, replacing a file of that name, in one step: there is
  // never a half memo. As a second name, so that its own stays until Release, after the caller has
  // stored the memo; by a rename where the name is taken or the file system has no hard links,
  // which releases it; by a copy onto another file system.
  SaveResult SaveAs(const std::string& name);

  // Removes its own name, then gives up the lock; a file without a memo's name is gone.
  void Release();
  // Gives up the lock and leaves the file under its own name: for a recording that could not be
  // saved, which the next start then finds as a left-over and stores.
  void Keep();

 private:
  UniqueFd fd_;  // written through, and holding the lock
  std::string path_;
  WaveFormat format_;
  std::uint64_t data_size_ = 0;
  std::uint64_t synced_size_ = 0;  // samples the header on disk counts
  bool synced_once_ = false;
  bool has_memo_name_ = false;
};

// Writes the samples that lie in the file from as a wave file of their own under to, replacing a
// file of that name in one step. It is the user's alone (0600). 0, or
// errno with no temporary left behind.
int SaveWaveCopy(const std::string& from, const WaveLayout& samples, const std::string& to);

// Makes a recording file that a crash left into a valid wave file of all its samples, the sizes
// of its header set from its length. Raises IoError.
void RepairRecordingFile(int fd);

}  // namespace parlotine
