#include "ui/SearchDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "app/Navigation.h"
#include "app/Search.h"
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
  for (const SearchResult& found : FindMemos(program_.state, text)) {
    // Each field is decoded on its own: a description that is not UTF-8 must not turn the
    // date's UTF-8 month name into mojibake.
    const QString line = ShowText(found.number) + QString::fromLatin1(kAfterNumber) +
                         ShowText(found.date) + QString::fromLatin1(kAfterDate) +
                         ShowText(found.description);
    auto* item = new QListWidgetItem(line, results_list_);
    item->setSizeHint({results_list_->fontMetrics().horizontalAdvance(item->text()) + 6, 13});
  }
}

void SearchDialog::CloseDialog() {
  reject();
}

void SearchDialog::PlaySearchResult() {
  const QList<QListWidgetItem*> selected = results_list_->selectedItems();
  if (selected.isEmpty()) return;
  // Playing closes the media device, which would throw away a recording under way.
  if (program_.state.recording || program_.state.recording_started) {
    {
      // Unselected, so that the same line can be picked again once the recording is stopped.
      const QSignalBlocker blocker(results_list_);
      results_list_->clearSelection();
    }
    program_.boxes.Information(tr("Stop the recording before playing a memo").toStdString());
    return;
  }
  const int n = SlotOfLine(StoreText(selected.front()->text()));
  if (n < 1 || n > kSlotCount) return;
  // The window shows the memo before it plays: its number, description and date, so that the
  // erase button takes the memo the window shows.
  program_.state.current_slot = n;
  ShowSlot(program_, n);
  play_();
}

void SearchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Later showings give the focus back to where it was when the dialog last closed.
  if (!event->spontaneous() && !opened_before_) results_list_->setFocus();
  opened_before_ = true;
}

void SearchDialog::keyPressEvent(QKeyEvent* event) {
  if (!ButtonKeysOnly(this, event)) QDialog::keyPressEvent(event);
}

}  // namespace parlotine
