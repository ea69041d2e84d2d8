#pragma once
// Message boxes that record what was shown and answer confirmations from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/MessageBoxes.h"

namespace parlotine::testing {

class FakeMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string kind;  // "information", "warning", "confirm", "plain", "error"
    std::string text;
    bool operator==(const Shown&) const = default;
  };

  void Information(const std::string& text) override { Record("information", text); }
  void Warning(const std::string& text) override { Record("warning", text); }
  bool Confirm(const std::string& text) override {
    Record("confirm", text);
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Plain(const std::string& text) override { Record("plain", text); }
  void Error(const std::string& text) override { Record("error", text); }

  std::vector<Shown> shown;
  std::deque<bool> answers;  // Confirm answers, Yes = true; No when none is left
  // Runs while a box is up, as the nested loop of a real box would.
  std::function<void(const Shown&)> whileShown;

 private:
  void Record(const char* kind, const std::string& text) {
    shown.push_back({kind, text});
    if (whileShown) whileShown(shown.back());
  }
};

}  // namespace parlotine::testing
