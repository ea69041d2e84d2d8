/*
 * Checks which slots count as empty, how file names are built from the data directory, and when an
 * error message gets a full stop. The table tests start from a state with all slots empty and
 * write descriptions straight into it, since the description alone decides whether a slot is free.
 * No file is touched.
 */
#include "app/ProgramState.h"

#include <gtest/gtest.h>

#include "app/ErrorBox.h"

namespace parlotine {
namespace {

ProgramState EmptyTable() {
  ProgramState s;
  s.data_dir = "/data";
  s.table = SlotTable::AllEmpty();
  return s;
}

TEST(SlotTable, EmptyIsExactlyTheEmptySlotText) {
  ProgramState s = EmptyTable();
  s.table.descriptions[1] = "";
  s.table.descriptions[2] = "Empty Recording slot";
  // The space at the end is enough to make the slot a filled one.
  s.table.descriptions[3] = "Empty recording slot ";
  EXPECT_FALSE(s.table.IsEmpty(1));
  EXPECT_FALSE(s.table.IsEmpty(2));
  EXPECT_FALSE(s.table.IsEmpty(3));
  EXPECT_TRUE(s.table.IsEmpty(4));
  s.table.dates[4] = "10:00 - 1 Jan 2020";  // a date plays no part
  EXPECT_TRUE(s.table.IsEmpty(4));
}

TEST(SlotTable, FirstEmptySlotTakesTheFirstGap) {
  ProgramState s = EmptyTable();
  EXPECT_EQ(s.table.FirstEmpty(), 1);
  s.table.descriptions[1] = "a";
  s.table.descriptions[3] = "c";
  EXPECT_EQ(s.table.FirstEmpty(), 2);
  for (int n = 1; n <= 3; ++n)
    s.table.descriptions[n] = "m";
  EXPECT_EQ(s.table.FirstEmpty(), 4);
}

TEST(SlotTable, FullTableGives99ButNoEmptySlot) {
  ProgramState s = EmptyTable();
  for (int n = 1; n <= kSlotCount; ++n)
    s.table.descriptions[n] = "m";
  // A full table gives the last slot, not an error value, so a caller must also ask IsEmpty before
  // writing there or it would overwrite memo 99.
  EXPECT_EQ(s.table.FirstEmpty(), 99);
  EXPECT_FALSE(s.table.IsEmpty(99));
  EXPECT_FALSE(s.table.IsEmpty(s.table.FirstEmpty()));
  s.table.descriptions[99] = kEmptySlotText;
  EXPECT_TRUE(s.table.IsEmpty(s.table.FirstEmpty()));
}

TEST(SlotTable, FileNamesAlwaysInsertTheSeparator) {
  ProgramState s = EmptyTable();
  EXPECT_EQ(s.MemoFileName(10), "/data/memo10.wav");
  EXPECT_EQ(s.MemoFileName(7), "/data/memo7.wav");
  EXPECT_EQ(s.IndexFileName(), "/data/DPHONE.DAT");
  EXPECT_EQ(s.TemplateFileName(), "/data/blnk.wav");
  // A slash is added whatever the directory ends in, so a second one appears here, and an empty
  // directory leads to the root.
  s.data_dir = "/data/";
  EXPECT_EQ(s.MemoFileName(1), "/data//memo1.wav");
  s.data_dir = "";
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
  // Only the last byte counts, and it must be greater than 2e, the dot itself.
  for (const Row& row : rows)
    EXPECT_EQ(ErrorBoxText(row.message), row.shown) << row.message;
}

}  // namespace
}  // namespace parlotine
