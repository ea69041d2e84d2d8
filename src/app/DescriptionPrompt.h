#pragma once
// The modal prompt that asks for a new memo's description.

#include <string>

namespace parlotine {

class DescriptionPrompt {
 public:
  struct Result {
    bool ok = false;   // closed with OK
    std::string text;  // what the edit box holds, however it was closed
  };
  virtual ~DescriptionPrompt() = default;
  virtual Result Ask() = 0;
  // The program ends while Ask waits: Ask returns at once, with OK and what is typed so far.
  virtual void EndWithWhatIsTyped() = 0;
};

}  // namespace parlotine
