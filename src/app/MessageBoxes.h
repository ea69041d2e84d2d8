#pragma once
// The message boxes the commands show; the windows implement them, tests answer them in advance.

#include <string>

namespace parlotine {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Title "Information", one OK button.
  virtual void Information(const std::string& text) = 0;
  // Title "Warning", one OK button.
  virtual void Warning(const std::string& text) = 0;
  // Title "Confirm", Yes (default) and No; Escape answers No. True for Yes.
  virtual bool Confirm(const std::string& text) = 0;
  // The plain box: one OK button, titled "Parlotine".
  virtual void Plain(const std::string& text) = 0;
  // The error box: error icon, one OK button, titled "Parlotine". The text is shown as given;
  // ShowFailure adds the full stop.
  virtual void Error(const std::string& text) = 0;
};

}  // namespace parlotine
