#include "ui/DialogLook.h"

#include <QDialog>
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

// Narrower letters first, which keep the character height; a smaller size only where even the
// narrowest are too wide. Most desktop fonts run a fifth wider than MS Sans Serif.
void NarrowTo(QLabel* label, int width, bool smaller = true) {
  const auto too_wide = [&] { return label->sizeHint().width() > width; };
  QFont font = label->font();
  int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
  if (!too_wide()) return;
  // Text width follows the stretch nearly in proportion: start just above the stretch that
  // should fit, so that a step or two finds it, rather than loading a font for every 2%.
  const int text = label->fontMetrics().horizontalAdvance(label->text());
  const int room = width - (label->sizeHint().width() - text);
  if (text > 0 && room > 0) {
    const int estimate = (stretch * room / text + 3) / 2 * 2;
    if (estimate < stretch) {
      stretch = std::max(estimate, 82);
      font.setStretch(stretch);
      label->setFont(font);
    }
  }
  while (too_wide() && stretch > 80) {
    stretch -= 2;
    font.setStretch(stretch);
    label->setFont(font);
  }
  while (smaller && too_wide() && font.pixelSize() > 8) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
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
  QFont font = button->font();
  const auto too_wide = [&] { return QFontMetrics(font).horizontalAdvance(button->text()) > room; };
  if (!too_wide()) return;
  int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
  while (too_wide() && stretch > 80) {
    stretch -= 2;
    font.setStretch(stretch);
  }
  while (too_wide() && font.pixelSize() > 8)
    font.setPixelSize(font.pixelSize() - 1);
  button->setFont(font);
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
