#include "ui/SetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <cstdlib>

#include "app/ErrorBox.h"
#include "app/Hotkey.h"
#include "app/ShownText.h"
#include "platform/Text.h"
#include "store/AutostartEntry.h"
#include "store/Settings.h"
#include "ui/DialogLook.h"

namespace parlotine {

SetupDialog::SetupDialog(Program& program, std::function<std::optional<std::string>()> key_problem,
                         QWidget* parent)
    : QDialog(parent), program_(program), key_problem_(std::move(key_problem)) {
  setObjectName("setup_dialog");
  // Modal to the main window only: the tray icon still takes the click that brings both back.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(tr("Parlotine setup"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  // 328 x 160 for the hotkey, with one row below for the login check box.
  setFixedSize(328, 184);
  move(260, 284);

  title_label_ = new QLabel(tr("Setup options"), this);
  title_label_->setFont(DialogFont(19, true));
  Place(title_label_, "title_label", 88, 4, 129, 24);

  // Made in tab order: OK, Cancel, then the group with the key choice.
  ok_button_ = new QPushButton(tr("OK"), this);
  Place(ok_button_, "ok_button", 72, 124, 75, 25);
  ok_button_->setDefault(true);

  cancel_button_ = new QPushButton(tr("Cancel"), this);
  Place(cancel_button_, "cancel_button", 180, 124, 75, 25);

  hotkey_box_ = new QGroupBox(tr("Single key recording "), this);
  Place(hotkey_box_, "hotkey_box", 4, 36, 321, 73);

  select_label_ = new QLabel(tr("select function key to start"), hotkey_box_);
  Place(select_label_, "select_label", 16, 28, 124, 13);
  stop_label_ = new QLabel(tr("and stop recording"), hotkey_box_);
  Place(stop_label_, "stop_label", 16, 44, 88, 13);

  hotkey_combo_ = new QComboBox(hotkey_box_);
  Place(hotkey_combo_, "hotkey_combo", 152, 28, 145, 21);
  hotkey_combo_->setEditable(true);
  hotkey_combo_->setAccessibleName(tr("Function key to start and stop recording"));
  // The box is what takes the focus; without a name of its own a screen reader names it by its
  // text ("disabled").
  hotkey_combo_->lineEdit()->setAccessibleName(hotkey_combo_->accessibleName());
  // The label is the box's name to a screen reader; its sentence goes on in the line below.
  select_label_->setBuddy(hotkey_combo_);
  select_label_->setAccessibleName(
      QStringLiteral("%1 %2").arg(select_label_->text().trimmed(), stop_label_->text().trimmed()));
  for (int n = 1; n <= kFunctionKeyCount; ++n)
    hotkey_combo_->addItem(ShowText(FunctionKeyName(FunctionKeyOfNumber(n))));
  // The text is stored exactly as typed: no completion to a list item (which would turn f5 into
  // F5), and typed texts are not added to the list.
  hotkey_combo_->setCompleter(nullptr);
  hotkey_combo_->setInsertPolicy(QComboBox::NoInsert);
  hotkey_combo_->setMaxVisibleItems(8);
  hotkey_combo_->setEditText(ShowText(ShownHotkey(kHotkeyDefault)));

  // A hotkey recorder is only useful while it runs: at login it starts into the tray.
  autostart_check_ = new QCheckBox(tr("Start Parlotine when I log in"), this);
  Place(autostart_check_, "autostart_check", 12, 158, 304, 17);

  connect(ok_button_, &QPushButton::clicked, this, &SetupDialog::Ok);
  // Escape and the close box reject the dialog without writing, as Cancel does.
  connect(cancel_button_, &QPushButton::clicked, this, &SetupDialog::Cancel);

  FitLabels(this);
}

void SetupDialog::showEvent(QShowEvent* event) {
  // The standard glyphs come from the icon theme, read from disk the first time: not at start-up.
  GiveOkCancelGlyphs(ok_button_, cancel_button_);
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  LoadStoredHotkey();
  autostart_check_->setChecked(HasAutostartEntry(AutostartEntryPath()));
  // Later showings give the focus back to where it was when the dialog last closed.
  // The first opening starts in the hotkey box, so that typing "F5" goes there.
  if (!opened_before_) {
    hotkey_combo_->setFocus();
    hotkey_combo_->lineEdit()->selectAll();  // typed, it replaces the text
  }
  opened_before_ = true;
}

void SetupDialog::LoadStoredHotkey() {
  stored_ = ReadHotkeySetting(program_.settings);
  const QString shown = ShowText(ShownHotkey(stored_));
  // A stored text that is no list item is shown exactly as stored.
  hotkey_combo_->setCurrentIndex(hotkey_combo_->findText(shown));
  hotkey_combo_->setEditText(shown);
}

void SetupDialog::Ok() {
  // Left as it was shown, the stored text goes back byte for byte: one that is not UTF-8 would
  // otherwise come back re-encoded.
  const QString chosen = hotkey_combo_->currentText();
  const std::string text =
      chosen == ShowText(ShownHotkey(stored_)) ? stored_ : StoredHotkey(StoreText(chosen));
  // A failed write is shown and the hotkey in use stays; the dialog closes all the same.
  Guarded(program_.boxes, [&] {
    WriteHotkeySetting(program_.settings, text);
    LoadHotkey(program_.state, program_.settings);
    TellKeyProblem();
  });
  Guarded(program_.boxes, [this] { StoreAutostart(); });
  accept();
}

void SetupDialog::StoreAutostart() {
  const std::string path = AutostartEntryPath();
  if (autostart_check_->isChecked()) {
    // This very program, by its name where the login's search path finds it, else by its path:
    // the launcher's, which it gives the windows as the first argument.
    const std::string program =
        QCoreApplication::arguments().constFirst().toLocal8Bit().toStdString();
    AddAutostartEntry(path, AutostartCommand(program, std::getenv("PATH")));
  } else {
    RemoveAutostartEntry(path);
  }
}

void SetupDialog::Cancel() {
  reject();
}

void SetupDialog::TellKeyProblem() {
  if (key_problem_told_ || program_.state.hotkey == FunctionKey::kNone || !key_problem_) return;
  const std::optional<std::string> problem = key_problem_();
  if (!problem) return;
  key_problem_told_ = true;
  program_.boxes.Information(HotkeyProblemText(program_.state.hotkey_name, *problem));
}

}  // namespace parlotine
