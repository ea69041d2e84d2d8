// Erasing slot 1 with 98 memos behind it, against one index write (the index write with its flush
// to disk): the erase renames 99 files and writes the index once, so it should cost at most twice
// one write.
//
//   bench_erase [scratch dir]   (default: $PARLOTINE_BENCH_SCRATCH, else a new folder here)
//   PARLOTINE_BENCH_RUNS        samples of each (default 41)

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRow.h"
#include "app/Clock.h"
#include "app/Erase.h"
#include "app/Navigation.h"
#include "app/Program.h"
#include "store/IndexFile.h"
#include "store/Template.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"

namespace parlotine::bench {
namespace {

// A few seconds of sound: the renames do not care, but the folder should look like a real one.
constexpr std::size_t kMemoBytes = 4096;
constexpr double kGoal = 2.0;

std::string FileSystemName(const std::string& path) {
  struct statfs fs;
  if (statfs(path.c_str(), &fs) != 0) return "unknown";
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:
      return "ext4";
    case 0x58465342:
      return "xfs";
    case 0x9123683E:
      return "btrfs";
    case 0x01021994:
      return "tmpfs";
    case 0x794C7630:
      return "overlay";
    default:
      return "other";
  }
}

std::string ScratchDir(int argc, char** argv) {
  if (argc > 1) return argv[1];
  if (const char* dir = std::getenv("PARLOTINE_BENCH_SCRATCH"); dir && *dir) return dir;
  std::string pattern = "./bench-erase.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch dir");
  return std::filesystem::absolute(pattern).string();
}

int Runs() {
  const char* runs = std::getenv("PARLOTINE_BENCH_RUNS");
  int n = runs ? std::atoi(runs) : 0;
  return n > 0 ? n : 41;
}

void WriteMemo(const ProgramState& state, int slot) {
  std::ofstream(state.MemoFileName(slot), std::ios::binary)
      << std::string(kMemoBytes, static_cast<char>(0x80 + slot));
}

// 99 memos, their files and the index as the program leaves them.
ProgramState FullTable(const std::string& dir) {
  ProgramState state;
  state.data_dir = dir;
  state.current_slot = 1;
  for (int n = 1; n <= kSlotCount; ++n) {
    state.table.descriptions[n] = "memo number " + std::to_string(n);
    state.table.dates[n] =
        "09:" + std::to_string(10 + n % 50) + " - " + std::to_string(1 + n % 28) + " Mar 2024";
  }
  return state;
}

std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", ms);
  return text;
}

int Run(int argc, char** argv) {
  const std::string dir = ScratchDir(argc, argv);
  std::filesystem::create_directories(dir);
  const ProgramState full = FullTable(dir);

  testing::FakeMainView view;
  testing::FakeMessageBoxes boxes;
  testing::FakeMediaDevice device;
  SystemClock clock;
  Program program{full, view, boxes, device, clock, ProfileFile(dir + "/PARLOTINE.INI")};
  MakeTemplate(program.state.data_dir);
  for (int n = 1; n <= kSlotCount; ++n)
    WriteMemo(full, n);
  WriteIndex(full.data_dir, full.table);

  // Back to 99 memos after an erase: the erase moved memo files 2..99 down to 1..98. Everything
  // is on disk before the next sample, so no sample pays for the one before it.
  auto refill = [&] {
    program.state = full;
    WriteMemo(full, kSlotCount);
    sync();
  };

  const int runs = Runs();
  std::vector<double> writes, erases;
  for (int i = -3; i < runs; ++i) {  // three to warm up
    refill();
    const double write = MillisecondsOf([&] { SaveIndex(program.state); });
    const double erase = MillisecondsOf([&] { Erase(program); });
    if (program.state.table.descriptions[1] != full.table.descriptions[2] ||
        !program.state.table.IsEmpty(kSlotCount) || device.openFile != full.MemoFileName(1)) {
      std::fprintf(stderr, "the erase did not compact the table\n");
      return 1;
    }
    if (i < 0) continue;
    writes.push_back(write);
    erases.push_back(erase);
  }

  // Where the rest goes: the 98 renames alone, as the erase makes them.
  std::vector<double> renames;
  for (int i = 0; i < runs; ++i) {
    refill();
    unlink(full.MemoFileName(1).c_str());
    renames.push_back(MillisecondsOf([&] {
      for (int n = 2; n <= kSlotCount; ++n) {
        renameat2(AT_FDCWD, full.MemoFileName(n).c_str(), AT_FDCWD,
                  full.MemoFileName(n - 1).c_str(), RENAME_NOREPLACE);
      }
    }));
  }

  const double write = Median(writes);
  const double erase = Median(erases);
  std::printf("erase: data dir %s (%s), %d samples of each, %zu-byte memos\n", dir.c_str(),
              FileSystemName(dir).c_str(), runs, kMemoBytes);
  std::printf("erase: index write median %s, erase of slot 1 (98 memos behind) median %s\n",
              Ms(write).c_str(), Ms(erase).c_str());
  std::printf("erase: of which the 98 renames alone: median %s\n", Ms(Median(renames)).c_str());
  BenchRow row;
  row.figure = "erase slot 1 of 99 memos / one index write";
  row.parlotine = Ms(erase);
  row.peer = Ms(write);
  row.ratio = write > 0 ? erase / write : 0;
  row.goal = kGoal;
  row.Print();
  return 0;
}

}  // namespace
}  // namespace parlotine::bench

int main(int argc, char** argv) {
  try {
    return parlotine::bench::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_erase: %s\n", e.what());
    return 1;
  }
}
