#include "ui/TForm2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "store/IndexFile.h"
#include "ui/DialogLook.h"
#include "ui/Icons.h"
#include "ui/Text.h"

namespace parlotine {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName("Form2");
  setWindowTitle("Memo");
  // An ordinary sizable window with all the title-bar buttons, unlike the other dialogs.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  // The client area that the classic sizable frame leaves of the designed 336 x 138.
  resize(328, 111);
  move(279, 174);

  Label1 = new QLabel("Enter a description for this memo", this);
  Label1->setFont(DialogFont(11, true));
  Label1->setStyleSheet("color: black");
  Place(Label1, "Label1", 71, 17, 187, 13);

  // Unscaled from its top-left corner and clipped to the control.
  Image1 = new QLabel(this);
  Place(Image1, "Image1", 8, 14, 50, 44);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(BalloonPixmap());

  Edit1 = new QLineEdit(this);
  Place(Edit1, "Edit1", 75, 42, 200, 21);

  BitBtn1 = new QPushButton("OK", this);
  Place(BitBtn1, "BitBtn1", 72, 73, 86, 24);
  BitBtn1->setDefault(true);

  BitBtn2 = new QPushButton("Cancel", this);
  Place(BitBtn2, "BitBtn2", 188, 71, 86, 24);

  // Escape and the close box reject the dialog: that is the Cancel result.
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  FitLabels(this);
}

DescriptionPrompt::Result TForm2::Ask() {
  const bool ok = exec() == QDialog::Accepted;
  return {ok, IndexSafeText(StoreText(Edit1->text()))};
}

void TForm2::showEvent(QShowEvent* event) {
  // The standard glyphs come from the icon theme, read from disk the first time: not at start-up.
  GiveOkCancelGlyphs(BitBtn1, BitBtn2);
  QDialog::showEvent(event);
  // A spontaneous show is the window coming back from minimized, not a new showing.
  if (!event->spontaneous()) FormActivate();
}

void TForm2::FormActivate() {
  Edit1->clear();
  Edit1->setFocus();
}

}  // namespace parlotine
