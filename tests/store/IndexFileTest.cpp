/*
 * Pins the format of DPHONE.DAT: how bytes become slot texts, how a table becomes bytes, and what
 * happens on disk between the two. ReadCases feeds one parameterised test, which parses a row's
 * bytes over a table of stale texts and compares the 198 resulting lines and the verdict on
 * wholeness. The tests on disk write, read back and compare through LinesOf. For a damaged file
 * the order matters: its bytes are kept under another name before WriteIndex replaces it.
 */
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/IndexFile.h"
#include "store/IoError.h"
#include "store/SlotTable.h"

namespace parlotine {
namespace {

using testing::IoMessage;

constexpr int kLines = 2 * kSlotCount;

// The 198 lines of a slot table, in file order.
std::vector<std::string> LinesOf(const testing::StoreState& state) {
  std::vector<std::string> lines;
  for (int n = 1; n <= kSlotCount; ++n) {
    lines.push_back(state.table.descriptions[n]);
    lines.push_back(state.table.dates[n]);
  }
  return lines;
}

std::vector<std::string> Padded(std::vector<std::string> lines) {
  // resize adds empty strings, which is how a line absent from the file is expected to read.
  lines.resize(kLines);
  return lines;
}

// Numbered(2) gives "L1\r\nL2\r\n", and NumberedLines(2) the texts expected from it. As no two
// lines are alike, a table shifted by one line cannot pass.
std::string Numbered(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i)
    bytes += "L" + std::to_string(i) + "\r\n";
  return bytes;
}

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i)
    lines.push_back("L" + std::to_string(i));
  return lines;
}

// One input for ParseIndex with the texts and the return value expected. Besides 198 full lines,
// whole also covers 197 ended lines, whose missing last line is taken as an empty date.
struct ReadCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;  // the first lines; every later one reads as ""
  bool whole;                      // exactly 198 lines, no byte 26
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Repeated(const std::string& line, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += line;
  return bytes;
}

std::vector<ReadCase> ReadCases() {
  return {
      {"ZeroBytes", "", {}, false},
      {"OneByte", "x", {"x"}, false},
      {"OneCr", "\r", {""}, false},
      {"ShortFile", "A\r\nd1\r\nB\r\n", {"A", "d1", "B"}, false},
      {"NoFinalLineEnd", "A\r\nd1\r\nlast", {"A", "d1", "last"}, false},
      // With no CR at all, LF is the line end.
      {"LfOnly", "A\nd1\nB\n", {"A", "d1", "B"}, false},
      {"BinaryWithNoCr",
       std::string("\0\x01\xff\n\x02", 5),
       {std::string("\0\x01\xff", 3), "\x02"},
       false},
      // With one CR anywhere, LF is a byte of the text.
      {"LfOnlyUpToFirstCr", "A\nB\r\nC\r\n", {"A\nB", "C"}, false},
      {"Byte26EndsAllText",
       "A\r\nd\x1a"
       "1\r\nB\r\nx\r\n",
       {"A", "d"},
       false},
      {"Byte26AtLineStart", "A\r\n\x1a\r\nB\r\n", {"A"}, false},
      {"Byte26AfterAllLines", Numbered(kLines) + "\x1a", NumberedLines(kLines), false},
      {"LoneCrEndsALine", "A\rB\r\nC", {"A", "B", "C"}, false},
      {"CrCrLf", "A\r\r\nB\r\n", {"A", "", "B"}, false},
      {"LfAfterCrLfIsText", "A\r\n\nB\r\n", {"A", "\nB"}, false},
      {"EmptyLines", "\r\n\r\nX\r\n", {"", "", "X"}, false},
      {"LongDescription", std::string(300, 'x') + "\r\nd\r\n", {std::string(300, 'x'), "d"}, false},
      {"ExactlyAllLines", Numbered(kLines), NumberedLines(kLines), true},
      {"ExactlyAllLinesWithLfOnly", Repeated("L\n", kLines), std::vector<std::string>(kLines, "L"),
       true},
      {"ExactlyAllLinesTheLastWithNoLineEnd", Numbered(kLines - 1) + "L198", NumberedLines(kLines),
       true},
      // An editor that drops a last empty line leaves the last slot's empty date out, with its
      // CR LF: still the whole file.
      {"AllLinesButAnEmptyLastWithNoFinalLineEnd", Numbered(kLines - 1), NumberedLines(kLines - 1),
       true},
      {"AllLinesButAnEmptyLastWithLfOnly", Repeated("L\n", kLines - 1),
       std::vector<std::string>(kLines - 1, "L"), true},
      {"AllLinesButAnEmptyLastWithLoneCrs", Repeated("L\r", kLines - 1),
       std::vector<std::string>(kLines - 1, "L"), true},
      {"AllEmptyButTheLastDateWithNoFinalLineEnd", Repeated("\r\n", kLines - 1), {}, true},
      // More than the final CR LF missing is damage.
      {"AllLinesButTheLastAndItsLineEnd", Numbered(kLines - 2) + "L197", NumberedLines(kLines - 1),
       false},
      {"AllLinesButTwo", Numbered(kLines - 2), NumberedLines(kLines - 2), false},
      {"AllLinesButAnEmptyLastThenByte26", Numbered(kLines - 1) + "\x1a", NumberedLines(kLines - 1),
       false},
      // A whole file keeps its memos with no name or date.
      {"ExactlyAllLinesAllEmpty", Repeated("\r\n", kLines), {}, true},
      {"MoreThanAllLines", Numbered(250), NumberedLines(kLines), false},
  };
}

