#pragma once
// The desktop's file manager through QDesktopServices, which asks the desktop's handler for
// folders (xdg-open, or the portal inside a sandbox).

#include "app/FolderOpener.h"

namespace parlotine {

class QtFolderOpener : public FolderOpener {
 public:
  bool Open(const std::string& folder) override;
};

}  // namespace parlotine
