// The main window's layout: every control at its place, with its caption, pictures and look.
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "MainWindowTesting.h"
#include "app/Navigation.h"
#include "store/IndexFile.h"

namespace parlotine::testing {
namespace {

// Builds a fresh window for each test and checks what its constructor and wiring set up: flags,
// geometry, captions, icons, frames and fonts. Nothing is shown or clicked, so all the values must
// already hold once Make returns. Controls are looked up by object name, which makes those names
// part of what is checked. Find records a failure itself when a name is missing, so the loops skip
// a missing control and go on, while code that would dereference a null pointer stops its test
// with an ASSERT.
TEST_F(MainWindowTest, TheWindowItself) {
  auto window = Make();
  EXPECT_EQ(window->objectName(), QStringLiteral("main_window"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Parlotine V1.20"));
  // Equal minimum and maximum sizes fix the window's size. The height is the two bars together: 56
  // for button_bar and 38 for info_bar make 94.
  EXPECT_EQ(window->minimumSize(), QSize(469, 94));
  EXPECT_EQ(window->maximumSize(), QSize(469, 94));
  EXPECT_EQ(window->pos(), QPoint(211, 144));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowIcon().isNull());
  // Legible: the fallback keeps the character height.
  const QFont font = window->font();
  // A QFont sized in pixels reports -1 for its point size, and the reverse, so only one of the two
  // can match.
  EXPECT_TRUE(font.pixelSize() == 11 || font.pointSize() == 8) << font.toString().toStdString();
}

struct Place {
  const char* name;
  const char* parent;
  const char* caption;  // nullptr: no caption to check
  // Relative to the parent, not to the window: description_panel at (4, 5) in info_bar, itself at
  // (-1, 56), lies at (3, 61) in the window.
  QRect geometry;
};

TEST_F(MainWindowTest, EveryControlAtItsPlaceWithItsCaption) {
  const Place places[] = {
      {"button_bar", "main_window", nullptr, {0, 0, 469, 56}},
      {"play_button", "button_bar", "play", {3, 4, 48, 45}},
      {"pause_button", "button_bar", "pause", {54, 4, 48, 45}},
      {"stop_button", "button_bar", "stop", {104, 4, 48, 45}},
      {"record_button", "button_bar", "record", {154, 4, 48, 45}},
      {"exit_button", "button_bar", "exit", {204, 4, 48, 45}},
      {"erase_button", "button_bar", "erase", {254, 4, 48, 45}},
      {"left_separator", "button_bar", nullptr, {306, -1, 2, 55}},
      {"next_button", "button_bar", "next", {314, 4, 30, 45}},
      {"slot_label", "button_bar", nullptr, {348, 20, 23, 24}},
      {"prev_button", "button_bar", "prev", {383, 4, 30, 45}},
      {"right_separator", "button_bar", nullptr, {420, 0, 2, 53}},
      {"setup_button", "button_bar", "setup", {424, 4, 41, 45}},
      {"info_bar", "main_window", nullptr, {-1, 56, 470, 38}},
      {"description_panel", "info_bar", nullptr, {4, 5, 249, 27}},
      {"find_button", "info_bar", "find", {256, 4, 53, 29}},
      {"date_panel", "info_bar", nullptr, {312, 5, 153, 27}},
  };
  auto window = Make();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    QWidget* widget = Find(*window, p.name);
    // Find has already failed the test; going on reports the other controls' faults in the same
    // run.
    if (widget == nullptr) continue;
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(p.parent));
    EXPECT_EQ(widget->geometry(), p.geometry);
    if (p.caption != nullptr) {
      auto* button = qobject_cast<QToolButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QString::fromLatin1(p.caption));
    }
  }
}

// QIcon lets the style derive a disabled picture from the normal one when none was supplied. The
// test has the style make that picture too and requires the button's to differ from it.
TEST_F(MainWindowTest, FlatButtonsWithTheirOwnDisabledPictures) {
  const char* names[] = {"play_button",  "pause_button", "stop_button", "record_button",
                         "exit_button",  "erase_button", "next_button", "prev_button",
                         "setup_button", "find_button"};
  auto window = Make();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto* button = Find<QToolButton>(*window, name);
    if (button == nullptr) continue;
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(button->toolButtonStyle(), std::string(name) == "find_button"
                                             ? Qt::ToolButtonTextBesideIcon
                                             : Qt::ToolButtonTextUnderIcon);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    // The style may use the button's palette and state when it greys a picture, so both are copied
    // from the real button.
    QStyleOption option;
    option.initFrom(button);
    const QImage generated =
        button->style()
            ->generatedIconPixmap(QIcon::Disabled, icon.pixmap(16, 16, QIcon::Normal), &option)
            .toImage();
    EXPECT_FALSE(normal.isNull());
    // Not enough alone: a picture greyed by the style would differ from the normal one as well.
    EXPECT_NE(disabled, normal);
    EXPECT_NE(disabled, generated) << "the disabled look is the style's, not our own picture";
  }
}

TEST_F(MainWindowTest, SeparatorsPanelsAndLabelLook) {
  auto window = Make();
  for (const char* name : {"left_separator", "right_separator"}) {
    auto* line = Find<QFrame>(*window, name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine) << name;
    EXPECT_EQ(line->frameShadow(), QFrame::Sunken) << name;
    EXPECT_EQ(line->cursor().shape(), Qt::SplitHCursor) << name;
  }
  auto* info_bar = Find<QFrame>(*window, "info_bar");
  ASSERT_NE(info_bar, nullptr);
  EXPECT_EQ(info_bar->frameShadow(), QFrame::Raised);
  auto* description_panel = Find<QLabel>(*window, "description_panel");
  auto* date_panel = Find<QLabel>(*window, "date_panel");
  ASSERT_TRUE(description_panel && date_panel);
  EXPECT_EQ(description_panel->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(date_panel->frameShadow(), QFrame::Sunken);
  // Masking tests the horizontal flag only, so the vertical alignment may be anything.
  EXPECT_TRUE(description_panel->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(date_panel->alignment() & Qt::AlignHCenter);
  auto* slot_label = Find<QLabel>(*window, "slot_label");
  ASSERT_NE(slot_label, nullptr);
  EXPECT_TRUE(slot_label->font().bold());
  // This font must be sized in pixels, since pixelSize would be -1 for one sized in points.
  EXPECT_EQ(slot_label->font().pixelSize(), 19);
  EXPECT_TRUE(slot_label->alignment() & Qt::AlignHCenter);
}

}  // namespace
}  // namespace parlotine::testing
