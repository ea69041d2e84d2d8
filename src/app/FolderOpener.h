#pragma once
// The desktop's file manager, which shows a folder in a window of its own.

#include <functional>
#include <string>
#include <utility>

#include "app/MessageBoxes.h"

namespace parlotine {

class FolderOpener {
 public:
  virtual ~FolderOpener() = default;
  // Asks the desktop to show the folder; false when nothing took the request. The desktop's
  // handler may find only later that no program opens folders: that is told through the callback
  // of OnLateFailure, from the event loop, never from inside this call.
  virtual bool Open(const std::string& folder) = 0;
  void OnLateFailure(std::function<void(const std::string& folder)> failed) {
    failed_ = std::move(failed);
  }

 protected:
  void LateFailure(const std::string& folder) const {
    if (failed_) failed_(folder);
  }

 private:
  std::function<void(const std::string&)> failed_;
};

// Shows the data directory in the desktop's file manager. Raises a Failure that names the folder
// when it cannot.
void OpenMemoFolder(const std::string& data_dir, FolderOpener& opener);
// Shows the failures the opener finds only later in the error box, as OpenMemoFolder's own.
void TellLateFolderFailures(FolderOpener& opener, MessageBoxes& boxes);

}  // namespace parlotine
