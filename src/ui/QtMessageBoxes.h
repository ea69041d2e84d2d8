#pragma once
// The message boxes and the error box as Qt message boxes, centred on the screen.

#include "app/MessageBoxes.h"

namespace parlotine {

class QtMessageBoxes : public MessageBoxes {
 public:
  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void Plain(const std::string& text) override;
  void Error(const std::string& text) override;
};

}  // namespace parlotine
