#include "ui/Icons.h"

#include <gtest/gtest.h>

#include <QImage>

namespace parlotine {
namespace {

// Some pixel is drawn, and some is left clear for the button behind it.
bool HasPictureOnClearGround(const QImage& image) {
  bool drawn = false, clear = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      (qAlpha(image.pixel(x, y)) > 128 ? drawn : clear) = true;
  return drawn && clear;
}

TEST(Icons, EveryGlyphHasAnEnabledAndADistinctDisabledPicture) {
  const struct {
    const char* name;
    QIcon (*make)();
  } glyphs[] = {{"play", PlayIcon},     {"pause", PauseIcon}, {"stop", StopIcon},
                {"record", RecordIcon}, {"exit", ExitIcon},   {"erase", EraseIcon},
                {"next", NextIcon},     {"prev", PrevIcon},   {"find", FindIcon},
                {"setup", SetupIcon}};
  QList<QImage> seen;
  for (const auto& glyph : glyphs) {
    SCOPED_TRACE(glyph.name);
    const QIcon icon = glyph.make();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.size(), QSize(16, 16));
    EXPECT_TRUE(HasPictureOnClearGround(normal));
    EXPECT_TRUE(HasPictureOnClearGround(disabled));
    EXPECT_NE(normal, disabled);
    EXPECT_FALSE(seen.contains(normal)) << "the same picture as another button";
    seen.append(normal);
  }
}

TEST(Icons, TheTwoCassettesDifferOnlyInTheirLook) {
  const QImage main = MainIcon().pixmap(32, 32).toImage();
  const QImage recording = RecordingIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(main.size(), QSize(32, 32));
  EXPECT_EQ(recording.size(), QSize(32, 32));
  EXPECT_TRUE(HasPictureOnClearGround(main));
  EXPECT_NE(main, recording);
}

// A pixel of the recording dot's red: no part of the normal cassette is this red.
bool DotRed(QRgb pixel) {
  return qAlpha(pixel) > 200 && qRed(pixel) >= 215 && qGreen(pixel) < 50 && qBlue(pixel) < 50;
}

int DotRedShare(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      red += DotRed(image.pixel(x, y));
  return 100 * red / (image.width() * image.height());
}

// At the tray's sizes the reels are a pixel or two: the recording look is told by a red dot over
// the cassette's upper right corner, a solid patch of red where the normal icon has none.
TEST(Icons, TheRecordingLookHasARedDotAtTheTraysSizes) {
  for (const int size : {16, 22, 32}) {
    SCOPED_TRACE(size);
    const QImage main = MainIcon().pixmap(size, size).toImage();
    const QImage recording = RecordingIcon().pixmap(size, size).toImage();
    ASSERT_EQ(recording.size(), QSize(size, size));
    const int cx = size * 24 / 32;
    const int cy = size * 9 / 32;
    const int r = size * 3 / 32;  // well inside the dot
    for (const QPoint at : {QPoint(cx, cy), QPoint(cx - r, cy), QPoint(cx + r, cy),
                            QPoint(cx, cy - r), QPoint(cx, cy + r)}) {
      EXPECT_TRUE(DotRed(recording.pixel(at))) << at.x() << "," << at.y();
      EXPECT_FALSE(DotRed(main.pixel(at))) << at.x() << "," << at.y();
    }
    EXPECT_GE(DotRedShare(recording), 5);
    EXPECT_LE(DotRedShare(main), 2);
  }
}

TEST(Icons, TheBalloonFillsItsPicture) {
  const QImage balloon = BalloonPixmap().toImage();
  EXPECT_EQ(balloon.size(), QSize(51, 50));
  EXPECT_EQ(qAlpha(balloon.pixel(0, 0)), 255);  // the dotted ground
  EXPECT_EQ(qAlpha(balloon.pixel(50, 49)), 255);
}

}  // namespace
}  // namespace parlotine
