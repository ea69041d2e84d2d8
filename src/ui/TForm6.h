#pragma once
// The setup dialog ("Parlotine setup"): chooses the function key that starts and stops recording.

#include <QDialog>
#include <functional>
#include <string>

#include "app/Program.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace parlotine {

class TForm6 : public QDialog {
  Q_OBJECT

 public:
  // keyStateProblem says why the keyboard's state cannot be watched here, or "" when it can.
  TForm6(Program& program, std::function<std::string()> keyStateProblem, QWidget* parent = nullptr);

  void BitBtn1Click();  // OK: store and apply
  void BitBtn2Click();  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void TellKeyStateProblem();

  Program& program_;
  std::function<std::string()> keyStateProblem_;
  bool keyStateProblemTold_ = false;
  bool openedBefore_ = false;

  QLabel* Label1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QGroupBox* GroupBox1;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* ComboBox1;
};

}  // namespace parlotine
