/*
 * Picks a name nothing has yet and moves a file there; the name is only looked up, not reserved,
 * so MoveFile itself refuses a target that appeared in between.
 */
#include "store/FileMoves.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine {

void MoveFile(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // Any other error, such as EEXIST for a taken target, is raised at once.
  if (errno != EINVAL && errno != ENOSYS) throw IoError::FromErrno(errno, to);
  // A file system without the no-replace flag: a hard link refuses an existing target too.
  if (link(from.c_str(), to.c_str()) != 0) throw IoError::FromErrno(errno, to);
  unlink(from.c_str());
}

std::string FreeFileName(const std::string& dir, const std::string& stem, const std::string& ext) {
  const std::string path = dir + "/" + stem;
  std::string name = path + ext;
  // A link that leads nowhere takes its name all the same.
  for (int n = 2; HasEntry(name); ++n)
    name.assign(path).append(" (").append(std::to_string(n)).append(")").append(ext);
  return name;
}

std::string SetAsideName(const std::string& path) {
  const std::string dir = ParentDirectory(path);
  std::string base = path.substr(path.rfind('/') + 1);
  std::string ext;
  // Splits at the last dot: "a.b.wav" gives "a.b set aside.wav". A leading dot starts no
  // extension, so ".notes" gives ".notes set aside".
  if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
    ext = base.substr(dot);
    base.resize(dot);
  }
  return FreeFileName(dir, base + " set aside", ext);
}

std::string SetAside(const std::string& path) {
  std::string kept = SetAsideName(path);
  MoveFile(path, kept);
  return kept;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  // Inode numbers are unique only within one device, so both must match; a path that stat cannot
  // reach makes this false.
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace parlotine
