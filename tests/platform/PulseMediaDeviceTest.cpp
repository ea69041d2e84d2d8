// The media device against the test desktop's PulseAudio: a pipe source as the microphone and a
// null sink as the speaker.
#include "platform/PulseMediaDevice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "app/ProgramState.h"
#include "app/Recovery.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/RecordingFile.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::RunUntil;

const Bytes kTemplate = {0x52, 0x49, 0x46, 0x46, 0x32, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45,
                         0x66, 0x6D, 0x74, 0x20, 0x12, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                         0x22, 0x56, 0x00, 0x00, 0x22, 0x56, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00,
                         0x28, 0x00, 0x66, 0x61, 0x63, 0x74, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00};

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::Env("PULSE_SERVER").empty() || test::Env("PARLOTINE_TEST_MIC").empty()) {
      GTEST_SKIP() << "needs the test desktop's PulseAudio: run under scripts/with-test-desktop";
    }
    dir_ = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
    ASSERT_FALSE(dir_.empty());
    templ_ = dir_ + "/blnk.wav";
    test::WriteBytes(templ_, kTemplate);
    device_ = std::make_unique<PulseMediaDevice>();
    device_->SetOnNotify([this](NotifyResult r) { notices_.push_back(r); });
  }

  void OpenFile(const std::string& path) {
    device_->SetFileName(path);
    device_->Open();
  }

  // Records from the fed microphone until this many samples have arrived.
  Bytes RecordFed(std::uint64_t samples) {
    test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
    EXPECT_TRUE(feeder.Ok()) << "cannot write to the test microphone";
    OpenFile(templ_);
    device_->StartRecording();
    EXPECT_EQ(device_->Error(), 0) << device_->ErrorMessage();
    EXPECT_TRUE(RunUntil([&] { return device_->RecordedBytes() >= samples; }, 10s))
        << "recorded only " << device_->RecordedBytes() << " bytes";
    device_->Stop();
    feeder.Stop();
    return feeder.Fed();
  }

  // The recording file in dir; empty when there is none.
  static std::string RecordingFileIn(const std::string& dir) {
    for (const auto& name : test::ListDir(dir)) {
      if (RecordingStartOf(name)) return dir + "/" + name;
    }
    return {};
  }
  // The device's text for a recording that could not be saved and was kept.
  static std::string NotSavedText(const std::string& reason, const std::string& kept) {
    return "The recording could not be saved: " + reason + ". The recording is kept as \"" + kept +
           "\", and Parlotine stores it as a memo when it next starts.";
  }

  std::string dir_;
  std::string templ_;
  std::unique_ptr<PulseMediaDevice> device_;
  std::vector<NotifyResult> notices_;
};

TEST_F(DeviceTest, OpenWithoutFileFindsTheServerAndOpensNoFile) {
  device_->SetFileName("");
  ASSERT_NO_THROW(device_->Open());
  EXPECT_EQ(device_->Error(), 0);
  EXPECT_THROW(device_->Play(), DeviceError);
}

TEST_F(DeviceTest, OperationsNeedingAFileRaiseWhenNoneIsOpen) {
  const std::vector<std::pair<const char*, std::function<void(MediaDevice&)>>> operations = {
      {"StartRecording", [](MediaDevice& d) { d.StartRecording(); }},
      {"Stop", [](MediaDevice& d) { d.Stop(); }},
      {"Save", [](MediaDevice& d) { d.Save(); }},
      {"Play", [](MediaDevice& d) { d.Play(); }},
      {"Pause", [](MediaDevice& d) { d.Pause(); }},
      {"Rewind", [](MediaDevice& d) { d.Rewind(); }},
  };
  // Never opened, and closed after a file was open.
  for (const bool wasOpen : {false, true}) {
    if (wasOpen) {
      OpenFile(templ_);
      device_->Close();
    }
    for (const auto& [name, operation] : operations) {
      try {
        operation(*device_);
        ADD_FAILURE() << name << " did not raise";
      } catch (const DeviceError& e) {
        EXPECT_STREQ(e.what(), kNoDeviceOpen) << name;
      }
    }
    EXPECT_NO_THROW(device_->Close());
    EXPECT_NO_THROW(device_->ErrorMessage());
  }
  device_->SetFileName(dir_ + "/memo1.wav");
  EXPECT_THROW(device_->Save(), DeviceError);
  EXPECT_FALSE(test::ListDir(dir_).size() > 1) << "Save wrote a file with none open";
}

