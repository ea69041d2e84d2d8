/*
 * Words failures for the error box: FailureText builds on ErrorBoxText and adds the file's path,
 * while ShowFailure takes a bare message.
 */
#include "app/ErrorBox.h"

#include "store/IoError.h"

namespace parlotine {

std::string ErrorBoxText(const std::string& message) {
  // Without the cast, non-ASCII bytes would be negative where char is signed and get no stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string FailureText(const std::exception& failure) {
  std::string text = ErrorBoxText(failure.what());
  const auto* io = dynamic_cast<const IoError*>(&failure);
  if (io && !io->Path().empty() && text.find(io->Path()) == std::string::npos)
    text += "\n" + io->Path();
  return text;
}

void ShowFailure(MessageBoxes& boxes, const std::string& message) {
  boxes.Error(ErrorBoxText(message));
}

}  // namespace parlotine
