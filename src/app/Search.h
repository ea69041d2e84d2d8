#pragma once
// Finding memos by a piece of their description, and picking one of those found.

#include <cstddef>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SearchResult.h"

namespace parlotine {

// The search rule: whether a description, as it is shown, holds the text as a contiguous run,
// folding only a to z. Both are taken as shown (ShownText), so that a description stored in an
// 8-bit character set is found by what the user reads in it. An empty one never matches.
bool HoldsSearchText(const std::string& shown_description, const std::string& text);

// Every dated slot whose description holds the text, in slot order.
std::vector<SearchResult> FindMemos(const ProgramState& state, const std::string& text);

// The search command: the results become the program's, and the views are told.
void Search(Program& program, const std::string& text);
// Picks a result of the last search: its slot becomes the one shown, ready to play. Refused, with
// a box that says why, while a recording runs, since playing would close the device under it.
// False when refused, or when there is no such result.
bool PickSearchResult(Program& program, std::size_t index);

}  // namespace parlotine
