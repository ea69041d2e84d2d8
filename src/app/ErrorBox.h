#pragma once
// The one way a failure reaches the user: the error box, and the guard every handler runs in.

#include <exception>
#include <string>

#include "app/MessageBoxes.h"
#include "store/Failure.h"

namespace parlotine {

// The message with a full stop added when its last byte sorts after "." in byte order.
std::string ErrorBoxText(const std::string& message);

void ShowFailure(MessageBoxes& boxes, const std::string& message);
// A failure's box text: its message with the full stop, and the file it concerns on a line of
// its own when the message does not name it already.
std::string FailureText(const std::exception& failure);

// Runs a handler; a failure it raises ends it and is shown in the error box, and the program goes
// on. Returns false when the handler was ended by a failure.
template <class Handler>
bool Guarded(MessageBoxes& boxes, Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    boxes.Error(FailureText(e));
  }
  return false;
}

}  // namespace parlotine
