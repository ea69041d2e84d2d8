#pragma once
// The failure raised when the notification area refuses the icon.

#include "store/Failure.h"

namespace parlotine {

class EOutOfResources : public Failure {
 public:
  using Failure::Failure;
};

}  // namespace parlotine
