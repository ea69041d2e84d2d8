#pragma once
// The hidden window the notification shell sends the icon's mouse messages to.

#include <cstdint>
#include <functional>
#include <utility>

namespace parlotine {

class TMessageWindow {
 public:
  using WindowProc = std::function<std::intptr_t(std::uint32_t message, std::uintptr_t wParam,
                                                 std::intptr_t lParam)>;

  explicit TMessageWindow(WindowProc proc) : proc_(std::move(proc)) {}
  TMessageWindow(const TMessageWindow&) = delete;
  TMessageWindow& operator=(const TMessageWindow&) = delete;

  std::intptr_t Send(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return proc_(message, wParam, lParam);
  }

  // What a message nobody handles gets: nothing is done, 0 is the result.
  static std::intptr_t DefWindowProc(std::uint32_t, std::uintptr_t, std::intptr_t) { return 0; }

 private:
  WindowProc proc_;
};

}  // namespace parlotine
