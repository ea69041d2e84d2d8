#include "ui/Icons.h"

#include <QGuiApplication>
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

QString PictureFile(const QString& name) {
  RegisterPictures();
  return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

// Icons made from the drawings themselves, so that Qt renders them at whatever size and device
// pixel ratio they are shown at: crisp at 2x, in the tray and in the window list.
QIcon Glyph(const char* name) {
  QIcon icon;
  icon.addFile(PictureFile(QString::fromLatin1(name)), QSize(), QIcon::Normal);
  icon.addFile(PictureFile(QString::fromLatin1(name) + QStringLiteral("-disabled")), QSize(),
               QIcon::Disabled);
  return icon;
}

QIcon Cassette(const char* name) {
  return QIcon(PictureFile(QString::fromLatin1(name)));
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
// The program's icon is used by the application, the window and the tray: its drawing is read
// once and the copies share it.
QIcon MainIcon() {
  static const QIcon icon = Cassette("cassette");
  return icon;
}
QIcon RecordingIcon() {
  return Cassette("cassette-recording");
}
QPixmap BalloonPixmap() {
  // Drawn for the screen's pixel ratio: a picture shown unscaled must not be blown up at 2x.
  const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(QSize(51, 50) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer svg(PictureFile(QStringLiteral("balloon")));
  QPainter painter(&pixmap);
  svg.render(&painter, QRectF(0, 0, 51, 50));
  return pixmap;
}

}  // namespace parlotine
