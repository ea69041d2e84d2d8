#include "ui/EditDescriptionDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/Navigation.h"
#include "app/ShownText.h"
#include "platform/Text.h"
#include "ui/DialogLook.h"

namespace parlotine {

namespace {

QLabel* HeightThirteenLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setFont(DialogFont(13));
  Place(label, name, place.x(), place.y(), place.width(), place.height());
  return label;
}

}  // namespace

EditDescriptionDialog::EditDescriptionDialog(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
  setObjectName("edit_description_dialog");
  // Modal to the main window only: the tray icon still takes the click that brings both back.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(tr("edit description"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(276, 107);
  move(200, 108);

  title_label_ =
      HeightThirteenLabel(this, "title_label", tr("change memo description"), {72, 4, 155, 16});
  from_label_ = HeightThirteenLabel(this, "from_label", tr("from"), {8, 28, 26, 16});
  to_label_ = HeightThirteenLabel(this, "to_label", tr("to"), {24, 52, 11, 16});

  // Made in tab order.
  ok_button_ = PlainButton(this, "ok_button", tr("ok"), {72, 80, 75, 25});
  cancel_button_ = PlainButton(this, "cancel_button", tr("cancel"), {160, 80, 75, 25});
  old_description_edit_ = new QLineEdit(this);
  Place(old_description_edit_, "old_description_edit", 44, 24, 225, 21);
  old_description_edit_->setReadOnly(true);
  new_description_edit_ = new QLineEdit(this);
  Place(new_description_edit_, "new_description_edit", 44, 52, 225, 21);
  // The short labels "from" and "to" name the two boxes for a screen reader.
  old_description_edit_->setAccessibleName(tr("Old description"));
  new_description_edit_->setAccessibleName(tr("New description"));
  from_label_->setBuddy(old_description_edit_);
  to_label_->setBuddy(new_description_edit_);

  connect(ok_button_, &QPushButton::clicked, this, &EditDescriptionDialog::Ok);
  connect(cancel_button_, &QPushButton::clicked, this, &EditDescriptionDialog::Cancel);

  FitLabels(this);
}

void EditDescriptionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a new showing; a message box closing over the dialog does not come here.
  if (!event->spontaneous()) LoadShownSlot();
}

void EditDescriptionDialog::LoadShownSlot() {
  // The slot the window shows.
  slot_ = program_.state.current_slot;
  old_description_edit_->setText(
      ShowText(ShownDescription(program_.state.table.descriptions.at(slot_))));
  old_description_edit_->setCursorPosition(0);
  // Typing goes into the new description at once: it starts as the current one, selected, so
  // that a key replaces it and an arrow key edits it.
  shown_description_ = old_description_edit_->text();
  new_description_edit_->setText(shown_description_);
  new_description_edit_->selectAll();
  new_description_edit_->setFocus();
}

void EditDescriptionDialog::Ok() {
  if (new_description_edit_->text().isEmpty()) {
    program_.boxes.Plain(tr("enter a new description").toStdString());
    return;
  }
  // A description read as Windows-1252 and left as it was is not turned into UTF-8.
  if (new_description_edit_->text() != shown_description_)
    ChangeDescription(program_, slot_, StoreText(new_description_edit_->text()));
  accept();
}

void EditDescriptionDialog::Cancel() {
  reject();
}

void EditDescriptionDialog::keyPressEvent(QKeyEvent* event) {
  // Return is OK (or presses the button that has the focus), Escape is Cancel: the keyboard
  // finishes the dialog as the mouse does.
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Enter:
      case Qt::Key_Return:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
          button->click();
        } else {
          Ok();
        }
        return;
      case Qt::Key_Escape:
        Cancel();
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace parlotine
