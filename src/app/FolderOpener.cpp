#include "app/FolderOpener.h"

#include "store/Failure.h"

namespace parlotine {

void OpenMemoFolder(const std::string& data_dir, FolderOpener& opener) {
  if (!opener.Open(data_dir))
    throw Failure("Cannot open the memo folder " + data_dir +
                  " in a file manager: the desktop has none for folders");
}

}  // namespace parlotine
