/*
 * Passes the data directory to the opener and turns its false into an exception, so callers have
 * no result to check.
 */
#include "app/FolderOpener.h"

#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

void OpenMemoFolder(const std::string& data_dir, FolderOpener& opener) {
  if (!opener.Open(data_dir))
    throw Failure(FillIn(PARLOTINE_TR("Files",
                                      "Cannot open the memo folder %1 in a file manager: "
                                      "the desktop has none for folders"),
                         {data_dir}));
}

}  // namespace parlotine
