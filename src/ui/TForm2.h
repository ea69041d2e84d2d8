#pragma once
// The description prompt ("Memo"): asks for the description of a memo that has just been saved.

#include <QDialog>

#include "app/DescriptionPrompt.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlotine {

class TForm2 : public QDialog, public DescriptionPrompt {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shows the prompt modally. The text is what Edit1 holds however the prompt was closed, with
  // the line breaks the index file cannot hold made blanks.
  Result Ask() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();

  QLabel* Label1;
  QLabel* Image1;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace parlotine
