#include "ui/Icons.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QString>

#include <initializer_list>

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

// At 1x and 2x every picture was drawn at build time at the sizes it is shown at, so that no SVG
// is read at start-up; at any other ratio Qt's SVG icon plugin draws it from its drawing.
bool DrawnInAdvance() {
  const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
  return ratio == 1.0 || ratio == 2.0;
}

QString Drawing(const QString& name) {
  RegisterPictures();
  return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QString Drawn(const QString& name, const QString& size) {
  return QStringLiteral(":/drawn/") + name + QLatin1Char('-') + size + QStringLiteral(".png");
}

// A picture drawn at build time. Told its format and not to guess it, the reader does not ask
// every image plugin of Qt's whether it knows the file, which would load them all, Qt Svg too.
QPixmap DrawnPixmap(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImageReader(&reader);
}

// The picture at each side given, and its double for 2x; or the drawing itself.
void AddPicture(QIcon& icon, const QString& name, std::initializer_list<int> sides,
                QIcon::Mode mode) {
  if (!DrawnInAdvance()) {
    icon.addFile(Drawing(name), QSize(), mode);
    return;
  }
  for (const int side : sides) {
    for (const int drawn : {side, 2 * side})
      icon.addPixmap(DrawnPixmap(Drawn(name, QString::number(drawn))), mode);
  }
}

// A button's glyph, with its own picture for the disabled state.
QIcon Glyph(const char* name) {
  QIcon icon;
  const QString picture = QString::fromLatin1(name);
  AddPicture(icon, picture, {16}, QIcon::Normal);
  AddPicture(icon, picture + QStringLiteral("-disabled"), {16}, QIcon::Disabled);
  return icon;
}

// The program's icon, at the sides window managers, docks and trays ask for.
QIcon Cassette(const char* name) {
  QIcon icon;
  AddPicture(icon, QString::fromLatin1(name), {16, 22, 24, 32, 48, 64}, QIcon::Normal);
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
// The program's icon is used by the application, the window and the tray: its pictures are read
// once and the copies share them.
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
  const QSize size(51, 50);
  if (DrawnInAdvance()) {
    QPixmap pixmap =
        DrawnPixmap(Drawn(QStringLiteral("balloon"),
                          ratio == 1.0 ? QStringLiteral("51x50") : QStringLiteral("102x100")));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
  }
  // Qt's SVG image plugin fills the size given, as the drawing does; its icon plugin would keep
  // the proportions and come out a pixel narrow.
  QImageReader reader(Drawing(QStringLiteral("balloon")));
  reader.setScaledSize(size * ratio);
  QPixmap pixmap = QPixmap::fromImage(reader.read());
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace parlotine
