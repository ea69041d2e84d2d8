#include "ui/Icons.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// The pictures are compiled into the Qt library; a static library's resources must be
// registered by hand, or the linker drops them.
static void RegisterPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

namespace parlotine {

namespace {

QPixmap Render(const QString& name, QSize size) {
  RegisterPictures();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QSvgRenderer svg(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

// Drawn at the size shown and at twice it, for screens that scale.
void AddSizes(QIcon& icon, const QString& name, int side, QIcon::Mode mode) {
  for (int scale : {1, 2})
    icon.addPixmap(Render(name, QSize(side, side) * scale), mode);
}

QIcon Glyph(const char* name) {
  QIcon icon;
  AddSizes(icon, QString::fromLatin1(name), 16, QIcon::Normal);
  AddSizes(icon, QString::fromLatin1(name) + QStringLiteral("-disabled"), 16, QIcon::Disabled);
  return icon;
}

QIcon Cassette(const char* name) {
  QIcon icon;
  for (int side : {16, 32})
    AddSizes(icon, QString::fromLatin1(name), side, QIcon::Normal);
  return icon;
}

}  // namespace

QIcon PlayIcon() {
  return Glyph("play");
}
QIcon PauseIcon() {
  return Glyph("pause");
}
QIcon StopIcon() {
  return Glyph("stop");
}
QIcon RecordIcon() {
  return Glyph("record");
}
QIcon ExitIcon() {
  return Glyph("exit");
}
QIcon EraseIcon() {
  return Glyph("erase");
}
QIcon NextIcon() {
  return Glyph("next");
}
QIcon PrevIcon() {
  return Glyph("prev");
}
QIcon FindIcon() {
  return Glyph("find");
}
QIcon SetupIcon() {
  return Glyph("setup");
}
QIcon MainIcon() {
  return Cassette("cassette");
}
QIcon RecordingIcon() {
  return Cassette("cassette-recording");
}
QPixmap BalloonPixmap() {
  return Render(QStringLiteral("balloon"), QSize(51, 50));
}

}  // namespace parlotine