TEST_F(DeviceTest, OpenRefusesWhatItCannotPlay) {
  Bytes floatWave(kTemplate);
  floatWave[20] = 3;
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
      {"empty.wav", Bytes{}},
      {"cut.wav", Bytes(kTemplate.begin(), kTemplate.begin() + 40)},
      {"float.wav", floatWave},
  };
  const std::string notWave = "The file is not a wave file this program can play.";
  std::vector<std::pair<std::string, std::string>> cases = {
      {dir_ + "/missing.wav", "The file could not be opened."},
      {dir_, "The file could not be opened."},
  };
  for (const auto& [name, bytes] : files) {
    test::WriteBytes(dir_ + "/" + name, bytes);
    cases.push_back({dir_ + "/" + name, notWave});
  }
  for (const auto& [path, text] : cases) {
    OpenFile(templ_);  // an open file is closed by a failed open too
    device_->SetFileName(path);
    try {
      device_->Open();
      ADD_FAILURE() << path << " was opened";
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.what(), text) << path;
    }
    EXPECT_NE(device_->Error(), 0) << path;
    EXPECT_EQ(device_->ErrorMessage(), text) << path;
    EXPECT_THROW(device_->Play(), DeviceError) << path << " left a file open";
  }
}

TEST_F(DeviceTest, RecordsTheMicrophoneIntoAMemoOfTheTemplatesFormat) {
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok()) << "cannot write to the test microphone";
  OpenFile(templ_);
  const std::time_t before = std::time(nullptr);
  device_->StartRecording();
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return device_->RecordedBytes() >= 22050; }, 10s))
      << "recorded only " << device_->RecordedBytes() << " bytes";

  // The samples are on disk as they come, beside the template, not piling up in memory.
  std::string temp;
  for (const auto& name : test::ListDir(dir_)) {
    if (name != "blnk.wav") temp = dir_ + "/" + name;
  }
  ASSERT_FALSE(temp.empty()) << "no file of samples beside the template";
  struct stat st {};
  ASSERT_EQ(::stat(temp.c_str(), &st), 0);
  EXPECT_GE(static_cast<std::uint64_t>(st.st_size), kWaveHeaderSize + 11025);
  // Its name says when the recording started, for a start-up after a crash to date it.
  const auto started = RecordingStartOf(temp.substr(temp.rfind('/') + 1));
  ASSERT_TRUE(started) << temp;
  EXPECT_GE(*started, before);
  EXPECT_LE(*started, after);

  device_->Stop();
  feeder.Stop();
  const std::uint64_t recorded = device_->RecordedBytes();
  const std::string memo = dir_ + "/memo1.wav";
  device_->SetFileName(memo);
  device_->Save();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();

  // The memo and the recording are one file under two names until the next operation: by then
  // the caller has put the memo into the index.
  EXPECT_TRUE(SameFile(temp, memo));
  device_->Rewind();
  EXPECT_EQ(test::ListDir(dir_), (std::vector<std::string>{"blnk.wav", "memo1.wav"}));
  EXPECT_EQ(test::ReadBytes(templ_), kTemplate) << "the template was changed";
  const Bytes file = test::ReadBytes(memo);
  const WaveReadResult wave = ReadWaveHeader(file, file.size());
  ASSERT_TRUE(wave.layout) << wave.reason;
  EXPECT_EQ(wave.layout->format, PcmFormat(1, 22050, 8));
  EXPECT_EQ(wave.layout->dataOffset, kWaveHeaderSize);
  EXPECT_EQ(wave.layout->dataSize, recorded);
  EXPECT_EQ(file.size(), kWaveHeaderSize + recorded + (recorded & 1u));
  const auto start = file.begin() + static_cast<std::ptrdiff_t>(kWaveHeaderSize);
  const Bytes samples(start, start + static_cast<std::ptrdiff_t>(recorded));
  // PipeWire resamples what it records (22050 -> 48000 -> 22050 Hz): there the recording is
  // compared with what was fed by correlation, not byte for byte.
  if (test::ServerIsPipeWire()) {
    EXPECT_TRUE(test::CorrelatesWithRunOf(samples, feeder.Fed()));
  } else {
    EXPECT_TRUE(test::IsRunOf(samples, feeder.Fed()));
  }

  const std::string info = test::RunProgram("sox", {"--i", QString::fromStdString(memo)});
  EXPECT_NE(info.find("Channels       : 1"), std::string::npos) << info;
  EXPECT_NE(info.find("Sample Rate    : 22050"), std::string::npos) << info;
  EXPECT_NE(info.find("Precision      : 8-bit"), std::string::npos) << info;
  const std::string duration = test::RunProgram("sox", {"--i", "-D", QString::fromStdString(memo)});
  EXPECT_NEAR(std::strtod(duration.c_str(), nullptr), recorded / 22050.0, 0.001) << duration;
}

