// One Parlotine at a time over a data directory.
#include "store/DataDirLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using State = DataDirLock::State;

TEST(DataDirLock, HeldForTheRunThenFreeAgain) {
  testing::ScratchDir dir;
  // The lock sits in an optional so that reset() below can end it while the folder stays.
  std::optional<DataDirLock> first = DataDirLock::Take(dir.Path());
  EXPECT_EQ(first->state(), State::kHeld);
  const DataDirLock second = DataDirLock::Take(dir.Path());
  EXPECT_EQ(second.state(), State::kInUse);
  // Both attempts come from this one process, so the holder named by the refused one is the test's
  // own pid.
  EXPECT_EQ(second.holder(), getpid()) << "the holder says who it is";
  first.reset();
  EXPECT_EQ(DataDirLock::Take(dir.Path()).state(), State::kHeld) << "released with its holder";
}

TEST(DataDirLock, NoLockWhereNothingCanBeWritten) {
  testing::ScratchDir dir;
  EXPECT_EQ(DataDirLock::Take(dir.Path() + "/missing").state(), State::kUnavailable);
  // Never through a link put in the lock's place.
  std::filesystem::create_symlink(dir / "elsewhere", dir / kDataDirLockName);
  EXPECT_EQ(DataDirLock::Take(dir.Path()).state(), State::kUnavailable);
  // A lock file made through the link would have appeared at its target, so the target must still
  // be absent.
  EXPECT_FALSE(dir.Has("elsewhere"));
}

}  // namespace
}  // namespace parlotine
