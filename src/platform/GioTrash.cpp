#include "platform/GioTrash.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <string>

#include "store/ErasedMemos.h"
#include "store/Failure.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Translate.h"
#include "store/TrashFolder.h"

namespace parlotine {

namespace {

// The few GLib and GIO calls used, as their stable C interface declares them.
struct GError {
  std::uint32_t domain;
  int code;
  char* message;
};
using NewForPath = void* (*)(const char*);
using TrashFile = int (*)(void*, void*, GError**);
using Unref = void (*)(void*);
using FreeError = void (*)(GError*);
using UserDir = const char* (*)();

struct Gio {
  NewForPath new_for_path = nullptr;
  TrashFile trash = nullptr;
  Unref unref = nullptr;
  FreeError free_error = nullptr;
  UserDir home_dir = nullptr;
  UserDir user_data_dir = nullptr;
  std::string problem;
};

template <class Function>
void Find(void* library, const char* name, Function& function, std::string& problem) {
  // dlsym hands out functions as object pointers.
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr && problem.empty()) problem = name;
}

// Loaded once and kept for the rest of the run: GObject's types cannot be unloaded.
const Gio& LoadGio() {
  static const Gio gio = [] {
    Gio loaded;
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
      const char* why = dlerror();
      loaded.problem = why != nullptr ? why : "libgio-2.0.so.0";
      return loaded;
    }
    std::string missing;
    Find(library, "g_file_new_for_path", loaded.new_for_path, missing);
    Find(library, "g_file_trash", loaded.trash, missing);
    Find(library, "g_object_unref", loaded.unref, missing);
    Find(library, "g_error_free", loaded.free_error, missing);
    Find(library, "g_get_home_dir", loaded.home_dir, missing);
    Find(library, "g_get_user_data_dir", loaded.user_data_dir, missing);
    if (!missing.empty()) loaded.problem = "libgio-2.0.so.0: " + missing;
    return loaded;
  }();
  return gio;
}

}  // namespace

Trash::Result GioTrash::MoveToTrash(const std::string& path) {
  const Gio& gio = LoadGio();
  if (!gio.problem.empty()) {
    return {{},
            FillIn(PARLOTINE_TR("Trash", "the desktop's trash library could not be loaded: %1"),
                   {gio.problem})};
  }
  // Where GIO will put it, looked at first: GIO makes what is missing, but takes a plain file or
  // a link that leads nowhere for the folder itself, and numbers a name that is taken in a way
  // that loses the ".wav".
  const std::string trash = TrashFolderFor(path, gio.home_dir(), gio.user_data_dir());
  std::string at = path;
  std::string name = BaseName(path);
  if (!trash.empty()) {
    if (std::string problem = TrashFolderProblem(trash, path); !problem.empty())
      return {{}, problem};
    std::string stem = name;
    if (stem.size() > 4 && stem.ends_with(".wav")) stem.resize(stem.size() - 4);
    name = FreeTrashName(trash, ParentDirectory(path), stem, BaseName(path));
    if (name.empty())
      return {{},
              FillIn(PARLOTINE_TR("Trash", "every name for \"%1\" is taken in the trash"),
                     {BaseName(path)})};
    if (name != BaseName(path)) {
      at = ParentDirectory(path) + "/" + name;
      try {
        MoveFile(path, at);
      } catch (const Failure& failure) {
        return {{}, failure.what()};
      }
    }
  }
  void* file = gio.new_for_path(at.c_str());
  GError* error = nullptr;
  const bool moved = gio.trash(file, nullptr, &error) != 0;
  gio.unref(file);
  if (moved) return {trash.empty() ? std::string() : trash + "/files/" + name, {}};
  std::string problem = error != nullptr && error->message != nullptr && *error->message != '\0'
                            ? error->message
                            : "g_file_trash";
  if (error != nullptr) gio.free_error(error);
  // Where the caller left it, for it to be kept there.
  if (at != path) {
    try {
      MoveFile(at, path);
    } catch (const Failure&) {
      problem += " (" + at + ")";
    }
  }
  return {{}, problem};
}

std::string GioTrash::TakeBack(const std::string& trashed, const std::string& path) {
  // Only a file of a trash's files/ folder, as MoveToTrash names it, has an entry to remove.
  const std::string files = ParentDirectory(trashed);
  const std::string name = BaseName(trashed);
  if (BaseName(files) != "files" || name.empty() || name == "." || name == "..")
    return FillIn(PARLOTINE_TR("Trash", "\"%1\" is not a file in the trash"), {trashed});
  const std::string info = ParentDirectory(files) + "/info/" + name + ".trashinfo";
  // A link or a pipe put there meanwhile is not what the trash took.
  struct stat seen {};
  if (lstat(trashed.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode))
    return FillIn(PARLOTINE_TR("Trash", "\"%1\" is no longer in the trash"), {trashed});
  try {
    MoveFile(trashed, path);  // never over a file that is there
  } catch (const Failure& failure) {
    return failure.what();
  }
  if (unlink(info.c_str()) == 0 || errno == ENOENT) return {};
  // An entry that cannot go would list a file that is no longer there: the file goes back.
  std::string problem = IoErrorMessage(errno) + " (" + info + ")";
  try {
    MoveFile(path, trashed);
  } catch (const Failure& failure) {
    return problem + "; " + failure.what();
  }
  return problem;
}

}  // namespace parlotine
