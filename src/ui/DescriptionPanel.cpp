#include "ui/DescriptionPanel.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "ui/DialogLook.h"

namespace parlotine {

namespace {

// The texts of the panel's tooltip, each once.
constexpr const char* kEditTip =
    QT_TRANSLATE_NOOP("parlotine::DescriptionPanel", "Double-click to change the description");
constexpr const char* kDragTip = QT_TRANSLATE_NOOP(
    "parlotine::DescriptionPanel", "Drag it to a folder, a mail or a chat to hand over the memo");

constexpr int kLevelBarHeight = 2;

// A tooltip shows plain text as it is, even one that looks like markup.
QString PlainTip(const QStringList& lines) {
  QStringList escaped;
  for (const QString& line : lines)
    escaped << line.toHtmlEscaped();
  return QStringLiteral("<p style='white-space:pre'>") + escaped.join(QStringLiteral("<br>")) +
         QStringLiteral("</p>");
}

}  // namespace

QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const QString ellipsis(QChar(0x2026));
  const int room = width - metrics.horizontalAdvance(ellipsis);
  // The longest start that fits (found by halving: a start is never narrower than a shorter
  // one), then back to the last word boundary when that keeps most of it.
  qsizetype fits = 0;
  for (qsizetype wider = text.size(); fits + 1 < wider;) {
    const qsizetype middle = fits + (wider - fits) / 2;
    if (metrics.horizontalAdvance(text.left(middle)) <= room) {
      fits = middle;
    } else {
      wider = middle;
    }
  }
  if (fits < text.size() && text.at(fits).isSpace()) return text.left(fits).trimmed() + ellipsis;
  const qsizetype blank = text.left(fits).lastIndexOf(QLatin1Char(' '));
  if (blank > 0 && blank * 3 >= fits * 2) return text.left(blank).trimmed() + ellipsis;
  // A surrogate pair is not cut in two.
  if (fits > 0 && text.at(fits - 1).isHighSurrogate()) --fits;
  return text.left(fits) + ellipsis;
}

DescriptionPanel::DescriptionPanel(QWidget* parent) : QLabel(parent) {
  level_bar_ = new QFrame(this);
  level_bar_->setObjectName(QStringLiteral("level_bar"));
  level_bar_->setAutoFillBackground(true);
  QPalette green = level_bar_->palette();
  green.setColor(QPalette::Window, QColor(0x2e, 0x9d, 0x3a));
  level_bar_->setPalette(green);
  level_bar_->hide();
}

void DescriptionPanel::SetDescription(const QString& text) {
  description_ = text;
  if (base_font_ == QFont()) base_font_ = font();
  setFont(base_font_);
  setText(text);
  FitInPlace(this, /*smaller=*/false);
  const int frame_and_indent = sizeHint().width() - fontMetrics().horizontalAdvance(text);
  const QString shown = ElideAtWord(text, fontMetrics(), width() - frame_and_indent);
  if (shown != text) setText(shown);
  QStringList tip;
  if (shown != text) tip << text;
  tip << tr(kEditTip) << tr(kDragTip);
  setToolTip(PlainTip(tip));
  // Without one of its own, a screen reader would be given the tooltip's markup. Set only when
  // it changes: each setting is an event to the screen reader.
  const QString description = tip.join(QLatin1Char('\n'));
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void DescriptionPanel::SetLevel(std::optional<double> level) {
  if (!level) {
    level_bar_->hide();
    return;
  }
  // Along the lower edge, inside the sunken frame.
  const QRect inside = contentsRect();
  const int full = inside.width();
  const int length = static_cast<int>(std::lround(std::clamp(*level, 0.0, 1.0) * full));
  level_bar_->setGeometry(inside.left(), inside.bottom() + 1 - kLevelBarHeight, std::max(length, 1),
                          kLevelBarHeight);
  level_bar_->show();
}

void DescriptionPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) press_ = event->position().toPoint();
  QLabel::mousePressEvent(event);
}

void DescriptionPanel::mouseMoveEvent(QMouseEvent* event) {
  if (press_ && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - *press_).manhattanLength() >=
          QApplication::startDragDistance()) {
    press_.reset();
    emit DragStarted();
    return;
  }
  QLabel::mouseMoveEvent(event);
}

void DescriptionPanel::mouseReleaseEvent(QMouseEvent* event) {
  press_.reset();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace parlotine
