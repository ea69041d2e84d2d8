#include "ui/DialogLook.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace parlotine {

QFont DialogFont(int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans", "Arimo", "Nimbus Sans",
                    "Helvetica", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
}

namespace {

// The room to the right of a label before the first sibling on its line, or the parent's edge.
int RoomFor(const QLabel* label) {
  const QWidget* parent = label->parentWidget();
  int right = parent->width();
  for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || other->isWindow()) continue;
    const QRect place = other->geometry();
    const bool sameLine =
        place.top() < label->y() + label->height() && place.bottom() >= label->y();
    if (sameLine && place.left() > label->x()) right = std::min(right, place.left());
  }
  return right - label->x();
}

}  // namespace

void FitLabels(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const int room = RoomFor(label);
    QFont font = label->font();
    while (label->sizeHint().width() > room && font.pixelSize() > 8) {
      font.setPixelSize(font.pixelSize() - 1);
      label->setFont(font);
    }
    const QSize needed = label->sizeHint();
    label->resize(std::max(label->width(), needed.width()),
                  std::max(label->height(), needed.height()));
  }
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

}  // namespace parlotine
