/*
 * Decodes the path's bytes as a file name for Qt's trash.
 */
#include "platform/QtTrash.h"

#include <QFile>

namespace parlotine {

bool QtTrash::MoveToTrash(const std::string& path) {
  return QFile::moveToTrash(QFile::decodeName(path.c_str()));
}

}  // namespace parlotine
