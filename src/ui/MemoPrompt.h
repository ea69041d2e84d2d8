#pragma once
// The description prompt ("Memo"): asks for the description of a memo that has just been saved.

#include <QDialog>

#include "app/DescriptionPrompt.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlotine {

class MemoPrompt : public QDialog, public DescriptionPrompt {
  Q_OBJECT

 public:
  explicit MemoPrompt(QWidget* parent = nullptr);

  // Shows the prompt modally. The text is what the edit box holds however the prompt was closed,
  // as typed: the stop command cleans it as it stores it.
  Result Ask() override;
  void EndWithWhatIsTyped() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PrepareForShowing();

  QLabel* prompt_label_;
  QLabel* balloon_;
  QLineEdit* description_edit_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
};

}  // namespace parlotine
