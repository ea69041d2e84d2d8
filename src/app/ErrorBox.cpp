/*
 * Finishes a failure's message with a full stop where needed and shows it.
 */
#include "app/ErrorBox.h"

namespace parlotine {

std::string ErrorBoxText(const std::string& message) {
  // Compared unsigned, so a last UTF-8 byte such as 0xA9 counts as above "."; "!" and ")" sort
  // below it and get no stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void ShowFailure(MessageBoxes& boxes, const std::string& message) {
  boxes.Error(ErrorBoxText(message));
}

}  // namespace parlotine
