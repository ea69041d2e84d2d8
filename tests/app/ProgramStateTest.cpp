#include "app/ProgramState.h"

#include <gtest/gtest.h>

#include "app/ErrorBox.h"

namespace parlotine {
namespace {

ProgramState EmptyTable() {
  ProgramState s;
  s.InstallDir = "/data";
  s.SlotCount = kSlotCount;
  for (int n = 1; n <= kSlotCount; ++n)
    s.Descriptions[n] = kEmptySlotText;
  return s;
}

TEST(SlotTable, EmptyIsExactlyTheEmptySlotText) {
  ProgramState s = EmptyTable();
  s.Descriptions[1] = "";
  s.Descriptions[2] = "Empty Recording slot";
  s.Descriptions[3] = "Empty recording slot ";
  EXPECT_FALSE(s.IsEmptySlot(1));
  EXPECT_FALSE(s.IsEmptySlot(2));
  EXPECT_FALSE(s.IsEmptySlot(3));
  EXPECT_TRUE(s.IsEmptySlot(4));
  s.Dates[4] = "10:00 - 1 Jan 2020";  // a date plays no part
  EXPECT_TRUE(s.IsEmptySlot(4));
}

TEST(SlotTable, FirstEmptySlotTakesTheFirstGap) {
  ProgramState s = EmptyTable();
  EXPECT_EQ(s.FirstEmptySlot(), 1);
  s.Descriptions[1] = "a";
  s.Descriptions[3] = "c";
  EXPECT_EQ(s.FirstEmptySlot(), 2);
  for (int n = 1; n <= 3; ++n)
    s.Descriptions[n] = "m";
  EXPECT_EQ(s.FirstEmptySlot(), 4);
}

TEST(SlotTable, FullTableGives99ButNoEmptySlot) {
  ProgramState s = EmptyTable();
  for (int n = 1; n <= kSlotCount; ++n)
    s.Descriptions[n] = "m";
  EXPECT_EQ(s.FirstEmptySlot(), 99);
  EXPECT_FALSE(s.IsEmptySlot(99));
  EXPECT_FALSE(s.HasEmptySlot());
  s.Descriptions[99] = kEmptySlotText;
  EXPECT_TRUE(s.HasEmptySlot());
}

TEST(SlotTable, FileNamesAlwaysInsertTheSeparator) {
  ProgramState s = EmptyTable();
  EXPECT_EQ(s.MemoFileName(10), "/data/memo10.wav");
  EXPECT_EQ(s.MemoFileName(7), "/data/memo7.wav");
  EXPECT_EQ(s.IndexFileName(), "/data/DPHONE.DAT");
  EXPECT_EQ(s.TemplateFileName(), "/data/blnk.wav");
  s.InstallDir = "/data/";
  EXPECT_EQ(s.MemoFileName(1), "/data//memo1.wav");
  s.InstallDir = "";
  EXPECT_EQ(s.IndexFileName(), "/DPHONE.DAT");
}

TEST(ErrorBox, FullStopAddedOnlyAfterBytesThatSortAfterADot) {
  struct Row {
    const char* message;
    const char* shown;
  } rows[] = {
      {"Invalid filename", "Invalid filename."},
      {"Disk full", "Disk full."},
      {"I/O error 5", "I/O error 5."},  // digits sort after "."
      {"Done.", "Done."},
      {"What?", "What?."},  // "?" sorts after "."
      {"Hmm!", "Hmm!"},     // "!" sorts before "."
      {"dash-", "dash-"},
      {"", ""},
      {"caf\xc3\xa9", "caf\xc3\xa9."},  // bytes over 127 are unsigned
  };
  for (const Row& row : rows)
    EXPECT_EQ(ErrorBoxText(row.message), row.shown) << row.message;
}

}  // namespace
}  // namespace parlotine
