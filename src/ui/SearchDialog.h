#pragma once
// The search dialog ("search"): lists the memos whose description holds a text and plays the one
// picked.

#include <QDialog>
#include <functional>

#include "app/Program.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace parlotine {

class SearchDialog : public QDialog {
  Q_OBJECT

 public:
  // play runs the main window's play command, inside its error guard.
  SearchDialog(Program& program, std::function<void()> play, QWidget* parent = nullptr);

  void RunSearch();         // search
  void CloseDialog();       // close
  void PlaySearchResult();  // a line selected, by mouse or keyboard

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Up and Down from the search box move through the results; Return picks the current one.
  void StepResults(int step);
  void PickCurrentResult();

  Program& program_;
  std::function<void()> play_;

  QLabel* title_label_;
  QGroupBox* search_box_;
  QListWidget* results_list_;
  QLabel* find_label_;
  QLineEdit* search_edit_;
  QPushButton* search_button_;
  QPushButton* close_button_;
};

}  // namespace parlotine
