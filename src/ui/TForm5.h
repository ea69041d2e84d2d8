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

class TForm5 : public QDialog {
  Q_OBJECT

 public:
  // play runs the main window's play command, inside its error guard.
  TForm5(Program& program, std::function<void()> play, QWidget* parent = nullptr);

  void Button1Click();   // search
  void Button2Click();   // close
  void ListBox1Click();  // a line selected, by mouse or keyboard

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Program& program_;
  std::function<void()> play_;
  bool openedBefore_ = false;

  QLabel* Label2;
  QGroupBox* GroupBox1;
  QListWidget* ListBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace parlotine