// What a crash would leave: the recording file as it is on disk while the recording goes on.
TEST_F(DeviceTest, WhileRecordingTheFileIsAValidWaveOfAllButTheLastSecond) {
  test::MicFeeder feeder(test::Env("PARLOTINE_TEST_MIC"));
  ASSERT_TRUE(feeder.Ok()) << "cannot write to the test microphone";
  OpenFile(templ_);
  device_->StartRecording();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  std::string temp;
  for (const auto& name : test::ListDir(dir_)) {
    if (name != "blnk.wav") temp = dir_ + "/" + name;
  }
  ASSERT_FALSE(temp.empty()) << "no recording file beside the template";
  // A Parlotine starting meanwhile finds it locked, and so leaves it alone.
  const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);

  struct OnDisk {
    std::uint32_t riff = 0, data = 0;
    std::uint64_t size = 0;
  } disk;
  const auto read = [&] {
    const Bytes file = test::ReadBytes(temp);
    disk.size = file.size();
    if (file.size() < kWaveHeaderSize) return;
    const auto u32 = [&](std::size_t at) {
      return std::uint32_t{file[at]} | std::uint32_t{file[at + 1]} << 8 |
             std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 3]} << 24;
    };
    disk.riff = u32(4);
    disk.data = u32(40);
  };
  std::uint64_t recorded = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        recorded = device_->RecordedBytes();
        read();
        return disk.data >= 2 * 22050;
      },
      15s))
      << "the header still counts " << disk.data << " of " << device_->RecordedBytes()
      << " samples";
  // Exact sizes, as a strict reader wants them, and no count past the samples on disk.
  EXPECT_EQ(disk.riff, 36 + disk.data);
  EXPECT_GE(disk.size, kWaveHeaderSize + disk.data);
  EXPECT_GE(disk.data + 2 * 22050, recorded) << "the header lags more than a second behind";
  const Bytes file = test::ReadBytes(temp);
  const WaveReadResult wave = ReadWaveHeader(file, file.size());
  ASSERT_TRUE(wave.layout) << wave.reason;
  EXPECT_EQ(wave.layout->format, PcmFormat(1, 22050, 8));
  device_->Stop();
  feeder.Stop();
  // Stopped, the header counts every sample.
  read();
  EXPECT_EQ(disk.data, device_->RecordedBytes());
  device_->Close();
  EXPECT_EQ(test::ListDir(dir_), std::vector<std::string>{"blnk.wav"})
      << "an unsaved recording stays";
}

TEST_F(DeviceTest, SavesAnEmptyWaveWhenNothingWasRecorded) {
  OpenFile(templ_);
  const std::string memo = dir_ + "/memo1.wav";
  device_->SetFileName(memo);
  device_->Save();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  const auto header = WaveHeaderBytes(PcmFormat(1, 22050, 8), 0);
  EXPECT_EQ(test::ReadBytes(memo), Bytes(header.begin(), header.end()));
  EXPECT_EQ(test::ReadBytes(templ_), kTemplate);
}

TEST_F(DeviceTest, AFailedSaveSetsErrorAndKeepsTheRecording) {
  RecordFed(4410);
  const std::uint64_t recorded = device_->RecordedBytes();
  device_->SetFileName(dir_ + "/no such dir/memo1.wav");
  ASSERT_NO_THROW(device_->Save());
  EXPECT_EQ(device_->Error(), PulseMediaDevice::kNotSaved);
  const std::string kept = RecordingFileIn(dir_);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(device_->ErrorMessage(), NotSavedText("No such file or directory", kept));

  const std::string memo = dir_ + "/memo1.wav";
  device_->SetFileName(memo);
  device_->Save();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  const Bytes file = test::ReadBytes(memo);
  const WaveReadResult wave = ReadWaveHeader(file, file.size());
  ASSERT_TRUE(wave.layout) << wave.reason;
  EXPECT_EQ(wave.layout->dataSize, recorded);
  EXPECT_GE(recorded, 4410u);
}

