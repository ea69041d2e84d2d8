#pragma once
// What a drag out of the program offers: memos as files, the copies HandOverCopy makes, named
// after each memo's description and date.

#include <QMimeData>
#include <memory>
#include <vector>

#include "app/ProgramState.h"

namespace parlotine {

// The memos as copies in the hand-over folder, in the order given. Raises IoError.
std::unique_ptr<QMimeData> HandOverData(const ProgramState& state, const std::vector<int>& memos);

}  // namespace parlotine
