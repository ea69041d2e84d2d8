#include "ui/SearchDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cstddef>

#include "app/Progress.h"
#include "app/Search.h"
#include "app/ShownText.h"
#include "platform/Text.h"
#include "ui/DialogLook.h"

namespace parlotine {

SearchDialog::SearchDialog(Program& program, std::function<void()> play, QWidget* parent)
    : QDialog(parent), program_(program), play_(std::move(play)) {
  setObjectName("search_dialog");
  // Modal to the main window only: the tray icon still takes the click that brings both back.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(tr("search"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(316, 270);
  move(198, 137);

  title_label_ = new QLabel(tr("Search memo descriptions"), this);
  title_label_->setFont(DialogFont(13, true));
  Place(title_label_, "title_label", 56, 12, 185, 16);

  // Made in tab order: the list, the search box, search, then close.
  search_box_ = new QGroupBox(this);
  Place(search_box_, "search_box", 8, 40, 297, 193);

  results_list_ = new QListWidget(search_box_);
  Place(results_list_, "results_list", 20, 60, 261, 117);
  results_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long lines are cut at the edge and can be scrolled to, not shortened with an ellipsis.
  results_list_->setTextElideMode(Qt::ElideNone);

  find_label_ = new QLabel(tr("find text"), search_box_);
  Place(find_label_, "find_label", 20, 28, 37, 13);

  search_edit_ = new QLineEdit(search_box_);
  Place(search_edit_, "search_edit", 60, 24, 125, 21);
  find_label_->setBuddy(search_edit_);
  search_edit_->setAccessibleName(tr("Search text"));
  results_list_->setAccessibleName(tr("Memos found"));

  search_button_ = PlainButton(search_box_, "search_button", tr("search"), {204, 24, 75, 25});
  close_button_ = PlainButton(this, "close_button", tr("close"), {120, 240, 75, 25});

  connect(search_button_, &QPushButton::clicked, this, &SearchDialog::RunSearch);
  connect(close_button_, &QPushButton::clicked, this, &SearchDialog::CloseDialog);
  // A selection change, not a change of the current row: the list taking the focus makes a row
  // current without selecting it, and that must not play anything.
  connect(results_list_, &QListWidget::itemSelectionChanged, this, &SearchDialog::PlaySearchResult);

  FitLabels(this);
}

void SearchDialog::RunSearch() {
  results_list_->clear();
  const std::string text = StoreText(search_edit_->text());
  if (text.empty()) {
    program_.boxes.Plain(tr("enter search text").toStdString());
    return;
  }
  Search(program_, text);
  for (const SearchResult& found : program_.state.search_results) {
    // Each piece is decoded on its own: a description that is not UTF-8 must not turn the
    // date's UTF-8 month name into mojibake.
    QString line;
    const auto pieces = found.LinePieces();
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
      line += ShowText(pieces[i]);
    line += ShowText(ShownDescription(pieces.back()));  // as the main window shows it
    auto* item = new QListWidgetItem(line, results_list_);
    // The length from the memo's wave header alone; none for a file that is no wave.
    if (const auto length = MemoLength(program_.state.MemoFileName(found.slot)))
      item->setToolTip(ShowText(LengthTip(*length)));
    item->setSizeHint({results_list_->fontMetrics().horizontalAdvance(item->text()) + 6, 13});
  }
}

void SearchDialog::CloseDialog() {
  reject();
}

void SearchDialog::PlaySearchResult() {
  const QList<QListWidgetItem*> selected = results_list_->selectedItems();
  if (selected.isEmpty()) return;
  // The list's rows are the program's results, in order.
  const int row = results_list_->row(selected.front());
  if (row < 0 || !PickSearchResult(program_, static_cast<std::size_t>(row))) {
    // Unselected, so that the same line can be picked again once the recording is stopped.
    const QSignalBlocker blocker(results_list_);
    results_list_->clearSelection();
    return;
  }
  play_();
}

void SearchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each opening is for typing a search: the text box has the focus, its text selected.
  if (!event->spontaneous()) {
    search_edit_->setFocus();
    search_edit_->selectAll();
  }
}

void SearchDialog::StepResults(int step) {
  const int count = results_list_->count();
  if (count == 0) return;
  const int row = results_list_->selectedItems().isEmpty()
                      ? (step > 0 ? 0 : count - 1)
                      : std::clamp(results_list_->currentRow() + step, 0, count - 1);
  if (results_list_->item(row)->isSelected()) return;
  // Selecting a line plays it, as a click does.
  results_list_->setCurrentRow(row);
}

void SearchDialog::PickCurrentResult() {
  QListWidgetItem* item = results_list_->currentItem();
  if (!item) return;
  if (item->isSelected()) {
    PlaySearchResult();  // picked again: it plays again
  } else {
    results_list_->setCurrentItem(item);  // the selection plays it
  }
}

void SearchDialog::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (plain && focusWidget() == search_edit_) {
    if (enter) {
      RunSearch();
      return;
    }
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
      StepResults(event->key() == Qt::Key_Down ? 1 : -1);
      return;
    }
  }
  if (plain && enter && focusWidget() == results_list_) {
    PickCurrentResult();
    return;
  }
  // Escape closes the dialog, as its close button does.
  if (plain && event->key() == Qt::Key_Escape) {
    CloseDialog();
    return;
  }
  if (!ButtonKeysOnly(this, event)) QDialog::keyPressEvent(event);
}

}  // namespace parlotine
