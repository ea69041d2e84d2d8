#include "app/Search.h"

#include <gtest/gtest.h>

namespace parlotine {
namespace {

class SearchTest : public ::testing::Test {
 protected:
  SearchTest() { state.table = SlotTable::AllEmpty(); }
  void Memo(int n, const std::string& description, const std::string& date = "10:15 - 3 Mar 2024") {
    state.table.descriptions[n] = description;
    state.table.dates[n] = date;
  }
  // The lines the search list shows for the text.
  std::vector<std::string> SearchLines(const ProgramState& searched, const std::string& text) {
    std::vector<std::string> lines;
    for (const SearchResult& found : FindMemos(searched, text))
      lines.push_back(found.Line());
    return lines;
  }
  ProgramState state;
};

TEST_F(SearchTest, FoldsOnlyAsciiLettersAndListsInSlotOrder) {
  Memo(7, "Bank holiday");
  Memo(2, "Call BANK", "09:05 - 1 Feb 2024");
  Memo(4, "dentist");
  Memo(5, "bankrupt");
  EXPECT_EQ(SearchLines(state, "bank"),
            (std::vector<std::string>{"02    09:05 - 1 Feb 2024     Call BANK",
                                      "05    10:15 - 3 Mar 2024     bankrupt",
                                      "07    10:15 - 3 Mar 2024     Bank holiday"}));
  EXPECT_EQ(FindMemos(state, "BaNk").size(), 3u);
}

TEST_F(SearchTest, MatchesAContiguousRunOnly) {
  Memo(1, "b a n k");
  Memo(2, "knab");
  EXPECT_TRUE(FindMemos(state, "bank").empty());
  // The blank counts as part of the run: "B A" folds to the start of "b a n k", while "bank"
  // cannot skip over blanks.
  EXPECT_EQ(FindMemos(state, "B A").size(), 1u);
}

TEST_F(SearchTest, BlanksOnlyIsARealSearchText) {
  Memo(3, "two  blanks");
  Memo(4, "one blank");
  Memo(5, "none");
  EXPECT_EQ(SearchLines(state, "  "),
            (std::vector<std::string>{"03    10:15 - 3 Mar 2024     two  blanks"}));
  // A memo counts once however often the text occurs in it: slot 3 has two blanks, slot 4 one and
  // slot 5 none, which makes 2.
  EXPECT_EQ(FindMemos(state, " ").size(), 2u);
}

TEST_F(SearchTest, AccentedLettersMatchOnlyThemselves) {
  Memo(1, "caf\xc3\xa9");   // café in UTF-8
  Memo(2, "CAF\xc3\x89");   // CAFÉ
  Memo(3, "r\xe9sum\xe9");  // résumé in Windows-1252
  // Slots 1 and 2 differ only in case, yet each search finds one: the last byte is a9 in one and
  // 89 in the other, and neither is folded.
  EXPECT_EQ(FindMemos(state, "caf\xc3\xa9").size(), 1u);
  EXPECT_EQ(FindMemos(state, "CAF\xc3\x89").size(), 1u);
  EXPECT_EQ(SearchLines(state, "R\xe9SUM\xe9"),
            (std::vector<std::string>{"03    10:15 - 3 Mar 2024     r\xe9sum\xe9"}));
  EXPECT_TRUE(FindMemos(state, "R\xc9SUM\xc9").empty());
}

TEST_F(SearchTest, FindsADescriptionByTheTextItIsShownAs) {
  Memo(1, "caf\xe9 au lait");  // stored in Windows-1252, shown as café
  Memo(2, "Caf\xc3\xa9");      // UTF-8
  Memo(3, "\x93quoted\x94");   // Windows-1252 quotation marks
  EXPECT_EQ(SearchLines(state, "caf\xc3\xa9"),
            (std::vector<std::string>{"01    10:15 - 3 Mar 2024     caf\xe9 au lait",
                                      "02    10:15 - 3 Mar 2024     Caf\xc3\xa9"}));
  EXPECT_EQ(FindMemos(state, "\xe2\x80\x9cquoted").size(), 1u);
  EXPECT_TRUE(HoldsSearchText("caf\xe9", "CAF\xc3\xa9"));
  EXPECT_FALSE(HoldsSearchText("caf\xe9", "CAF\xc3\x89"));
}

TEST_F(SearchTest, SlotNumbersHaveTwoDigits) {
  Memo(5, "five");
  Memo(10, "ten");
  Memo(99, "ninety-nine");
  const auto lines = SearchLines(state, "e");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 6), "05    ");
  EXPECT_EQ(lines[1].substr(0, 6), "10    ");
  EXPECT_EQ(lines[2].substr(0, 6), "99    ");
  // Each result carries its slot as a number: nothing is read back out of the line.
  const auto found = FindMemos(state, "e");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].slot, 5);
  EXPECT_EQ(found[1].slot, 10);
  EXPECT_EQ(found[2].slot, 99);
}

TEST_F(SearchTest, UndatedSlotsAreNeverListed) {
  Memo(1, "memo");
  // Emptied slots carry no date, so even text of the empty-slot text finds nothing.
  EXPECT_TRUE(FindMemos(state, "empty").empty());
  EXPECT_TRUE(FindMemos(state, "slot").empty());
  // A description given to an undated slot is not listed either.
  state.table.descriptions[2] = "memo without a date";
  EXPECT_EQ(FindMemos(state, "memo").size(), 1u);
  // Only a date brought in by an index file lets an empty slot be listed.
  state.table.dates[3] = "12:00 - 1 Jan 2000";
  EXPECT_EQ(SearchLines(state, "recording slot"),
            (std::vector<std::string>{"03    12:00 - 1 Jan 2000     Empty recording slot"}));
}

TEST_F(SearchTest, EmptyTextAndEmptyDescriptionsNeverMatch) {
  Memo(1, "");
  Memo(2, "anything");
  EXPECT_TRUE(FindMemos(state, "").empty());
  EXPECT_EQ(FindMemos(state, "a").size(), 1u);
}

TEST_F(SearchTest, DescriptionsAreListedAsStored) {
  Memo(8, "MiXeD case\t tab", "odd date text");
  EXPECT_EQ(SearchLines(state, "mixed"),
            (std::vector<std::string>{"08    odd date text     MiXeD case\t tab"}));
}

}  // namespace
}  // namespace parlotine
