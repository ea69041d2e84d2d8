#include "ui/DialogLook.h"

#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace parlotine {

QFont DialogFont(int pixelHeight, bool bold) {
  // The application's font is the desktop's (the platform theme sets it). Only its family is
  // taken: its point size would resize text that the layouts place to the pixel.
  QFont font = QGuiApplication::font();
  font.setFamilies({QStringLiteral("MS Sans Serif"), QGuiApplication::font().family()});
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
}

namespace {

// The room to the right of a label before the first sibling on its line, less the narrowest gap
// the layouts leave before a control, or the parent's edge.
int RoomFor(const QLabel* label) {
  constexpr int kGap = 3;
  const QWidget* parent = label->parentWidget();
  int right = parent->width();
  for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || other->isWindow()) continue;
    const QRect place = other->geometry();
    const bool same_line =
        place.top() < label->y() + label->height() && place.bottom() >= label->y();
    if (same_line && place.left() > label->x()) right = std::min(right, place.left() - kGap);
  }
  return right - label->x();
}

// Narrows a font until fits(font) holds: the letters closer together first, which keeps the
// character height, then, where smaller is allowed and even the closest are too wide, a smaller
// size. Never through the font's stretch: fontconfig answers that with a condensed face, one
// more font file to load and parse at start-up. Most desktop fonts run a fifth wider than MS
// Sans Serif.
template <typename Fits>
QFont Narrowed(QFont font, const Fits& fits, bool smaller) {
  if (fits(font)) return font;
  for (;;) {
    const int height = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // In tenths of a pixel, up to a tenth of the height off each letter's advance: about what a
    // condensed face saves, and still a gap between most letters.
    for (int tenths = 1; tenths <= height; ++tenths) {
      font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
      if (fits(font)) return font;
    }
    if (!smaller || height <= 8) return font;
    font.setPixelSize(height - 1);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    if (fits(font)) return font;
  }
}

void NarrowTo(QLabel* label, int width, bool smaller = true) {
  if (label->sizeHint().width() <= width) return;
  label->setFont(Narrowed(
      label->font(),
      [&](const QFont& font) {
        label->setFont(font);
        return label->sizeHint().width() <= width;
      },
      smaller));
}

}  // namespace

void FitLabels(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    NarrowTo(label, RoomFor(label));
    const QSize needed = label->sizeHint();
    label->resize(std::max(label->width(), needed.width()),
                  std::max(label->height(), needed.height()));
  }
}

void FitInPlace(QLabel* label, bool smaller) {
  NarrowTo(label, label->width(), smaller);
}

void FitCaption(QAbstractButton* button) {
  // The room the caption has: the button less its frame, and less the picture where the caption
  // stands beside it.
  constexpr int kFrame = 6;
  int room = button->width() - kFrame;
  const auto* tool = qobject_cast<QToolButton*>(button);
  if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
    room -= button->iconSize().width() + 4;
  } else if (tool == nullptr && !button->icon().isNull()) {
    room -= button->iconSize().width() + 8;
  }
  const QString text = button->text();
  const auto fits = [&](const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
  };
  if (fits(button->font())) return;
  button->setFont(Narrowed(button->font(), fits, /*smaller=*/true));
}

bool ButtonKeysOnly(QDialog* dialog, QKeyEvent* event) {
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
      if (auto* button = qobject_cast<QPushButton*>(dialog->focusWidget())) button->click();
      return true;
    case Qt::Key_Escape:
      return true;
    default:
      return false;
  }
}

QPushButton* PlainButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = new QPushButton(text, parent);
  Place(button, name, place.x(), place.y(), place.width(), place.height());
  button->setAutoDefault(false);
  return button;
}

void GiveOkCancelGlyphs(QPushButton* ok, QPushButton* cancel) {
  if (!ok->icon().isNull()) return;
  ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
  cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton));
  // A longer translated caption beside the glyph is narrowed, never cut.
  FitCaption(ok);
  FitCaption(cancel);
}

}  // namespace parlotine
