#pragma once
// The desktop's file manager through xdg-open, which starts the program the desktop names for
// folders; where xdg-open is missing (inside a sandbox, say), through QDesktopServices and the
// portal. xdg-open is waited for from the event loop: its failure to find a program is told late.

#include <QObject>

#include "app/FolderOpener.h"

namespace parlotine {

class QtFolderOpener : public FolderOpener {
 public:
  QtFolderOpener() = default;
  ~QtFolderOpener() override;
  QtFolderOpener(const QtFolderOpener&) = delete;
  QtFolderOpener& operator=(const QtFolderOpener&) = delete;

  bool Open(const std::string& folder) override;

 private:
  // The xdg-open processes under way; their calls go with this object.
  QObject processes_;
};

}  // namespace parlotine