class IndexReadingRules : public ::testing::TestWithParam<ReadCase> {};

// The table starts full of "stale" in both columns, so a text that ParseIndex fails to overwrite
// shows up, also in slots the file has no lines for.
TEST_P(IndexReadingRules, ReadsTheLines) {
  testing::StoreState state;
  for (int n = 1; n <= kSlotCount; ++n) {
    state.table.descriptions[n] = "stale";
    state.table.dates[n] = "stale";
  }
  const ReadCase& c = GetParam();
  EXPECT_EQ(ParseIndex(c.bytes, state.table), c.whole);
  std::vector<std::string> lines = Padded(c.lines);
  // In a file that is not whole, a slot with neither description nor date is empty: the damage
  // took it, and it is no memo without a name.
  for (int i = 0; !c.whole && i < kLines; i += 2) {
    // For the bytes "x", slot 1 is "x" with an empty date and stays as it is; slot 2 has two empty
    // lines, so its description is expected to be kEmptySlotText. In a whole file both would stay
    // "".
    if (lines[i].empty() && lines[i + 1].empty()) lines[i] = kEmptySlotText;
  }
  EXPECT_EQ(LinesOf(state), lines);
}

// gtest builds test names from these, so a row's name must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, IndexReadingRules, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

// A slot that read as filled with no name and no date would look like a memo. The inputs are no
// bytes, one text, blank lines only, a leading byte 26 and a single complete slot.
TEST(IndexReading, DamageMakesNoSlotFilledWithNothing) {
  for (const std::string& bytes : {std::string(), std::string("x"), std::string("\r\r\r\r"),
                                   std::string("\x1a"), std::string("A\r\nd\r\n")}) {
    SCOPED_TRACE(bytes);
    SlotTable table;
    EXPECT_FALSE(ParseIndex(bytes, table));
    // Slot 1 is left out, since "x" and "A" rightly fill it.
    for (int n = 2; n <= kSlotCount; ++n)
      EXPECT_TRUE(table.IsEmpty(n)) << "slot " << n;
    EXPECT_TRUE(table.IsEmpty(table.FirstEmpty()));
  }
}

// An empty slot takes 20 bytes of text, CR LF, and CR LF again for its empty date: 24 bytes, times
// 99 slots is 2376. The text is spelled out here so that a change to kEmptySlotText is noticed as
// a change to the file format.
TEST(IndexBytes, EmptyTableIs2376Bytes) {
  testing::StoreState state;
  for (int n = 1; n <= kSlotCount; ++n)
    state.table.descriptions[n] = kEmptySlotText;
  std::string expected;
  for (int n = 1; n <= kSlotCount; ++n)
    expected += "Empty recording slot\r\n\r\n";
  std::string bytes = IndexBytes(state.table);
  EXPECT_EQ(bytes.size(), 2376u);
  EXPECT_EQ(bytes, expected);
}

TEST(IndexBytes, TextsAreStoredUnchanged) {
  testing::StoreState state;
  state.table.descriptions[1] = " spaced \xe9\x01";
  state.table.dates[1] = "10:05 - 3 Mar 2024";
  // A CR inside a description goes out as it is. IndexBytes does not clean texts; IndexSafeText
  // does that.
  state.table.descriptions[99] = "cr\rinside";
  std::string bytes = IndexBytes(state.table);
  // 10 bytes of description, 18 of date and two line ends of 2 make 32.
  EXPECT_EQ(bytes.substr(0, 32), " spaced \xe9\x01\r\n10:05 - 3 Mar 2024\r\n");
  // 198 line ends take 396 bytes; the three texts add 10, 18 and 9. The other slots hold empty
  // strings and add nothing.
  EXPECT_EQ(bytes.size(), 396u + 10 + 18 + 9);
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "cr\rinside\r\n\r\n");
}

