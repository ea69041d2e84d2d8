/*
 * Makes a label act as a flat button: the mouse handlers keep hover and press flags and request
 * repaints, painting turns those flags into a raised or sunken panel, and a left press released
 * inside the label emits Clicked.
 */
#include "ui/SlotNumber.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace parlotine {

SlotNumber::SlotNumber(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void SlotNumber::paintEvent(QPaintEvent* event) {
  if (hovered_ && isEnabled()) {
    // The flat buttons' raised panel, under the number.
    QPainter painter(this);
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state |= QStyle::State_AutoRaise | QStyle::State_MouseOver |
                    (pressed_ ? QStyle::State_Sunken : QStyle::State_Raised);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
  }
  QLabel::paintEvent(event);
}

void SlotNumber::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QLabel::enterEvent(event);
}

void SlotNumber::leaveEvent(QEvent* event) {
  hovered_ = false;
  // The press is forgotten too, so a release that arrives after the leave emits nothing.
  pressed_ = false;
  update();
  QLabel::leaveEvent(event);
}

void SlotNumber::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    update();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void SlotNumber::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    update();
    event->accept();
    // Letting go outside the label cancels the click. The flag is cleared before this, so slots
    // connected to Clicked run with the press already over.
    if (rect().contains(event->position().toPoint())) emit Clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace parlotine
