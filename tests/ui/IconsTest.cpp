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

TEST(Icons, TheBalloonFillsItsPicture) {
  const QImage balloon = BalloonPixmap().toImage();
  EXPECT_EQ(balloon.size(), QSize(51, 50));
  EXPECT_EQ(qAlpha(balloon.pixel(0, 0)), 255);  // the dotted ground
  EXPECT_EQ(qAlpha(balloon.pixel(50, 49)), 255);
}

}  // namespace
}  // namespace parlotine