// After a failed save the recording lives only in its own file: nothing the program does next
// removes it, and the next start stores it as a memo.
TEST_F(DeviceTest, ARecordingWhoseSaveFailedStaysForTheNextStart) {
  struct Fault {
    const char* name;
    const char* reason;
    // Puts the fault in place for a save as memo; false when it cannot be had here.
    std::function<bool(const std::string& memo)> arrange;
  };
  const std::vector<Fault> faults = {
      {"the memo's name taken by a directory", "Is a directory",
       [](const std::string& memo) { return ::mkdir(memo.c_str(), 0755) == 0; }},
      {"the data directory read-only", "Permission denied",
       [](const std::string& memo) {
         // The permission bits do not hold root back.
         return ::geteuid() != 0 && ::chmod(ParentDirectory(memo).c_str(), 0555) == 0;
       }},
  };
  struct Next {
    const char* name;
    std::function<void(std::unique_ptr<PulseMediaDevice>&)> step;
  };
  const std::vector<Next> nexts = {
      {"closing", [](auto& device) { device->Close(); }},
      {"the next recording",
       [](auto& device) {
         device->StartRecording();
         device->Stop();
         device->Close();
       }},
      {"the device going away, as at exit", [](auto& device) { device.reset(); }},
  };
  for (const Fault& fault : faults) {
    for (const Next& next : nexts) {
      SCOPED_TRACE(std::string(fault.name) + ", then " + next.name);
      dir_ = test::MakeScratchDir(test::Env("XDG_DATA_HOME"), "data-");
      templ_ = dir_ + "/blnk.wav";
      test::WriteBytes(templ_, kTemplate);
      device_ = std::make_unique<PulseMediaDevice>();
      RecordFed(4410);
      const std::uint64_t recorded = device_->RecordedBytes();
      const std::string memo = dir_ + "/memo1.wav";
      if (!fault.arrange(memo)) {
        std::cout << "SKIPPED PART: " << fault.name << ": cannot be arranged here (root)\n";
        break;
      }
      const std::string kept = RecordingFileIn(dir_);
      device_->SetFileName(memo);
      device_->Save();
      EXPECT_EQ(device_->Error(), PulseMediaDevice::kNotSaved);
      EXPECT_EQ(device_->ErrorMessage(), NotSavedText(fault.reason, kept));

      next.step(device_);
      ::chmod(dir_.c_str(), 0755);
      ::rmdir(memo.c_str());
      const Bytes file = test::ReadBytes(kept);
      const WaveReadResult wave = ReadWaveHeader(file, file.size());
      ASSERT_TRUE(wave.layout) << kept << ": " << wave.reason;
      EXPECT_EQ(wave.layout->dataSize, recorded);
      // Unlocked: the next start takes it for what a crash left, and stores it.
      const int fd = ::open(kept.c_str(), O_RDONLY | O_CLOEXEC);
      EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
      ::close(fd);
      ProgramState state;
      state.data_dir = dir_;
      state.table = SlotTable::AllEmpty();
      std::vector<std::string> told;
      RecoverAfterCrash(state, told);
      EXPECT_EQ(told.size(), 1u);
      EXPECT_EQ(state.table.descriptions[1], kRecoveredName);
      const Bytes stored = test::ReadBytes(memo);
      ASSERT_GE(stored.size(), kWaveHeaderSize + recorded);
      EXPECT_TRUE(
          std::equal(stored.begin() + kWaveHeaderSize,
                     stored.begin() + static_cast<std::ptrdiff_t>(kWaveHeaderSize + recorded),
                     file.begin() + kWaveHeaderSize));
      EXPECT_EQ(RecordingFileIn(dir_), "");
    }
  }
}

class PlaybackTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    if (IsSkipped()) return;
    speaker_ = test::DefaultSink();
    ASSERT_FALSE(speaker_.empty());
  }
  std::string speaker_;
};

TEST_F(PlaybackTest, NoticeSaysSuccessfulOnlyWhenTheWholeMemoHasPlayed) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(22050));  // one second
  test::SpeakerCapture capture(speaker_);
  ASSERT_TRUE(capture.Started()) << "cannot capture " << speaker_;
  OpenFile(memo);
  QElapsedTimer clock;
  clock.start();
  device_->Play();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  EXPECT_TRUE(notices_.empty()) << "a notice came from inside Play";
  ASSERT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s));
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Successful});
  EXPECT_EQ(device_->NotifyValue(), NotifyResult::Successful);
  EXPECT_GE(elapsed, 1000 - 50) << "the notice came before the memo had played";

  // The speaker got the whole memo, its end included.
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(4410); }, 5s));
  EXPECT_GT(capture.Loud(), 22050 * 93 / 100);
  EXPECT_LT(capture.Loud(), 22050 * 110 / 100);
}

