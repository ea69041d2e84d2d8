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
  lines.resize(kLines);
  return lines;
}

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

struct ReadCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;  // the first lines; every later one reads as ""
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<ReadCase> ReadCases() {
  return {
      {"ZeroBytes", "", {}},
      {"ShortFile", "A\r\nd1\r\nB\r\n", {"A", "d1", "B"}},
      {"NoFinalLineEnd", "A\r\nd1\r\nlast", {"A", "d1", "last"}},
      {"LfOnly", "A\nd1\nB\n", {"A\nd1\nB\n"}},
      {"LfOnlyUpToFirstCr", "A\nB\r\nC\r\n", {"A\nB", "C"}},
      {"Byte26EndsAllText",
       "A\r\nd\x1a"
       "1\r\nB\r\nx\r\n",
       {"A", "d"}},
      {"Byte26AtLineStart", "A\r\n\x1a\r\nB\r\n", {"A"}},
      {"LoneCrEndsALine", "A\rB\r\nC", {"A", "B", "C"}},
      {"CrCrLf", "A\r\r\nB\r\n", {"A", "", "B"}},
      {"LfAfterCrLfIsText", "A\r\n\nB\r\n", {"A", "\nB"}},
      {"EmptyLines", "\r\n\r\nX\r\n", {"", "", "X"}},
      {"LongDescription", std::string(300, 'x') + "\r\nd\r\n", {std::string(300, 'x'), "d"}},
      {"ExactlyAllLines", Numbered(kLines), NumberedLines(kLines)},
      {"MoreThanAllLines", Numbered(250), NumberedLines(kLines)},
  };
}

class IndexReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IndexReadingRules, ReadsTheLines) {
  testing::StoreState state;
  for (int n = 1; n <= kSlotCount; ++n) {
    state.table.descriptions[n] = "stale";
    state.table.dates[n] = "stale";
  }
  ParseIndex(GetParam().bytes, state.table);
  EXPECT_EQ(LinesOf(state), Padded(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IndexReadingRules, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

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
  state.table.descriptions[99] = "cr\rinside";
  std::string bytes = IndexBytes(state.table);
  EXPECT_EQ(bytes.substr(0, 32), " spaced \xe9\x01\r\n10:05 - 3 Mar 2024\r\n");
  EXPECT_EQ(bytes.size(), 396u + 10 + 18 + 9);
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "cr\rinside\r\n\r\n");
}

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
  state_.table.descriptions[3] = std::string(300, 'z') + "\n\xff";
  WriteIndex(state_.data_dir, state_.table);
  EXPECT_EQ(Names("memos"), std::set<std::string>{"DPHONE.DAT"});

  testing::StoreState read;
  read.data_dir = state_.data_dir;
  ReadIndex(read.data_dir, read.table);
  EXPECT_EQ(LinesOf(read), LinesOf(state_));
  EXPECT_FALSE(read.table.IsEmpty(2));
}

TEST_F(IndexFileTest, WriteReplacesTheWholeFile) {
  Put("memos/DPHONE.DAT", Numbered(250));
  ReadIndex(state_.data_dir, state_.table);
  WriteIndex(state_.data_dir, state_.table);
  EXPECT_EQ(Get("memos/DPHONE.DAT"), Numbered(kLines));
}

TEST_F(IndexFileTest, FailedReadLeavesEverySlotEmptyText) {
  for (int n = 1; n <= kSlotCount; ++n)
    state_.table.descriptions[n] = kEmptySlotText;
  EXPECT_EQ(IoMessage([&] { ReadIndex(state_.data_dir, state_.table); }), "File not found");
  EXPECT_EQ(LinesOf(state_), Padded({}));
}

}  // namespace
}  // namespace parlotine
