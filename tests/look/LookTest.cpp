// How the windows look on a user's desktop: the desktop's font where "MS Sans Serif" is missing,
// the fixed geometry whatever that font, every text whole and legible, and pictures drawn for
// the screen's pixel ratio rather than blown up. Run at 1x and at 2x.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "app/Clock.h"
#include "app/Program.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/FixedClock.h"
#include "support/ScratchDir.h"
#include "ui/DialogLook.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/MemoPrompt.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine::testing {
namespace {

// A wide desktop font (DejaVu Sans runs about a fifth wider than MS Sans Serif) and one of
// MS Sans Serif's widths.
const char* const kWideFont = "DejaVu Sans";
const char* const kDesignWidthFont = "Liberation Sans";

class LookTest : public ::testing::Test {
 protected:
  LookTest() : desktopFont_(QApplication::font()) {
    program.state.table = SlotTable::AllEmpty();
    program.state.current_slot = 1;
    program.state.hotkey = FunctionKey::kNone;
    dir.Write("PARLOTINE.INI", "[DIRECTORY]\r\nINSTALL=" + dir.Path() + "\r\n");
  }
  ~LookTest() override { QApplication::setFont(desktopFont_); }

  // The desktop's font, as the platform theme hands it to the application: a family and a size
  // in points of its own.
  static void DesktopFont(const char* family) { QApplication::setFont(QFont(family, 10)); }
  static void NeedFonts() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) GTEST_SKIP() << "MS Sans Serif is installed";
    for (const char* family : {kWideFont, kDesignWidthFont})
      if (!QFontDatabase::hasFamily(family)) GTEST_SKIP() << family << " is not installed";
  }

  // Every window of the program, made afresh under the current desktop font.
  std::map<std::string, std::unique_ptr<QWidget>> Windows() {
    std::map<std::string, std::unique_ptr<QWidget>> windows;
    windows["MainWindow"] = std::make_unique<MainWindow>(MainWindow::Needs{
        std::make_unique<FakeMediaDevice>(), boxes, clock, dir / "PARLOTINE.INI"});
    windows["MemoPrompt"] = std::make_unique<MemoPrompt>();
    windows["EditDescriptionDialog"] = std::make_unique<EditDescriptionDialog>(program);
    windows["SearchDialog"] = std::make_unique<SearchDialog>(program, [] {});
    windows["SetupDialog"] =
        std::make_unique<SetupDialog>(program, [] { return std::optional<std::string>(); });
    return windows;
  }

  ScratchDir dir;
  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  FixedClock clock;
  Program program{ProgramState{}, view, boxes, device, clock, ProfileFile(dir / "none.ini"),
                  nullptr};

 private:
  QFont desktopFont_;
};

TEST_F(LookTest, TheWindowsFollowTheDesktopFontAtTheDesignedHeight) {
  NeedFonts();
  for (const char* family : {kWideFont, kDesignWidthFont}) {
    SCOPED_TRACE(family);
    DesktopFont(family);
    for (const auto& [height, bold] : {std::pair{11, false}, {13, true}, {19, true}}) {
      const QFontInfo font(DialogFont(height, bold));
      EXPECT_EQ(font.family(), family);
      EXPECT_EQ(font.pixelSize(), height) << "the desktop's point size must not resize the text";
      EXPECT_EQ(font.bold(), bold);
    }
    for (const auto& [name, window] : Windows()) {
      SCOPED_TRACE(name);
      EXPECT_EQ(QFontInfo(window->font()).family(), family);
    }
  }
}

// Where each named control of each window stands: labels by their place, other controls by their
// place and size.
std::map<QString, QRect> Geometry(const std::map<std::string, std::unique_ptr<QWidget>>& windows) {
  std::map<QString, QRect> places;
  for (const auto& [name, window] : windows) {
    const QString prefix = QString::fromStdString(name) + "/";
    places[prefix] = QRect(window->pos(), window->size());
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) continue;
      const bool label = qobject_cast<QLabel*>(control) != nullptr;
      places[prefix + control->objectName()] =
          label ? QRect(control->pos(), QSize()) : control->geometry();
    }
  }
  return places;
}

TEST_F(LookTest, AWiderDesktopFontLeavesTheLayoutsAsDesigned) {
  NeedFonts();
  DesktopFont(kDesignWidthFont);
  const auto laidOut = Geometry(Windows());
  DesktopFont(kWideFont);
  const auto wide = Geometry(Windows());
  ASSERT_GT(laidOut.size(), 40u);
  for (const auto& [control, place] : laidOut) {
    SCOPED_TRACE(control.toStdString());
    ASSERT_EQ(wide.count(control), 1u);
    EXPECT_EQ(wide.at(control), place);
  }
}

