#include "ui/MemoPrompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "platform/Text.h"
#include "ui/DialogLook.h"
#include "ui/Icons.h"

namespace parlotine {

MemoPrompt::MemoPrompt(QWidget* parent) : QDialog(parent) {
  setObjectName("memo_prompt");
  // Modal to the main window only: the tray icon still takes the click that brings both back.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(tr("Memo"));
  // An ordinary sizable window with all the title-bar buttons, unlike the other dialogs.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  // The client area that a classic sizable frame leaves of a 336 x 138 window.
  resize(328, 111);
  move(279, 174);

  prompt_label_ = new QLabel(tr("Enter a description for this memo"), this);
  prompt_label_->setFont(DialogFont(11, true));
  prompt_label_->setStyleSheet("color: black");
  Place(prompt_label_, "prompt_label", 71, 17, 187, 13);

  // Unscaled from its top-left corner and clipped to the control.
  balloon_ = new QLabel(this);
  Place(balloon_, "balloon", 8, 14, 50, 44);
  balloon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  balloon_->setPixmap(BalloonPixmap());

  description_edit_ = new QLineEdit(this);
  Place(description_edit_, "description_edit", 75, 42, 200, 21);
  description_edit_->setAccessibleName(prompt_label_->text());
  prompt_label_->setBuddy(description_edit_);

  ok_button_ = new QPushButton(tr("OK"), this);
  Place(ok_button_, "ok_button", 72, 73, 86, 24);
  ok_button_->setDefault(true);

  cancel_button_ = new QPushButton(tr("Cancel"), this);
  Place(cancel_button_, "cancel_button", 188, 71, 86, 24);

  // Escape and the close box reject the dialog: that is the Cancel result.
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);

  FitLabels(this);
}

DescriptionPrompt::Result MemoPrompt::Ask() {
  const bool ok = exec() == QDialog::Accepted;
  return {ok, StoreText(description_edit_->text())};
}

void MemoPrompt::EndWithWhatIsTyped() {
  if (isVisible()) accept();
}

void MemoPrompt::showEvent(QShowEvent* event) {
  // The standard glyphs come from the icon theme, read from disk the first time: not at start-up.
  GiveOkCancelGlyphs(ok_button_, cancel_button_);
  QDialog::showEvent(event);
  // A spontaneous show is the window coming back from minimized, not a new showing.
  if (!event->spontaneous()) PrepareForShowing();
}

void MemoPrompt::PrepareForShowing() {
  description_edit_->clear();
  description_edit_->setFocus();
  // Opened from the tray or by the hotkey, the main window may be minimized or in the tray, and
  // another program in front: the prompt comes up on top, with the keyboard, as soon as it maps.
  raise();
  activateWindow();
}

}  // namespace parlotine
