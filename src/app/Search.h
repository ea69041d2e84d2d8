#pragma once
// Finding memos by a piece of their description.

#include <string>
#include <vector>

#include "app/ProgramState.h"

namespace parlotine {

// The blanks after the number and after the date in a line of the search list.
inline constexpr const char* kAfterNumber = "    ";
inline constexpr const char* kAfterDate = "     ";

// A memo found: the line the search list shows for it, in its three fields.
struct SearchResult {
  std::string number;  // two digits
  std::string date;
  std::string description;
  // "NN    date     description"
  std::string Line() const;
};

// Every dated slot whose description holds the text, folding only a to z, in slot order.
std::vector<SearchResult> FindMemos(const ProgramState& state, const std::string& text);
// The slot number at the start of a result line.
int SlotOfLine(const std::string& line);

}  // namespace parlotine
