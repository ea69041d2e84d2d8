#include "store/IoError.h"

#include <sys/stat.h>

#include <cerrno>

#include "store/FileOps.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string IoErrorMessage(int errnum) {
  switch (errnum) {
    case ENOENT:
      return PARLOTINE_TR("Files", "File not found");
    case ENOTDIR:
      return PARLOTINE_TR("Files", "Invalid filename");
    case EMFILE:
    case ENFILE:
      return PARLOTINE_TR("Files", "Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return PARLOTINE_TR("Files", "File access denied");
    case ENOSPC:
    case EDQUOT:
      return PARLOTINE_TR("Files", "Disk full");
    default:
      return FillIn(PARLOTINE_TR("Files", "I/O error %1"), {std::to_string(errnum)});
  }
}

IoError IoError::FromErrno(int errnum) {
  return IoError(IoErrorMessage(errnum), errnum);
}

IoError IoError::FromErrno(int errnum, const std::string& path) {
  // ENOENT stands both for a missing file and for a missing folder on the way to it.
  if (errnum == ENOENT && !IsDirectory(ParentDirectory(path))) {
    return IoError(IoErrorMessage(ENOTDIR), errnum);
  }
  return FromErrno(errnum);
}

}  // namespace parlotine
