#pragma once
// The edit-description dialog ("edit description"): replaces the description of the slot shown.

#include <QDialog>

#include "app/Program.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlotine {

class EditDescriptionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EditDescriptionDialog(Program& program, QWidget* parent = nullptr);

  void Ok();      // ok
  void Cancel();  // cancel

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LoadShownSlot();

  Program& program_;
  // The slot being changed: the one the window showed when the dialog opened.
  int slot_ = 1;
  // The description as the dialog showed it: kept unchanged, its stored bytes stay as they were.
  QString shown_description_;

  QLabel* title_label_;
  QLabel* from_label_;
  QLabel* to_label_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QLineEdit* old_description_edit_;
  QLineEdit* new_description_edit_;
};

}  // namespace parlotine
