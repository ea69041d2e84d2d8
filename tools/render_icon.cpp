// parlotine-render-icon: draws an SVG picture into a square PNG of the given side, for the icon
// theme's fixed sizes. Used by the build only.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " PICTURE.svg SIDE OUT.png\n";
    return 2;
  }
  // strtol, unlike atoi, tells a side such as "64px" from 64.
  char* end = nullptr;
  const long parsed = std::strtol(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0' || parsed < 1 || parsed > 1024) {
    std::cerr << argv[0] << ": side " << argv[2] << " is not 1 to 1024 pixels\n";
    return 2;
  }
  const int side = static_cast<int>(parsed);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::cerr << argv[0] << ": cannot read the picture " << argv[1] << "\n";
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
    std::cerr << argv[0] << ": cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
