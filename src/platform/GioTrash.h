#pragma once
// The desktop's trash through GIO's g_file_trash, the implementation GNOME and most file managers
// share: the freedesktop trash that file managers, gio and trash-cli show and restore from.

#include "app/Trash.h"

namespace parlotine {

class GioTrash : public Trash {
 public:
  // GIO is loaded at the first move, not before: a run that erases nothing pays nothing for it.
  Result MoveToTrash(const std::string& path) override;
  // By the trash's own layout, as GIO wrote it: the file from files/ back under its old name, then
  // its .trashinfo removed. GIO's own restore is only gvfs's, which a desktop may not run.
  std::string TakeBack(const std::string& trashed, const std::string& path) override;
};

}  // namespace parlotine
