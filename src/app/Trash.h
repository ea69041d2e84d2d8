#pragma once
// The desktop's trash, where an erased memo goes so that it can be found and restored.

#include <string>

namespace parlotine {

class Trash {
 public:
  virtual ~Trash() = default;
  // Moves the file into the trash; false when there is no trash that takes it.
  virtual bool MoveToTrash(const std::string& path) = 0;
};

}  // namespace parlotine
