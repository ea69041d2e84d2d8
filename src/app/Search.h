#pragma once
// Finding memos by a piece of their description.

#include <string>
#include <vector>

#include "app/ProgramState.h"

namespace parlotine {

// "NN    date     description" for every dated slot whose description holds the text, folding
// only a to z.
std::vector<std::string> SearchLines(const ProgramState& state, const std::string& text);
// The slot number at the start of a result line.
int SlotOfLine(const std::string& line);

}  // namespace parlotine
