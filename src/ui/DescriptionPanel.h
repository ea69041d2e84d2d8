#pragma once
// The main window's description panel: the shown memo's description, shortened with "…" where
// it does not fit, the input level bar along its lower edge, and the start of a drag.

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <optional>

class QFrame;

namespace parlotine {

class DescriptionPanel : public QLabel {
  Q_OBJECT

 public:
  explicit DescriptionPanel(QWidget* parent);

  // Shows the text, narrowed as the windows' labels are and, where even that does not fit, cut
  // at a word with "…"; the tooltip then holds the whole text.
  void SetDescription(const QString& text);
  // The whole text, as the panel was given it.
  QString Description() const { return description_; }
  // The level bar, 0 to 1; none hides it.
  void SetLevel(std::optional<double> level);

 signals:
  // The left button went down on the panel and the mouse moved far enough to drag.
  void DragStarted();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString description_;
  QFont base_font_;
  QFrame* level_bar_;
  std::optional<QPoint> press_;
};

// The text shortened at a word, or where no word ends in sensible reach at a letter, so that it
// and "…" take at most width pixels in the metrics given.
QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace parlotine