TEST_F(PlaybackTest, PauseHoldsThePositionAndResumeGoesOn) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(33075));  // 1.5 seconds
  test::SpeakerCapture capture(speaker_);
  ASSERT_TRUE(capture.Started()) << "cannot capture " << speaker_;
  OpenFile(memo);
  device_->SetNotify(true);
  device_->Play();
  ASSERT_TRUE(RunUntil([&] { return capture.Loud() >= 6615; }, 5s)) << "nothing played";

  // As the pause command does it: neither the pause nor the resume asks for a notice.
  device_->SetNotify(false);
  device_->Pause();
  EXPECT_TRUE(device_->IsPaused());
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(11025); }, 5s))
      << "the sound went on while paused";
  const std::size_t beforeResume = capture.Loud();
  EXPECT_LT(beforeResume, 33075u * 3 / 4);
  EXPECT_TRUE(notices_.empty());

  device_->SetNotify(false);
  device_->Pause();
  EXPECT_TRUE(device_->IsPlaying());
  // The notice that play asked for still comes at the end.
  ASSERT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s));
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Successful});
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(4410); }, 5s));
  // Went on from where it stopped: the memo was heard once, neither cut short nor repeated.
  EXPECT_GT(capture.Loud(), 33075u * 90 / 100);
  EXPECT_LT(capture.Loud(), 33075u * 110 / 100);
}

// The one-shot Wait and Notify settings and the results that notices end with.
struct NoticeCase {
  const char* name;
  std::function<void(PulseMediaDevice&, const std::string& memo)> steps;
  std::vector<NotifyResult> expected;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}

class NoticeTest : public DeviceTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, EndsWithTheRightResults) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(44100));
  OpenFile(templ_);
  GetParam().steps(*device_, memo);
  EXPECT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  // Notices never arrive inside the calls; they come through the event loop.
  EXPECT_TRUE(notices_.empty()) << "a notice came from inside a call";
  const auto& expected = GetParam().expected;
  RunUntil([&] { return notices_.size() >= expected.size(); }, 10s);
  // Let anything unexpected that is already on its way show up as well.
  RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(notices_, expected);
  if (!expected.empty()) {
    EXPECT_EQ(device_->NotifyValue(), expected.back());
  }
}

void PlayMemo(PulseMediaDevice& d, const std::string& memo) {
  d.SetFileName(memo);
  d.Open();
  d.Play();
  ASSERT_TRUE(d.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeTest,
    ::testing::Values(NoticeCase{"StopEndsRecordingAsAborted",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"CloseEndsPlaybackAsAborted",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.Close();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"OpenClosesAndAborts",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.Open();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"StopEndsPlaybackAsAborted",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.Stop();
                                   d.Rewind();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"NewNoticeSupersedesThePendingOne",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.StartRecording();
                                   d.Play();  // the empty recording: plays to its end at once
                                 },
                                 {NotifyResult::Superseded, NotifyResult::Successful}},
                      NoticeCase{"NotifyFalseHoldsForOneOperationOnly",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(false);
                                   d.StartRecording();
                                   d.Stop();
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"RewindAndAnIdlePauseLeaveTheSettingPending",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(false);
                                   d.Rewind();
                                   d.Pause();
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {}},
                      NoticeCase{"NotifyTrueOnAnOperationThatWaits",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(true);
                                   d.Stop();
                                 },
                                 {NotifyResult::Successful}},
                      NoticeCase{"WaitTrueMakesPlayReturnWhenItHasEnded",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(false);
                                   d.StartRecording();
                                   d.Stop();
                                   d.SetWait(true);
                                   d.Play();  // the empty recording
                                   EXPECT_FALSE(d.IsPlaying());
                                 },
                                 {NotifyResult::Successful}},
                      NoticeCase{"WaitFalseThenClose",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetWait(false);
                                   d.Close();
                                 },
                                 {}},
                      NoticeCase{"PauseWithNoticeSupersedesPlay",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.SetNotify(true);
                                   d.Pause();
                                 },
                                 {NotifyResult::Superseded, NotifyResult::Successful}}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(PulseMediaDeviceText, CodesWithoutTextReadAsUnknown) {
  EXPECT_EQ(PulseMediaDevice::TextForCode(999), kUnknownErrorCode);
  EXPECT_EQ(PulseMediaDevice::TextForCode(PulseMediaDevice::kNoInputDevice),
            "No sound input device was found.");
}

}  // namespace
}  // namespace parlotine
