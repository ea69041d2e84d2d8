#include "ui/Icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <memory>
#include <utility>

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

// The pictures drawn at build time, each read only when first shown: at start-up a button shows
// one of its two looks at one ratio, and the recording cassette waits for a recording, so most
// of them are never read at all.
class DrawnIconEngine : public QIconEngine {
 public:
  // name's pictures at each side given and its double; disabled_name's for the disabled look,
  // or none. offered are the sides the icon says it has, all of them when empty.
  DrawnIconEngine(QString name, QString disabled_name, const QList<int>& sides,
                  const QList<int>& offered)
      : shared_(std::make_shared<Shared>()) {
    shared_->name = std::move(name);
    shared_->disabled_name = std::move(disabled_name);
    for (const int side : sides) {
      for (const int drawn : {side, 2 * side}) {
        if (!shared_->sides.contains(drawn)) shared_->sides.append(drawn);
      }
    }
    std::sort(shared_->sides.begin(), shared_->sides.end());
    shared_->offered = offered.isEmpty() ? shared_->sides : offered;
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

  // A window's icon goes to the window manager at each of these sides, read then.
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (const int side : shared_->offered)
      sizes.append(QSize(side, side));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    const int want = std::min(size.width(), size.height());
    if (want <= 0) return {};
    // The smallest drawn at least as large, shrunk to fit where none is drawn at that side.
    const auto larger = std::find_if(shared_->sides.begin(), shared_->sides.end(),
                                     [want](int side) { return side >= want; });
    const int side = larger != shared_->sides.end() ? *larger : shared_->sides.back();
    const bool disabled = mode == QIcon::Disabled && !shared_->disabled_name.isEmpty();
    QPixmap pixmap = Read(disabled, side);
    if (side != want) {
      pixmap = pixmap.scaled(want, want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (mode == QIcon::Disabled && !disabled) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), drawn);
  }

 private:
  // Shared by the copies of the icon, so that each picture is read once.
  struct Shared {
    QString name;
    QString disabled_name;
    QList<int> sides;  // ascending
    QList<int> offered;
    QHash<int, QPixmap> read[2];  // by side; [1] the disabled look
  };

  QPixmap Read(bool disabled, int side) {
    QPixmap& pixmap = shared_->read[disabled ? 1 : 0][side];
    if (pixmap.isNull()) {
      pixmap = DrawnPixmap(
          Drawn(disabled ? shared_->disabled_name : shared_->name, QString::number(side)));
    }
    return pixmap;
  }

  std::shared_ptr<Shared> shared_;
};

// The pictures of name (and of disabled_name for the disabled look) at each side given and its
// double for 2x; at any other ratio the drawings themselves.
QIcon Picture(const QString& name, const QString& disabled_name, const QList<int>& sides,
              const QList<int>& offered = {}) {
  if (DrawnInAdvance()) return QIcon(new DrawnIconEngine(name, disabled_name, sides, offered));
  QIcon icon;
  icon.addFile(Drawing(name), QSize(), QIcon::Normal);
  if (!disabled_name.isEmpty()) icon.addFile(Drawing(disabled_name), QSize(), QIcon::Disabled);
  return icon;
}

// A button's glyph, with its own picture for the disabled state.
QIcon Glyph(const char* name) {
  const QString picture = QString::fromLatin1(name);
  return Picture(picture, picture + QStringLiteral("-disabled"), {16});
}

// The program's icon, drawn at the sides window managers, docks and trays ask for; a window
// manager is given the usual ones of those, as toolkits give them, and a tray asks for its own.
QIcon Cassette(const char* name) {
  return Picture(QString::fromLatin1(name), QString(), {16, 22, 24, 32, 48, 64},
                 {16, 24, 32, 48, 64, 128});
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
