#pragma once
// What a screen reader says as the program changes: one sentence for each change worth telling,
// made from the program's events and state, each said once. "Slot 8, Car service, recorded …",
// "Recording started in slot 4", "Memo stored as "Call the bank"", "Memo 3 erased. Ctrl+Z undoes
// it."

#include <optional>
#include <string>

#include "app/MemoList.h"
#include "app/ProgramEvents.h"
#include "app/ProgramState.h"

namespace parlotine {

class Announcements {
 public:
  // length_of: the lengths the slot sentences give.
  explicit Announcements(MemoLengthOf length_of);

  // The sentence for the event, with the state as it is once the event has happened; none when
  // it tells nothing new: the slot shown at start-up, a slot shown again, a memo stored that is
  // still to be named.
  std::optional<std::string> For(const ProgramState& state, const ProgramEvent& event);

 private:
  MemoLengthOf length_of_;
  int shown_ = 0;   // the slot the window showed last; 0 before start-up showed one
  int stored_ = 0;  // a memo stored whose name has not been said yet
};

}  // namespace parlotine
