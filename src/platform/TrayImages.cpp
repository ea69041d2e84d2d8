/*
 * Keeps one process-wide table from image name to icon, filled by SetTrayImage or, on a first
 * lookup, with a plain coloured square.
 */
#include "platform/TrayImages.h"

#include <QColor>
#include <QPixmap>
#include <map>

namespace parlotine {

namespace {

std::map<std::string, QIcon>& Pictures() {
  static std::map<std::string, QIcon> pictures;
  return pictures;
}

// Needs a QGuiApplication to exist, because QPixmap does.
QIcon Placeholder(const std::string& name) {
  QPixmap pixmap(32, 32);
  if (name == kMainImage)
    pixmap.fill(QColor(128, 0, 0));
  else if (name == kRecordingImage)
    pixmap.fill(QColor(255, 0, 0));
  else
    pixmap.fill(QColor(128, 128, 128));
  return QIcon(pixmap);
}

}  // namespace

void SetTrayImage(const std::string& name, const QIcon& picture) {
  Pictures()[name] = picture;
}

QIcon TrayImage(const TIcon& icon) {
  auto& pictures = Pictures();
  auto found = pictures.find(icon.Handle());
  // The placeholder is stored too, so later lookups share it until SetTrayImage overwrites the
  // entry.
  if (found == pictures.end())
    found = pictures.emplace(icon.Handle(), Placeholder(icon.Handle())).first;
  return found->second;
}

}  // namespace parlotine
