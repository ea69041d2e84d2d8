#include "platform/QtFolderOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace parlotine {

bool QtFolderOpener::Open(const std::string& folder) {
  // File names are bytes: the local 8-bit decoding keeps every name as the file system has it.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(folder)));
}

}  // namespace parlotine
