/*
 * Finds memos by comparing upper-cased copies of the wanted text and each description, while the
 * results keep the original spelling. The two-digit number that starts a result's line is what
 * SlotOfLine reads back.
 */
#include "app/Search.h"

namespace parlotine {

namespace {

// Only a to z are folded: accented letters and every other byte stay as they are.
std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string TwoDigits(int n) {
  std::string digits = std::to_string(n);
  if (n < 10) digits.insert(digits.begin(), '0');
  return digits;
}

}  // namespace

std::string SearchResult::Line() const {
  return number + kAfterNumber + date + kAfterDate + description;
}

std::vector<SearchResult> FindMemos(const ProgramState& state, const std::string& text) {
  std::vector<SearchResult> found;
  // An empty text would be found in every description, so it is answered with no results.
  if (text.empty()) return found;
  const std::string wanted = Folded(text);
  for (int n = 1; n <= kSlotCount; ++n) {
    const std::string& description = state.table.descriptions[n];
    if (description.empty() || state.table.dates[n].empty()) continue;
    if (Folded(description).find(wanted) == std::string::npos) continue;
    found.push_back({TwoDigits(n), state.table.dates[n], description});
  }
  return found;
}

int SlotOfLine(const std::string& line) {
  // Without two leading digits the answer is 0, which is no slot; "07" gives 0 * 10 + 7 = 7.
  if (line.size() < 2 || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9') return 0;
  return (line[0] - '0') * 10 + (line[1] - '0');
}

}  // namespace parlotine
