#pragma once
// A memo a search found, and the line the search list shows for it.

#include <array>
#include <string>

namespace parlotine {

// The blanks after the number and after the date in a line of the search list.
inline constexpr const char* kAfterNumber = "    ";
inline constexpr const char* kAfterDate = "     ";

struct SearchResult {
  int slot = 0;
  std::string date;
  std::string description;

  // The slot number in two digits.
  std::string Number() const;
  // The line's pieces, in order: the number, kAfterNumber, the date, kAfterDate, the description.
  // A window decodes each piece on its own and joins them.
  std::array<std::string, 5> LinePieces() const;
  // "NN    date     description"
  std::string Line() const;
  bool operator==(const SearchResult&) const = default;
};

}  // namespace parlotine
