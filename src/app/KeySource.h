#pragma once
// The chosen function key, system-wide, whichever program is in front: each press is told as it
// happens, with nothing polled.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "store/FunctionKey.h"

namespace parlotine {

class KeySource {
 public:
  virtual ~KeySource() = default;

  // Called from the event loop for each press of the watched key (auto-repeat is no press), never
  // from inside a call of this interface.
  void OnPress(std::function<void()> pressed) { pressed_ = std::move(pressed); }
  // Called from the event loop when WhyUnavailable() has just come to say why: some desktops
  // answer only later whether they can watch the key.
  void OnProblem(std::function<void()> problem) { problem_ = std::move(problem); }

  // Watches this key from now on, and no other; none watches nothing.
  virtual void Watch(FunctionKey key) = 0;
  // Why presses of the key cannot be seen from everywhere on this desktop, as the end of a
  // sentence with its full stop; none when they can, or while that is not known yet.
  virtual std::optional<std::string> WhyUnavailable() const = 0;

 protected:
  void Pressed() const {
    if (pressed_) pressed_();
  }
  void ProblemFound() const {
    if (problem_) problem_();
  }

 private:
  std::function<void()> pressed_;
  std::function<void()> problem_;
};

}  // namespace parlotine