// CR and LF could end a line and byte 26 would end the whole text on reading. Each becomes one
// space, so the length stays the same, and other bytes such as \xe9 pass through.
TEST(IndexSafeText, BlanksTheBytesThatWouldShiftLines) {
  EXPECT_EQ(IndexSafeText("a\rb\nc\x1a"
                          "d"),
            "a b c d");
  EXPECT_EQ(IndexSafeText("plain \xe9"), "plain \xe9");
}

using IndexFileTest = testing::DataDirTest;

TEST_F(IndexFileTest, RoundTrip) {
  for (int n = 1; n <= kSlotCount; ++n) {
    state_.table.descriptions[n] = n <= 3 ? "memo " + std::to_string(n) : kEmptySlotText;
    state_.table.dates[n] = n <= 3 ? "09:1" + std::to_string(n) + " - 7 Jan 2025" : "";
  }
  state_.table.descriptions[2] = "";  // filled, with an empty name
  // The LF comes back as text because the file's own CR LF line ends put CRs in it; in a file with
  // no CR it would end the line.
  state_.table.descriptions[3] = std::string(300, 'z') + "\n\xff";
  WriteIndex(state_.data_dir, state_.table);
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});

  testing::StoreState read;
  read.data_dir = state_.data_dir;
  ReadIndex(read.data_dir, read.table);
  EXPECT_EQ(LinesOf(read), LinesOf(state_));
  // Slot 2 has a blank name but a date, and must not come back as a free slot.
  EXPECT_FALSE(read.table.IsEmpty(2));
}

TEST_F(IndexFileTest, WriteReplacesTheWholeFile) {
  // The old file has 250 lines, of which reading takes the first 198. The comparison below fails
  // if L199 or a later line survives the rewrite.
  Put("memos/DPHONE.DAT", Numbered(250));
  ReadIndex(state_.data_dir, state_.table);
  WriteIndex(state_.data_dir, state_.table);
  EXPECT_EQ(Get("memos/DPHONE.DAT"), Numbered(kLines));
}

TEST_F(IndexFileTest, DamagedFileIsKeptBesideItWithItsBytes) {
  Put("memos/DPHONE.DAT", "A\r\nd1\r\n");
  EXPECT_FALSE(ReadIndex(state_.data_dir, state_.table));
  const std::string kept = KeepDamagedIndex(state_.data_dir, "2026-12-22 10.05.00");
  EXPECT_EQ(kept, Path("memos/DPHONE.DAT damaged 2026-12-22 10.05.00"));
  // A second keep at the same moment takes a name of its own.
  EXPECT_EQ(KeepDamagedIndex(state_.data_dir, "2026-12-22 10.05.00"),
            Path("memos/DPHONE.DAT damaged 2026-12-22 10.05.00 (2)"));
  // Writing comes after keeping, because it replaces DPHONE.DAT. The kept copy must still hold the
  // damaged bytes afterwards.
  WriteIndex(state_.data_dir, state_.table);
  EXPECT_EQ(Get("memos/DPHONE.DAT damaged 2026-12-22 10.05.00"), "A\r\nd1\r\n");
  // The rewritten file has all 198 lines and so reads as whole. Slot 1 kept what could be saved,
  // and slot 2 was written out with the empty slot text.
  EXPECT_TRUE(ReadIndex(state_.data_dir, state_.table));
  EXPECT_EQ(state_.table.descriptions[1], "A");
  EXPECT_TRUE(state_.table.IsEmpty(2));
}

TEST_F(IndexFileTest, FailedReadLeavesEverySlotEmptyText) {
  for (int n = 1; n <= kSlotCount; ++n)
    state_.table.descriptions[n] = kEmptySlotText;
  EXPECT_EQ(IoMessage([&] { ReadIndex(state_.data_dir, state_.table); }), "File not found");
  // Padded({}) is 198 empty strings, so the descriptions set above must have been cleared to ""
  // although ReadIndex threw. A caller cannot count on its old table after a failed read.
  EXPECT_EQ(LinesOf(state_), Padded({}));
}

}  // namespace
}  // namespace parlotine
