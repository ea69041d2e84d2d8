/*
 * Opens the memo folder and words a failure the same way whether it is raised at once or reported
 * later by the opener.
 */
#include "app/FolderOpener.h"

#include "app/ErrorBox.h"
#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

std::string NoFileManager(const std::string& folder) {
  return FillIn(PARLOTINE_TR("Files",
                             "Cannot open the memo folder %1 in a file manager: "
                             "the desktop has none for folders"),
                {folder});
}

}  // namespace

void OpenMemoFolder(const std::string& data_dir, FolderOpener& opener) {
  if (!opener.Open(data_dir)) throw Failure(NoFileManager(data_dir));
}

void TellLateFolderFailures(FolderOpener& opener, MessageBoxes& boxes) {
  // The handler holds boxes by reference, so boxes must still exist whenever it runs.
  opener.OnLateFailure(
      [&boxes](const std::string& folder) { ShowFailure(boxes, NoFileManager(folder)); });
}

}  // namespace parlotine
