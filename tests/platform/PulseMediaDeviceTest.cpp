// The media device against the test desktop's sound server (PulseAudio, or PipeWire's
// pipewire-pulse): opening, recording from a pipe source as the microphone, saving.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "DeviceTest.h"
#include "SoundTestSupport.h"
#include "app/ProgramState.h"
#include "app/Recovery.h"
#include "platform/PulseMediaDevice.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/RecordingFile.h"
#include "store/WaveFile.h"

namespace parlotine {
namespace {

using test::Bytes;
using test::RunUntil;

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
  // The running figures: the length recorded, and the input's level as the feeder drives it.
  EXPECT_GE(device_->Position(), std::chrono::milliseconds(1000));
  EXPECT_GT(device_->InputLevel(), 0.1);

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
  EXPECT_EQ(device_->InputLevel(), 0.0) << "no level once stopped";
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
  EXPECT_EQ(wave.layout->data_offset, kWaveHeaderSize);
  EXPECT_EQ(wave.layout->data_size, recorded);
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

TEST_F(DeviceTest, AFailedSaveRaisesItsTextAndKeepsTheRecording) {
  RecordFed(4410);
  const std::uint64_t recorded = device_->RecordedBytes();
  device_->SetFileName(dir_ + "/no such dir/memo1.wav");
  std::string raised;
  try {
    device_->Save();
  } catch (const DeviceError& e) {
    raised = e.what();
  }
  EXPECT_EQ(device_->Error(), PulseMediaDevice::kNotSaved);
  const std::string kept = RecordingFileIn(dir_);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(device_->ErrorMessage(), NotSavedText("No such file or directory", kept));
  EXPECT_EQ(raised, device_->ErrorMessage()) << "the failure is raised with its text";

  const std::string memo = dir_ + "/memo1.wav";
  device_->SetFileName(memo);
  device_->Save();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  const Bytes file = test::ReadBytes(memo);
  const WaveReadResult wave = ReadWaveHeader(file, file.size());
  ASSERT_TRUE(wave.layout) << wave.reason;
  EXPECT_EQ(wave.layout->data_size, recorded);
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
      EXPECT_THROW(device_->Save(), DeviceError);
      EXPECT_EQ(device_->Error(), PulseMediaDevice::kNotSaved);
      EXPECT_EQ(device_->ErrorMessage(), NotSavedText(fault.reason, kept));

      next.step(device_);
      ::chmod(dir_.c_str(), 0755);
      ::rmdir(memo.c_str());
      const Bytes file = test::ReadBytes(kept);
      const WaveReadResult wave = ReadWaveHeader(file, file.size());
      ASSERT_TRUE(wave.layout) << kept << ": " << wave.reason;
      EXPECT_EQ(wave.layout->data_size, recorded);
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

TEST(PulseMediaDeviceText, CodesWithoutTextReadAsUnknown) {
  EXPECT_EQ(PulseMediaDevice::TextForCode(999), kUnknownErrorCode);
  EXPECT_EQ(PulseMediaDevice::TextForCode(PulseMediaDevice::kNoInputDevice),
            "No sound input device was found.");
}

}  // namespace
}  // namespace parlotine
