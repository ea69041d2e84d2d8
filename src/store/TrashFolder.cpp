/*
 * Picks the trash folder for a file, checks that it can take the file, and finds a name still free
 * in it. The three steps are separate calls that look at the file system and create nothing, so
 * the folder picked may not exist yet. An empty string means failure from the folder and name
 * lookups, but no problem from the check.
 */
#include "store/TrashFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/ErasedMemos.h"
#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

constexpr int kMostNamesTried = 1000;

// The top of the file system that holds path: the highest folder above it on the same device.
std::string MountPointOf(const std::string& path) {
  struct stat file;
  if (lstat(path.c_str(), &file) != 0) return {};
  std::string top = ParentDirectory(path);
  // For /media/usb/a/b.wav with a file system mounted at /media/usb, top goes from /media/usb/a to
  // /media/usb and stops there, since /media is on another device. An empty parent stands for the
  // root.
  while (top != "/" && !top.empty()) {
    const std::string up = ParentDirectory(top);
    struct stat above;
    if (stat(up.empty() ? "/" : up.c_str(), &above) != 0 || above.st_dev != file.st_dev) break;
    top = up.empty() ? "/" : up;
  }
  return top;
}

// A folder of the trash that is there and no folder, or leads to none.
std::string NotAFolder(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return {};
  mode_t kind = st.st_mode;
  // A link is judged by its target; one that leads nowhere keeps the link's own kind for the
  // message.
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    if (stat(path.c_str(), &target) == 0) {
      if (S_ISDIR(target.st_mode)) return {};
      kind = target.st_mode;
    }
  }
  const std::string what = S_ISREG(kind) ? PARLOTINE_TR("Trash", "a file") : EntryKind(kind);
  return FillIn(PARLOTINE_TR("Trash", "\"%1\" is %2, not a folder, so the trash cannot be used"),
                {path, what});
}

}  // namespace

std::string TrashFolderFor(const std::string& path, const std::string& home,
                           const std::string& data_home) {
  struct stat file;
  struct stat home_folder;
  if (lstat(path.c_str(), &file) != 0) return {};
  if (stat(home.c_str(), &home_folder) == 0 && file.st_dev == home_folder.st_dev)
    return data_home + "/Trash";
  const std::string top = MountPointOf(path);
  if (top.empty()) return {};
  const std::string base = top == "/" ? std::string() : top;
  const std::string uid = std::to_string(geteuid());
  struct stat shared;
  const std::string shared_trash = base + "/.Trash";
  // lstat keeps a link named .Trash from counting as the shared folder, and the sticky bit is
  // required because it stops users from renaming or deleting each other's entries there.
  if (lstat(shared_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX) != 0) {
    struct stat own;
    std::string mine = shared_trash + "/" + uid;
    // A missing folder is accepted, to be made later; a link, a non-folder or another user's
    // folder falls through to the .Trash-uid form.
    if (lstat(mine.c_str(), &own) != 0 || (S_ISDIR(own.st_mode) && own.st_uid == geteuid()))
      return mine;
  }
  return base + "/.Trash-" + uid;
}

std::string TrashFolderProblem(const std::string& trash, const std::string& path) {
  struct stat file;
  if (lstat(path.c_str(), &file) != 0) return IoError::FromErrno(errno, path).what();
  for (const std::string& folder : {trash, trash + "/files", trash + "/info"}) {
    if (std::string problem = NotAFolder(folder); !problem.empty()) return problem;
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) continue;  // to be made
    // A trash that the memo cannot be renamed into would be written to and then taken back.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
      return FillIn(
          PARLOTINE_TR("Trash", "\"%1\" cannot be written (%2), so the trash cannot be used"),
          {folder, IoError::FromErrno(errno).what()});
    }
    // A rename cannot cross file systems, so a folder on another device, for example behind a
    // link, is refused.
    if (st.st_dev != file.st_dev) {
      return FillIn(PARLOTINE_TR("Trash",
                                 "\"%1\" is on another file system than the memo, so "
                                 "the trash cannot take it"),
                    {folder});
    }
  }
  return {};
}

std::string FreeTrashName(const std::string& trash, const std::string& dir, const std::string& stem,
                          const std::string& own) {
  for (int n = 1; n <= kMostNamesTried; ++n) {
    std::string name = NumberedWaveName(stem, n);
    // Entries in files/ and info/ pair up by name, so one left without its partner still takes the
    // name.
    if (HasEntry(std::string(trash).append("/files/").append(name)) ||
        HasEntry(std::string(trash).append("/info/").append(name).append(".trashinfo")))
      continue;
    if (name != own && HasEntry(std::string(dir).append("/").append(name))) continue;
    return name;
  }
  return {};
}

}  // namespace parlotine
