#include "store/AutostartEntry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/OwnFiles.h"
#include "store/Settings.h"
#include "store/Translate.h"
#include "store/UniqueFd.h"

namespace parlotine {

namespace {

// An entry of ours: a plain file under that very name, the user's own. A link, even to such a
// file, is someone's way of keeping it elsewhere, and no entry of ours.
bool IsOurs(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

Failure NotOurs(const std::string& path, const struct stat& st) {
  const std::string kind =
      S_ISREG(st.st_mode) ? PARLOTINE_TR("Files", "a file of another user") : EntryKind(st.st_mode);
  return Failure(FillIn(PARLOTINE_TR("Files",
                                     "The autostart entry %1 is %2, not a file Parlotine wrote, "
                                     "so it is left as it is."),
                        {path, kind}));
}

// Writes the entry under a temporary name in its folder, flushed, and gives it its name only
// where the name is free. Returns false when something took the name meanwhile. Raises IoError.
bool WriteNewEntry(const std::string& path, const std::string& command) {
  const std::string dir = ParentDirectory(path);
  const std::string name = BaseName(path);
  MakeDirectories(dir);
  const UniqueFd folder(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) throw IoError::FromErrno(errno, dir);
  std::string temp;
  UniqueFd file = CreateTemporaryIn(folder.Get(), dir, "." + name + ".", 0666, temp);
  const std::string text = AutostartEntryText(command);
  int err = WriteAll(file.Get(), text.data(), text.size());
  if (err == 0 && fsync(file.Get()) != 0) err = errno;
  if (close(file.Release()) != 0 && err == 0) err = errno;
  if (err == 0) err = RenameIfFreeIn(folder.Get(), temp, name);
  if (err != 0) {
    unlinkat(folder.Get(), temp.c_str(), 0);
    if (err == EEXIST) return false;
    throw IoError::FromErrno(err, path);
  }
  fsync(folder.Get());
  return true;
}

}  // namespace

std::string AutostartEntryPath() {
  return ConfigHomeDir() + "/autostart/parlotine.desktop";
}

std::string AutostartCommand(const std::string& program, const char* search_path) {
  struct stat self;
  const bool known = stat(program.c_str(), &self) == 0;
  const std::string_view dirs = search_path != nullptr ? search_path : "";
  for (std::size_t start = 0; known && start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    const std::string_view dir = dirs.substr(start, end - start);
    start = end + 1;
    // Only absolute folders: a login's search path has no working folder to be relative to.
    if (dir.empty() || dir.front() != '/') continue;
    const std::string found = std::string(dir) + "/parlotine";
    struct stat st;
    if (stat(found.c_str(), &st) != 0 || access(found.c_str(), X_OK) != 0) continue;
    // The first one found is what the login runs: it must be this program, or the path is.
    if (st.st_dev == self.st_dev && st.st_ino == self.st_ino) return "parlotine";
    break;
  }
  // A desktop entry quotes an argument with reserved characters, escaping ", `, $ and \ within
  // the quotes, and its string value escapes each \ once more.
  if (program.find('\n') != std::string::npos) return "parlotine";  // no entry can hold one
  if (program.find_first_of(" \t\"'\\><~|&;$*?#()`") == std::string::npos) return program;
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '\\') quoted += "\\\\\\";
    quoted += c;
  }
  return quoted + "\"";
}

std::string AutostartEntryText(const std::string& command) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Parlotine\n"
         "Comment=Keeps the recording hotkey at hand from login on\n"
         "Exec=" +
         command +
         " --minimized\n"
         "Icon=parlotine\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool HasAutostartEntry(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && IsOurs(st);
}

void AddAutostartEntry(const std::string& path, const std::string& command) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    if (IsOurs(st)) return;
    throw NotOurs(path, st);
  }
  try {
    if (WriteNewEntry(path, command)) return;
  } catch (const IoError& error) {
    throw Failure(FillIn(PARLOTINE_TR("Files", "Unable to write the autostart entry %1: %2"),
                         {path, error.what()}));
  }
  // Taken between the look and the rename: by an entry of ours, or by something left alone.
  if (lstat(path.c_str(), &st) == 0 && !IsOurs(st)) throw NotOurs(path, st);
}

void RemoveAutostartEntry(const std::string& path) {
  const auto failed = [&path](int err) {
    return Failure(FillIn(PARLOTINE_TR("Files", "Unable to remove the autostart entry %1: %2"),
                          {path, IoErrorMessage(err)}));
  };
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    // No folder, or a file in its place, holds no entry either.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw failed(errno);
  }
  if (!IsOurs(st)) throw NotOurs(path, st);
  // The name alone goes, whatever took it since the look.
  if (unlink(path.c_str()) == 0 || errno == ENOENT) {
    SyncDirectory(ParentDirectory(path));
    return;
  }
  throw failed(errno);
}

}  // namespace parlotine
