#include "ui/DialogLook.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace parlotine {

QFont DialogFont(int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
}

void FitLabel(QLabel* label) {
  const QSize needed = label->sizeHint();
  label->resize(std::max(label->width(), needed.width()),
                std::max(label->height(), needed.height()));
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
