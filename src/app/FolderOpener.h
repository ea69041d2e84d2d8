#pragma once
// The desktop's file manager, which shows a folder in a window of its own.

#include <string>

namespace parlotine {

class FolderOpener {
 public:
  virtual ~FolderOpener() = default;
  // Asks the desktop to show the folder; false when nothing took the request.
  virtual bool Open(const std::string& folder) = 0;
};

// Shows the data directory in the desktop's file manager. Raises a Failure that names the folder
// when it cannot.
void OpenMemoFolder(const std::string& data_dir, FolderOpener& opener);

}  // namespace parlotine
