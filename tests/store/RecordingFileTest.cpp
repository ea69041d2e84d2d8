// The file a recording goes to, on real file systems and without a sound server: what a crash
// would leave of it at any moment, its lock, finishing it, saving it under a memo's name; and the
// repair of one that a crash left.
#include "store/RecordingFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/UniqueFd.h"
#include "store/WaveFile.h"
#include "support/WaveBytes.h"

namespace parlotine {
namespace {

using testing::CutOffRecording;
using testing::IsWholeWave;
using testing::MemoSamples;
using testing::U32At;

constexpr std::time_t kStarted = 1078304700;  // 3 Mar 2004

class RecordingFileTest : public testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    std::filesystem::create_directory(Path("memos"));
    memos_ = Path("memos");
  }
  void TearDown() override {
    for (const std::string& mount : mounts_)
      umount2(mount.c_str(), MNT_DETACH);
    StoreTest::TearDown();
  }

  // A recording file in memos holding these samples of the memo format.
  void Record(RecordingFile& file, std::size_t samples) {
    ASSERT_EQ(file.Create(memos_, kStarted, kRecordingFormat), 0);
    ASSERT_EQ(file.Append(MemoSamples(samples).data(), samples), 0);
  }
  // A file system of its own at Path(name); empty when none can be mounted here.
  std::string SmallFileSystem(const std::string& name, const std::string& size) {
    const std::string path = Path(name);
    std::filesystem::create_directory(path);
    if (mount("tmpfs", path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) return {};
    mounts_.push_back(path);
    return path;
  }
  // Another open of the file cannot take its lock, as a Parlotine starting meanwhile would not.
  static bool Locked(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return fd.Valid() && flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }
  static std::string Read(const std::string& path) { return ReadWholeFile(path); }

  std::string memos_;
  std::vector<std::string> mounts_;
};

TEST_F(RecordingFileTest, CreateMakesALockedHiddenWaveBesideTheMemosNamedForItsStart) {
  const mode_t umask_before = umask(027);
  RecordingFile file;
  const int created = file.Create(memos_, kStarted, kRecordingFormat);
  umask(umask_before);
  ASSERT_EQ(created, 0) << std::strerror(created);
  ASSERT_TRUE(file.Holds());
  EXPECT_EQ(ParentDirectory(file.Path()), memos_);
  const std::string name = BaseName(file.Path());
  EXPECT_EQ(Names("memos"), std::set<std::string>{name});
  EXPECT_EQ(name.rfind(".parlotine-recording-", 0), 0u) << name;
  EXPECT_EQ(RecordingStartOf(name), kStarted) << name;
  struct stat st;
  ASSERT_EQ(stat(file.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u) << "not the user's alone";
  EXPECT_TRUE(IsWholeWave(Read(file.Path()), 0));
  EXPECT_TRUE(Locked(file.Path()));
  EXPECT_EQ(file.DataSize(), 0u);
  EXPECT_FALSE(file.HasMemoName());
}

// A recording and the memo it becomes are a person's spoken notes: the user's alone, whatever the
// umask, whether the memo takes the recording's own file or a copy of it.
TEST_F(RecordingFileTest, RecordingsAndTheirMemosAreTheUsersAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{002}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    std::filesystem::remove_all(memos_);
    std::filesystem::create_directory(memos_);
    const mode_t before = umask(mask);
    RecordingFile file;
    const int created = file.Create(memos_, kStarted, kRecordingFormat);
    const std::string samples = MemoSamples(101);
    const int appended = created == 0 ? file.Append(samples.data(), samples.size()) : created;
    const int finished = appended == 0 ? file.Finish(samples.size()) : appended;
    const RecordingFile::SaveResult saved =
        finished == 0 ? file.SaveAs(memos_ + "/memo1.wav") : RecordingFile::SaveResult{finished};
    const int copied = SaveWaveCopy(memos_ + "/memo1.wav",
                                    WaveLayout{kRecordingFormat, kWaveHeaderSize, samples.size()},
                                    memos_ + "/memo2.wav");
    umask(before);
    ASSERT_EQ(saved.error, 0) << std::strerror(saved.error);
    ASSERT_EQ(copied, 0) << std::strerror(copied);
    for (const char* name : {"memo1.wav", "memo2.wav"}) {
      struct stat st;
      ASSERT_EQ(stat((memos_ + "/" + name).c_str(), &st), 0) << name;
      EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
    }
    file.Release();
  }
}

TEST_F(RecordingFileTest, ACreateThatFailsLeavesNothing) {
  struct Row {
    const char* name;
    std::string dir;
    std::size_t write_limit;
    int error;
  } rows[] = {
      {"folder missing", Path("memos/none"), SIZE_MAX, ENOENT},
      {"disk full", memos_, 0, ENOSPC},
      {"disk full halfway through the header", memos_, 20, ENOSPC},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingFile file;
    SetWriteLimitForTesting(row.write_limit);
    EXPECT_EQ(file.Create(row.dir, kStarted, kRecordingFormat), row.error);
    SetWriteLimitForTesting(SIZE_MAX);
    EXPECT_FALSE(file.Holds());
    EXPECT_TRUE(file.Path().empty());
    EXPECT_TRUE(Names("memos").empty());
  }
}

// What a crash would leave at any moment: the samples are in the file as they come, behind a
// header that counts those of the last Sync in whole frames and an even number of bytes, so that
// the file is a valid wave file even without its pad byte.
TEST_F(RecordingFileTest, WhileRecordingTheFileIsAValidWaveOfAllButWhatCameSinceTheLastSync) {
  struct Row {
    const char* name;
    WaveFormat format;
    std::size_t appended;
    std::uint32_t counted;
    std::uint32_t ended;  // what the header counts after EndSamples, 500 more appended
  } rows[] = {
      {"8-bit mono, an even count", kRecordingFormat, 3000, 3000, 3500},
      {"8-bit mono, an odd count", kRecordingFormat, 3001, 3000, 3500},
      {"16-bit stereo, half a frame", PcmFormat(2, 44100, 16), 4 * 750 + 2, 4 * 750, 3502},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingFile file;
    ASSERT_EQ(file.Create(memos_, kStarted, row.format), 0);
    const std::string samples = MemoSamples(row.appended + 500);
    ASSERT_EQ(file.Append(samples.data(), 1000), 0);
    ASSERT_EQ(file.Append(samples.data() + 1000, row.appended - 1000), 0);
    EXPECT_EQ(file.DataSize(), row.appended);
    EXPECT_TRUE(file.NeedsSync());
    // On disk as they come, not held in memory; the header still counts none.
    std::string bytes = Read(file.Path());
    EXPECT_EQ(bytes.size(), kWaveHeaderSize + row.appended);
    EXPECT_EQ(bytes.substr(kWaveHeaderSize), samples.substr(0, row.appended));
    EXPECT_EQ(U32At(bytes, 40), 0u);

    ASSERT_EQ(file.Sync(), 0);
    EXPECT_FALSE(file.NeedsSync());
    ASSERT_EQ(file.Append(samples.data() + row.appended, 500), 0);
    EXPECT_TRUE(file.NeedsSync());
    bytes = Read(file.Path());
    EXPECT_EQ(U32At(bytes, 40), row.counted);
    EXPECT_EQ(U32At(bytes, 4), 36 + row.counted) << "not the exact size a strict reader wants";
    const std::span<const std::uint8_t> head(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    const WaveReadResult wave = ReadWaveHeader(head, bytes.size());
    ASSERT_TRUE(wave.layout) << wave.reason;
    EXPECT_EQ(wave.layout->format, row.format);
    EXPECT_EQ(wave.layout->data_size, row.counted);

    // After the last sample the header counts them all, but an odd last one, which the stop
    // drops; the file ends after them.
    file.EndSamples();
    bytes = Read(file.Path());
    EXPECT_EQ(U32At(bytes, 40), row.ended);
    EXPECT_EQ(file.DataSize(), row.ended);
    EXPECT_EQ(bytes.size(), kWaveHeaderSize + row.ended);
  }
}

TEST_F(RecordingFileTest, FinishEndsTheFileAfterItsSamplesWithAPadByteAfterAnOddCount) {
  struct Row {
    const char* name;
    std::size_t appended;
    std::uint64_t finished;  // what Finish is asked to keep
    std::uint64_t kept;
  } rows[] = {
      {"an even count", 3000, 3000, 3000},
      // The stop (EndSamples) drops an odd last sample: every memo ends on an even count.
      {"an odd count", 3001, 3001, 3000},
      {"fewer than it holds", 3000, 1001, 1001},
      {"none", 3000, 0, 0},
      {"more than it holds", 10, 20, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingFile file;
    Record(file, row.appended);
    file.EndSamples();
    ASSERT_EQ(file.Finish(row.finished), 0);
    const std::uint64_t kept = row.kept;
    EXPECT_EQ(file.DataSize(), kept);
    const std::string bytes = Read(file.Path());
    EXPECT_TRUE(IsWholeWave(bytes, static_cast<std::uint32_t>(kept)));
    EXPECT_EQ(bytes.substr(kWaveHeaderSize, kept), MemoSamples(kept));
    if (kept & 1u) {
      EXPECT_EQ(bytes.back(), '\0') << "the pad byte";
    }
  }
}

// The write limit stands in for a full disk. A write cut short leaves bytes past the samples,
// over which the pad byte still fits; with none, the last sample gives way to it, so that a
// recording that filled the disk can still be saved.
TEST_F(RecordingFileTest, OnAFullDiskWhatWasAppendedIsKeptAndTheLastSampleMayGiveWayToThePad) {
  struct Row {
    const char* name;
    std::size_t write_limit;
    std::uint32_t kept;
  } rows[] = {
      {"a write cut short left room for the pad byte", 2, 3001},
      {"no room for the pad byte", 0, 3000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingFile file;
    Record(file, 3001);
    SetWriteLimitForTesting(row.write_limit);
    EXPECT_EQ(file.Append("abcde", 5), ENOSPC);
    EXPECT_EQ(file.DataSize(), 3001u) << "a failed write counts";
    EXPECT_EQ(file.Finish(file.DataSize()), 0);
    SetWriteLimitForTesting(SIZE_MAX);
    EXPECT_EQ(file.DataSize(), row.kept);
    const std::string bytes = Read(file.Path());
    EXPECT_TRUE(IsWholeWave(bytes, row.kept));
    EXPECT_EQ(bytes.substr(kWaveHeaderSize, row.kept), MemoSamples(row.kept));
  }
}

// A real full disk: the recording ends where the disk is full, and what it holds up to there is
// saved as a memo on the same disk.
TEST_F(RecordingFileTest, ARecordingThatFillsTheDiskIsFinishedAndSavedThere) {
  const std::string full = SmallFileSystem("full", "64k");
  if (full.empty()) GTEST_SKIP() << "cannot mount a small file system here (not root)";
  RecordingFile file;
  ASSERT_EQ(file.Create(full, kStarted, kRecordingFormat), 0);
  const std::string chunk = MemoSamples(4001);
  int error = 0;
  for (int i = 0; i < 100 && error == 0; ++i)
    error = file.Append(chunk.data(), chunk.size());
  ASSERT_EQ(error, ENOSPC) << "the disk did not fill";
  const std::uint64_t recorded = file.DataSize();
  EXPECT_GT(recorded, 40000u);
  ASSERT_EQ(file.Finish(recorded), 0);
  const std::uint64_t kept = file.DataSize();
  EXPECT_GE(kept + 1, recorded);
  const RecordingFile::SaveResult saved = file.SaveAs(full + "/memo3.wav");
  ASSERT_EQ(saved.error, 0) << std::strerror(saved.error);
  EXPECT_FALSE(saved.copied);
  file.Release();
  EXPECT_EQ(Names("full"), std::set<std::string>{"memo3.wav"});
  EXPECT_TRUE(IsWholeWave(Read(full + "/memo3.wav"), static_cast<std::uint32_t>(kept)));
}

// Saved, the file has the memo's name in one step. Under a free name the recording's own name
// and its lock stay until Release, by when the caller has stored the memo: a Parlotine starting
// in between finds one locked file under both names and leaves it alone. A name that is taken is
// replaced by a rename, which leaves nothing to release.
TEST_F(RecordingFileTest, SavedUnderAMemosNameItLeavesOneFileOfThatName) {
  struct Row {
    const char* name;
    bool taken;
  } rows[] = {
      {"a free name: a second name until Release", false},
      {"a name that is taken: a rename", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string memo = memos_ + "/memo1.wav";
    std::filesystem::remove(memo);
    if (row.taken) Put("memos/memo1.wav", "an older memo");
    RecordingFile file;
    Record(file, 3001);
    ASSERT_EQ(file.Finish(3001), 0);
    const std::string own = file.Path();
    const RecordingFile::SaveResult saved = file.SaveAs(memo);
    ASSERT_EQ(saved.error, 0) << std::strerror(saved.error);
    EXPECT_FALSE(saved.copied);
    if (row.taken) {
      EXPECT_FALSE(file.Holds());
      EXPECT_FALSE(file.HasMemoName());
    } else {
      EXPECT_TRUE(file.HasMemoName());
      EXPECT_TRUE(SameFile(own, memo));
      EXPECT_TRUE(Locked(memo));
      file.Release();
    }
    EXPECT_EQ(Names("memos"), std::set<std::string>{"memo1.wav"});
    EXPECT_FALSE(Locked(memo));
    const std::string bytes = Read(memo);
    EXPECT_TRUE(IsWholeWave(bytes, 3001));
    EXPECT_EQ(bytes.substr(kWaveHeaderSize, 3001), MemoSamples(3001));
  }
}

TEST_F(RecordingFileTest, SavedOntoAnotherFileSystemItIsCopiedAndKeepsItsOwnName) {
  const std::string other = SmallFileSystem("other", "1m");
  if (other.empty()) GTEST_SKIP() << "cannot mount a second file system here (not root)";
  RecordingFile file;
  Record(file, 3001);
  ASSERT_EQ(file.Finish(3001), 0);
  const RecordingFile::SaveResult saved = file.SaveAs(other + "/memo1.wav");
  ASSERT_EQ(saved.error, 0) << std::strerror(saved.error);
  EXPECT_TRUE(saved.copied);
  EXPECT_EQ(Names("other"), std::set<std::string>{"memo1.wav"}) << "a temporary was left";
  EXPECT_TRUE(IsWholeWave(Read(other + "/memo1.wav"), 3001));
  EXPECT_EQ(Read(other + "/memo1.wav"), Read(file.Path()));
  EXPECT_TRUE(file.Holds());
  EXPECT_FALSE(file.HasMemoName());
  EXPECT_TRUE(Locked(file.Path()));
  file.Release();
  EXPECT_TRUE(Names("memos").empty());
}

TEST_F(RecordingFileTest, ASaveThatFailsSaysWhyAndKeepsTheRecording) {
  RecordingFile file;
  Record(file, 100);
  ASSERT_EQ(file.Finish(100), 0);
  const RecordingFile::SaveResult saved = file.SaveAs(memos_ + "/none/memo1.wav");
  EXPECT_EQ(saved.error, ENOENT);
  EXPECT_TRUE(file.Holds());
  EXPECT_TRUE(Locked(file.Path()));
  EXPECT_EQ(Names("memos").size(), 1u);
  EXPECT_EQ(file.SaveAs(memos_ + "/memo1.wav").error, 0);
  EXPECT_TRUE(IsWholeWave(Read(memos_ + "/memo1.wav"), 100));
}

TEST_F(RecordingFileTest, ReleaseRemovesItsOwnNameAndTheLock) {
  struct Row {
    const char* name;
    std::function<void(std::optional<RecordingFile>&)> release;
  } rows[] = {
      {"Release", [](auto& file) { file->Release(); }},
      {"Release twice",
       [](auto& file) {
         file->Release();
         file->Release();
       }},
      {"going away", [](auto& file) { file.reset(); }},
      {"giving way to another", [](auto& file) { *file = RecordingFile(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<RecordingFile> file(std::in_place);
    Record(*file, 100);
    const std::string own = file->Path();
    // Another name for it, as a crash's recovery would find: the file itself stays.
    ASSERT_EQ(link(own.c_str(), (memos_ + "/kept.wav").c_str()), 0);
    row.release(file);
    if (file) {
      EXPECT_FALSE(file->Holds());
    }
    EXPECT_EQ(Names("memos"), std::set<std::string>{"kept.wav"});
    EXPECT_FALSE(Locked(memos_ + "/kept.wav"));
    std::filesystem::remove(memos_ + "/kept.wav");
  }
}

TEST_F(RecordingFileTest, KeepLeavesTheFileUnderItsOwnNameUnlockedForTheNextStart) {
  RecordingFile file;
  Record(file, 101);
  ASSERT_EQ(file.Finish(101), 0);
  const std::string own = file.Path();
  file.Keep();
  EXPECT_FALSE(file.Holds());
  EXPECT_TRUE(file.Path().empty());
  EXPECT_EQ(Names("memos"), std::set<std::string>{own.substr(own.rfind('/') + 1)});
  EXPECT_FALSE(Locked(own));
  EXPECT_TRUE(RecordingStartOf(own.substr(own.rfind('/') + 1)));
  EXPECT_TRUE(IsWholeWave(Read(own), 101));
  // Nothing is left for the object to remove.
  file.Release();
  EXPECT_EQ(Names("memos").size(), 1u);
}

TEST_F(RecordingFileTest, SaveWaveCopyWritesTheSamplesAsAWaveOfTheirOwn) {
  const std::string samples = MemoSamples(3001);
  Put("memos/source", "0123456789" + samples);
  const mode_t umask_before = umask(027);
  const int copied = SaveWaveCopy(Path("memos/source"), WaveLayout{kRecordingFormat, 10, 3001},
                                  Path("memos/memo1.wav"));
  umask(umask_before);
  ASSERT_EQ(copied, 0) << std::strerror(copied);
  const std::string bytes = Get("memos/memo1.wav");
  EXPECT_TRUE(IsWholeWave(bytes, 3001));
  EXPECT_EQ(bytes.substr(kWaveHeaderSize, 3001), samples);
  struct stat st;
  ASSERT_EQ(stat(Path("memos/memo1.wav").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u) << "not the user's alone";
  EXPECT_EQ(Names("memos"), (std::set<std::string>{"memo1.wav", "source"}));
}

TEST_F(RecordingFileTest, ASaveWaveCopyThatFailsLeavesNoTemporary) {
  Put("memos/source", "0123456789" + MemoSamples(100));
  struct Row {
    const char* name;
    std::string from;
    std::uint64_t data_size;
    std::string to;
    std::size_t write_limit;
    int error;
  } rows[] = {
      {"no such file", Path("memos/none"), 100, Path("memos/memo1.wav"), SIZE_MAX, ENOENT},
      {"no such folder", Path("memos/source"), 100, Path("memos/none/memo1.wav"), SIZE_MAX, ENOENT},
      {"the file shorter than its samples", Path("memos/source"), 200, Path("memos/memo1.wav"),
       SIZE_MAX, EIO},
      {"disk full", Path("memos/source"), 100, Path("memos/memo1.wav"), 60, ENOSPC},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetWriteLimitForTesting(row.write_limit);
    EXPECT_EQ(SaveWaveCopy(row.from, WaveLayout{kRecordingFormat, 10, row.data_size}, row.to),
              row.error);
    SetWriteLimitForTesting(SIZE_MAX);
    EXPECT_EQ(Names("memos"), std::set<std::string>{"source"});
  }
}

// What gst-discoverer-1.0 prints about the file, its errors too; nothing when it is not there.
std::optional<std::string> Discover(const std::string& path) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  std::string program = "gst-discoverer-1.0";
  std::string file = path;
  char* argv[] = {program.data(), file.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  return output;
}

// The length gst-discoverer-1.0 gives, in nanoseconds, from its "Duration: 0:00:01.000000000";
// -1 when it gives none.
long long DiscoveredLength(const std::string& output) {
  const std::size_t at = output.find("Duration: ");
  if (at == std::string::npos) return -1;
  const char* text = output.c_str() + at + std::strlen("Duration: ");
  // The number at text, followed by after (or by anything when after is NUL).
  const auto number = [&text](char after, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    if (end == text || (after != '\0' && *end != after)) return false;
    text = end + 1;
    return true;
  };
  long long hours = 0, minutes = 0, seconds = 0, nanoseconds = 0;
  if (!number(':', hours) || !number(':', minutes) || !number('.', seconds) ||
      !number('\0', nanoseconds)) {
    return -1;
  }
  return ((hours * 60 + minutes) * 60 + seconds) * 1000000000 + nanoseconds;
}

// GStreamer (GNOME's decoder, and many players') reads a wave of an odd sample count, padded as
// the format wants, as no sound at all. A memo ends on an even count: recorded and stopped as the
// sound device does it, one of odd length loses its last sample, one of even length keeps all,
// and gst-discoverer-1.0 gives each its length; so it does after a crash between the stop and
// the save, which the next start repairs.
TEST_F(RecordingFileTest, EveryMemoPlaysToItsLengthInGStreamer) {
  if (!Discover("/dev/null")) {
    GTEST_SKIP() << "gst-discoverer-1.0 is not installed (scripts/setup test installs it)";
  }
  struct Row {
    const char* name;
    std::size_t recorded;
    std::uint32_t kept;
  } rows[] = {
      {"a second, an even count", 22050, 22050},
      {"a second and a sample, odd", 22051, 22050},
      {"an odd count", 3001, 3000},
      {"an even count", 3000, 3000},
      {"two seconds and 1001 samples, odd", 45101, 45100},
  };
  for (const Row& row : rows) {
    for (const bool crash : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (crash ? ", a crash after the stop" : ", saved"));
      const std::string memo = memos_ + "/memo1.wav";
      std::filesystem::remove(memo);
      RecordingFile file;
      Record(file, row.recorded);
      file.EndSamples();  // the stop
      if (crash) {
        const std::string own = file.Path();
        file.Keep();
        const UniqueFd fd(open(own.c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(fd.Valid());
        RepairRecordingFile(fd.Get());
        std::filesystem::rename(own, memo);
      } else {
        ASSERT_EQ(file.Finish(row.recorded), 0);
        ASSERT_EQ(file.SaveAs(memo).error, 0);
        file.Release();
      }
      const std::string bytes = Read(memo);
      EXPECT_TRUE(IsWholeWave(bytes, row.kept));
      EXPECT_TRUE(bytes.substr(kWaveHeaderSize) == MemoSamples(row.kept)) << "not its samples";
      const long long wanted = static_cast<long long>(row.kept) * 1000000000 / 22050;
      const std::string output = Discover(memo).value_or("");
      EXPECT_NEAR(static_cast<double>(DiscoveredLength(output)), static_cast<double>(wanted),
                  1000.0)
          << "nanoseconds; gst-discoverer-1.0 said:\n"
          << output;
    }
  }
}

TEST_F(RecordingFileTest, RepairMakesAnyLeftoverIntoAWholeWave) {
  struct Row {
    const char* name;
    std::string bytes;
    std::uint32_t samples;
  } rows[] = {
      {"cut off in its header", "RIFF", 0},
      {"empty", "", 0},
      {"header behind by an odd count", CutOffRecording(2, 7), 7},
      {"closed properly", CutOffRecording(6, 6), 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Put("leftover", row.bytes);
    const int fd = open(Path("leftover").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    RepairRecordingFile(fd);
    close(fd);
    EXPECT_TRUE(IsWholeWave(Get("leftover"), row.samples));
  }
  // A closed file with its pad byte keeps it, and is not counted one sample longer.
  std::string padded = CutOffRecording(5, 5) + std::string(1, '\0');
  Put("leftover", padded);
  const int fd = open(Path("leftover").c_str(), O_RDWR | O_CLOEXEC);
  RepairRecordingFile(fd);
  close(fd);
  EXPECT_EQ(Get("leftover"), padded);
}

}  // namespace
}  // namespace parlotine