// The caption's room in a button: the button less its frame and, beside the text, the icon.
int CaptionRoom(const QAbstractButton& button) {
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  const bool iconBeside =
      !button.icon().isNull() &&
      (tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
  return button.width() - 4 - (iconBeside ? button.iconSize().width() + 4 : 0);
}

// Narrowed without a condensed face: fontconfig answers a stretch with one, another file to load.
bool Unstretched(const QFont& font) {
  return font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched;
}

TEST_F(LookTest, EveryTextIsWholeAndLegibleWhateverTheDesktopFont) {
  NeedFonts();
  for (const char* family : {kWideFont, kDesignWidthFont}) {
    SCOPED_TRACE(family);
    DesktopFont(family);
    auto windows = Windows();
    // The widest texts the main window shows in its slot number and date panel.
    auto& main = static_cast<MainWindow&>(*windows.at("MainWindow"));
    main.SetSlotLabel("88");
    main.SetDatePanel("23:58 - 28 Dec 2026");
    for (const auto& [name, window] : windows) {
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->objectName().startsWith("qt_")) continue;
        SCOPED_TRACE(name + "/" + label->objectName().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width()) << "text cut off";
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9) << "too small to read";
        EXPECT_TRUE(Unstretched(label->font())) << "another face to load";
      }
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        SCOPED_TRACE(name + "/" + button->objectName().toStdString());
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), CaptionRoom(*button))
            << "caption cut off";
        EXPECT_TRUE(Unstretched(button->font())) << "another face to load";
      }
    }
  }
}

// The picture behind an icon, drawn straight from its drawing at a side in device pixels.
QImage Drawn(const QString& picture, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer svg(":/pictures/" + picture + ".svg");
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

// Equal but for rounding: no pixel's channel differs by more than 2.
bool SamePicture(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
          std::abs(qBlue(p) - qBlue(q)) > 2 || std::abs(qAlpha(p) - qAlpha(q)) > 2)
        return false;
    }
  return true;
}

TEST(Pictures, IconsAreDrawnAtTheSizeAndPixelRatioTheyAreShownAt) {
  const struct {
    const char* picture;
    QIcon (*make)();
    QIcon::Mode mode;
    int side;
  } icons[] = {
      {"play", PlayIcon, QIcon::Normal, 16},
      {"play-disabled", PlayIcon, QIcon::Disabled, 16},
      {"erase", EraseIcon, QIcon::Normal, 16},
      {"setup-disabled", SetupIcon, QIcon::Disabled, 16},
      {"find", FindIcon, QIcon::Normal, 16},
      {"cassette", MainIcon, QIcon::Normal, 32},
      {"cassette", MainIcon, QIcon::Normal, 22},
      {"cassette-recording", RecordingIcon, QIcon::Normal, 24},
  };
  // At this screen's ratio: ctest runs this at ratios whose pictures were drawn in advance, and
  // at others, where they come from the drawings.
  for (const qreal ratio : {qApp->devicePixelRatio()}) {
    for (const auto& icon : icons) {
      SCOPED_TRACE(std::string(icon.picture) + " at " + std::to_string(icon.side) + " x" +
                   std::to_string(ratio));
      const QPixmap shown = icon.make().pixmap(QSize(icon.side, icon.side), ratio, icon.mode);
      const QSize device = QSize(icon.side, icon.side) * ratio;
      EXPECT_EQ(shown.size(), device);
      EXPECT_TRUE(SamePicture(shown.toImage(), Drawn(icon.picture, device)))
          << "not drawn from the picture at this size: scaled from another";
    }
  }
}

TEST(Pictures, TheBalloonIsDrawnForTheScreensPixelRatio) {
  const QPixmap balloon = BalloonPixmap();
  const qreal ratio = qApp->devicePixelRatio();
  // The scale ctest runs this at: the screen really is scaled.
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  EXPECT_EQ(ratio, scale.isEmpty() ? 1.0 : scale.toDouble());
  EXPECT_EQ(balloon.devicePixelRatio(), ratio);
  EXPECT_EQ(balloon.deviceIndependentSize(), QSizeF(51, 50));
  EXPECT_TRUE(SamePicture(balloon.toImage(), Drawn("balloon", QSize(51, 50) * ratio)));
}

}  // namespace
}  // namespace parlotine::testing
