#pragma once
// The edit-description dialog ("edit description"): replaces the description of the slot shown.

#include <QDialog>

#include "app/Program.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlotine {

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(Program& program, QWidget* parent = nullptr);

  void Button1Click();  // ok
  void Button2Click();  // cancel

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormActivate();

  Program& program_;
  // The slot being changed, taken from the main window's label at each showing.
  int EditIndex = 1;
  bool openedBefore_ = false;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Button1;
  QPushButton* Button2;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
};

}  // namespace parlotine
