// parlotine-render-icon: draws an SVG picture into a square PNG of the given side, for the icon
// theme's fixed sizes. Used by the build only.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PICTURE.svg SIDE OUT.png\n", argv[0]);
    return 2;
  }
  const int side = std::atoi(argv[2]);
  if (side < 1 || side > 1024) {
    std::fprintf(stderr, "%s: side %s is not 1 to 1024 pixels\n", argv[0], argv[2]);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
    return 1;
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
  }
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
