#pragma once
// HOME and the XDG folders pointed into a scratch folder, before anything takes a path from them.

#include <cstdlib>

#include "support/ScratchDir.h"

namespace parlotine::testing {

// A base class, so that it comes before the members that read the settings path.
struct ScratchHome {
  ScratchHome() {
    setenv("HOME", (home / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  }
  ScratchDir home;
};

}  // namespace parlotine::testing
