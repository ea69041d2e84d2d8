#pragma once
// The desktop's trash over Qt: the freedesktop trash that file managers show, from which a memo
// can be restored.

#include "app/Trash.h"

namespace parlotine {

class QtTrash : public Trash {
 public:
  bool MoveToTrash(const std::string& path) override;
};

}  // namespace parlotine
