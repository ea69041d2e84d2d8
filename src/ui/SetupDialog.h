#pragma once
// The setup dialog ("Parlotine setup"): chooses the function key that starts and stops recording,
// and whether Parlotine starts into the tray at login.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "app/Program.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace parlotine {

class SetupDialog : public QDialog {
  Q_OBJECT

 public:
  // key_problem says why the keyboard's state cannot be watched here; none when it can.
  SetupDialog(Program& program, std::function<std::optional<std::string>()> key_problem,
              QWidget* parent = nullptr);

  void Ok();      // OK: store and apply
  void Cancel();  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadStoredHotkey();
  void TellKeyProblem();
  // Writes or removes the autostart entry as the check box says.
  void StoreAutostart();

  Program& program_;
  std::function<std::optional<std::string>()> key_problem_;
  bool key_problem_told_ = false;
  bool opened_before_ = false;
  // The setting as read at the last showing.
  std::string stored_;

  QLabel* title_label_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QGroupBox* hotkey_box_;
  QLabel* select_label_;
  QLabel* stop_label_;
  QComboBox* hotkey_combo_;
  QCheckBox* autostart_check_;
};

}  // namespace parlotine
