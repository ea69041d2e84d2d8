/*
 * Treats the entry's presence as the whole setting: the contents of an existing file are never
 * read here, so adding twice or removing twice ends in the same state as doing it once.
 */
#include "store/AutostartEntry.h"

#include <cerrno>
#include <cstdio>

#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Settings.h"
#include "store/Translate.h"

namespace parlotine {

std::string AutostartEntryPath() {
  return ConfigHomeDir() + "/autostart/parlotine.desktop";
}

std::string AutostartEntryText() {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Parlotine\n"
         "Comment=Keeps the recording hotkey at hand from login on\n"
         "Exec=parlotine --minimized\n"
         "Icon=parlotine\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool HasAutostartEntry(const std::string& path) {
  return Exists(path);
}

void AddAutostartEntry(const std::string& path) {
  if (Exists(path)) return;
  try {
    MakeDirectories(ParentDirectory(path));
    WriteFileAtomically(path, AutostartEntryText());
  } catch (const IoError& error) {
    // An IoError from making the folder or from writing the file comes out as the same Failure,
    // naming the entry's path.
    throw Failure(FillIn(PARLOTINE_TR("Files", "Unable to write the autostart entry %1: %2"),
                         {path, error.what()}));
  }
}

void RemoveAutostartEntry(const std::string& path) {
  // No folder, or a file in its place, holds no entry either.
  if (std::remove(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) {
    // A deletion changes the folder rather than the file, so the folder is what has to be synced.
    SyncDirectory(ParentDirectory(path));
    return;
  }
  throw Failure(FillIn(PARLOTINE_TR("Files", "Unable to remove the autostart entry %1: %2"),
                       {path, IoErrorMessage(errno)}));
}

}  // namespace parlotine
