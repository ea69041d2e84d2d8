#include "app/Search.h"

#include "app/Navigation.h"
#include "app/ShownText.h"
#include "app/Transport.h"

namespace parlotine {

namespace {

// Only a to z are folded: accented letters and every other byte stay as they are.
std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string SearchResult::Number() const {
  std::string digits = std::to_string(slot);
  if (slot < 10) digits.insert(digits.begin(), '0');
  return digits;
}

std::array<std::string, 5> SearchResult::LinePieces() const {
  return {Number(), kAfterNumber, date, kAfterDate, description};
}

std::string SearchResult::Line() const {
  std::string line;
  for (const std::string& piece : LinePieces())
    line += piece;
  return line;
}

bool HoldsSearchText(const std::string& shown_description, const std::string& text) {
  if (text.empty() || shown_description.empty()) return false;
  return Folded(ShownText(shown_description)).find(Folded(ShownText(text))) != std::string::npos;
}

std::vector<SearchResult> FindMemos(const ProgramState& state, const std::string& text) {
  std::vector<SearchResult> found;
  if (text.empty()) return found;
  for (int n = 1; n <= kSlotCount; ++n) {
    const std::string& description = state.table.descriptions[n];
    if (state.table.dates[n].empty() || !HoldsSearchText(ShownDescription(description), text))
      continue;
    found.push_back({n, state.table.dates[n], description});
  }
  return found;
}

void Search(Program& program, const std::string& text) {
  program.state.search_results = FindMemos(program.state, text);
  program.events.Tell({ProgramEvent::Kind::kSearchDone});
}

bool PickSearchResult(Program& program, std::size_t index) {
  ProgramState& state = program.state;
  if (index >= state.search_results.size()) return false;
  if (RefusedWhileRecording(program)) return false;
  const int slot = state.search_results[index].slot;
  if (slot < 1 || slot > kSlotCount) return false;
  // The window shows the memo before it plays: its number, description and date, so that the
  // erase button takes the memo the window shows.
  ShowSlot(program, slot);
  return true;
}

}  // namespace parlotine
