// parlotine-render-icon: draws an SVG picture into a PNG of the given side (or WIDTHxHEIGHT), for
// the icon theme's fixed sizes and the pictures the windows show at the usual pixel ratios. Used
// by the build only.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " PICTURE.svg SIDE|WIDTHxHEIGHT OUT.png\n";
    return 2;
  }
  // strtol, unlike atoi, tells a side such as "64px" from 64.
  const char* text = argv[2];
  long sides[2] = {0, 0};
  char* end = nullptr;
  sides[0] = std::strtol(text, &end, 10);
  sides[1] = sides[0];
  if (end != text && *end == 'x') {
    const char* second = end + 1;
    sides[1] = std::strtol(second, &end, 10);
    if (end == second) sides[1] = 0;
  }
  if (end == text || *end != '\0' || sides[0] < 1 || sides[0] > 1024 || sides[1] < 1 ||
      sides[1] > 1024) {
    std::cerr << argv[0] << ": size " << argv[2] << " is not 1 to 1024 pixels a side\n";
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::cerr << argv[0] << ": cannot read the picture " << argv[1] << "\n";
    return 1;
  }
  QImage image(static_cast<int>(sides[0]), static_cast<int>(sides[1]),
               QImage::Format_ARGB32_Premultiplied);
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
