#pragma once
// A failure that ends the handler that raised it and is shown to the user in the error box.

#include <stdexcept>
#include <string>

namespace parlotine {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace parlotine
