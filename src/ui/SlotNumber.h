#pragma once
// The main window's slot number, which is also a flat button: a click shows the memo list. It
// stays the label it always was (its place, its font, what a screen reader calls it) and draws a
// raised edge only while the mouse is over it, as the flat buttons do.

#include <QLabel>

namespace parlotine {

class SlotNumber : public QLabel {
  Q_OBJECT

 public:
  explicit SlotNumber(QWidget* parent);

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace parlotine
