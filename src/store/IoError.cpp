#include "store/IoError.h"

#include <locale.h>
#include <string.h>
#include <sys/stat.h>

#include <cerrno>

#include "store/FileOps.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// stat follows links, so a link to a folder counts; when stat fails, for whatever reason, the
// answer is no.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string ErrnoWords(int errnum) {
  // The language the environment names, as the user's desktop sets it; the C library's English
  // where it names none that is installed.
  locale_t user = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) {
    user = newlocale(LC_MESSAGES_MASK, "C", static_cast<locale_t>(nullptr));
  }
  if (user == static_cast<locale_t>(nullptr)) return strerror(errnum);
  // In UTF-8, whatever the locale's own character set: the windows show UTF-8.
  if (locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", user);
      utf8 != static_cast<locale_t>(nullptr)) {
    user = utf8;
  }
  std::string words = strerror_l(errnum, user);
  freelocale(user);
  return words;
}

std::string IoErrorMessage(int errnum, const std::string& path) {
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
      // Words, never a bare number: the user must be able to tell what went wrong, and where.
      if (path.empty()) return ErrnoWords(errnum);
      return FillIn(PARLOTINE_TR("Files", "\"%1\": %2"), {path, ErrnoWords(errnum)});
  }
}

IoError IoError::FromErrno(int errnum) {
  return IoError(IoErrorMessage(errnum), errnum);
}

IoError IoError::FromErrno(int errnum, const std::string& path) {
  // ENOENT stands both for a missing file and for a missing folder on the way to it.
  if (errnum == ENOENT && !IsDirectory(ParentDirectory(path))) {
    return IoError(IoErrorMessage(ENOTDIR), errnum, path);
  }
  return IoError(IoErrorMessage(errnum, path), errnum, path);
}

}  // namespace parlotine
