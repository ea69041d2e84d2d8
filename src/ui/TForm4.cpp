/*
 * Lets the user replace the description of one slot. Each new showing picks the slot from the main
 * window's label, puts the old text in the read-only Edit1 and empties Edit2. The ok button writes
 * Edit2 into the shared Descriptions in memory and accepts; cancel closes without touching them.
 * Refreshing the main window is left to the code that opened the dialog.
 */
#include "ui/TForm4.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <charconv>

#include "store/IndexFile.h"
#include "ui/DialogLook.h"
#include "ui/Text.h"

namespace parlotine {

namespace {

QLabel* HeightThirteenLabel(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setFont(DialogFont(13));
  Place(label, name, place.x(), place.y(), place.width(), place.height());
  return label;
}

}  // namespace

TForm4::TForm4(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("Form4");
  setWindowTitle("edit description");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(276, 107);
  move(200, 108);

  Label1 = HeightThirteenLabel(this, "Label1", "change memo description", {72, 4, 155, 16});
  Label2 = HeightThirteenLabel(this, "Label2", "from", {8, 28, 26, 16});
  Label3 = HeightThirteenLabel(this, "Label3", "to", {24, 52, 11, 16});

  // Made in tab order.
  Button1 = PlainButton(this, "Button1", "ok", {72, 80, 75, 25});
  Button2 = PlainButton(this, "Button2", "cancel", {160, 80, 75, 25});
  Edit1 = new QLineEdit(this);
  Place(Edit1, "Edit1", 44, 24, 225, 21);
  Edit1->setReadOnly(true);
  Edit2 = new QLineEdit(this);
  Place(Edit2, "Edit2", 44, 52, 225, 21);

  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);

  FitLabels(this);
}

void TForm4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a new showing; a message box closing over the dialog does not come here.
  if (!event->spontaneous()) FormActivate();
}

void TForm4::FormActivate() {
  Edit2->clear();
  // The slot is the one the label shows, which is not always CurrentSlot.
  const std::string label = program_.face.SlotLabel();
  int slot = 0;
  // The whole label must be a number in range. "01" gives 1 and is used; "1x" stops before the x,
  // an empty label is an error and "0" is below 1, so these fall back to CurrentSlot.
  const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), slot);
  EditIndex =
      error == std::errc() && end == label.data() + label.size() && slot >= 1 && slot <= kSlotCount
          ? slot
          : program_.state.CurrentSlot;
  Edit1->setText(ShowText(program_.state.Descriptions.at(EditIndex)));
  // Shows a long description from its beginning instead of its end.
  Edit1->setCursorPosition(0);
  // Later showings give the focus back to where it was when the dialog last closed.
  if (!openedBefore_) Button1->setFocus();
  openedBefore_ = true;
}

void TForm4::Button1Click() {
  if (Edit2->text().isEmpty()) {
    program_.boxes.Plain("enter a new description");
    // The dialog stays open and the old description is kept.
    return;
  }
  // Line breaks are taken out because the index file cannot hold them.
  program_.state.Descriptions.at(EditIndex) = IndexSafeText(StoreText(Edit2->text()));
  accept();
}

void TForm4::Button2Click() {
  reject();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  // QDialog's own key handling, such as Escape to reject, sees a key only when ButtonKeysOnly
  // returns false.
  if (!ButtonKeysOnly(this, event)) QDialog::keyPressEvent(event);
}

}  // namespace parlotine
