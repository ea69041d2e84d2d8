#include "ui/TForm6.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "app/ErrorBox.h"
#include "store/Settings.h"
#include "ui/DialogLook.h"
#include "ui/Text.h"

namespace parlotine {

TForm6::TForm6(Program& program, std::function<std::string()> keyStateProblem, QWidget* parent)
    : QDialog(parent), program_(program), keyStateProblem_(std::move(keyStateProblem)) {
  setObjectName("Form6");
  setWindowTitle("Parlotine setup");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(328, 160);
  move(260, 284);

  Label1 = new QLabel("Setup options", this);
  Label1->setFont(DialogFont(19, true));
  Place(Label1, "Label1", 88, 4, 129, 24);

  // Made in tab order: OK, Cancel, then the group with the key choice.
  BitBtn1 = new QPushButton("OK", this);
  Place(BitBtn1, "BitBtn1", 72, 124, 75, 25);
  BitBtn1->setDefault(true);

  BitBtn2 = new QPushButton("Cancel", this);
  Place(BitBtn2, "BitBtn2", 180, 124, 75, 25);

  GroupBox1 = new QGroupBox("Single key recording ", this);
  Place(GroupBox1, "GroupBox1", 4, 36, 321, 73);

  Label2 = new QLabel("select function key to start", GroupBox1);
  Place(Label2, "Label2", 16, 28, 124, 13);
  Label3 = new QLabel("and stop recording", GroupBox1);
  Place(Label3, "Label3", 16, 44, 88, 13);

  ComboBox1 = new QComboBox(GroupBox1);
  Place(ComboBox1, "ComboBox1", 152, 28, 145, 21);
  ComboBox1->setEditable(true);
  for (int key = 1; key <= 12; ++key)
    ComboBox1->addItem("F" + QString::number(key));
  // The text is stored exactly as typed: no completion to a list item (which would turn f5 into
  // F5), and typed texts are not added to the list.
  ComboBox1->setCompleter(nullptr);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setMaxVisibleItems(8);
  ComboBox1->setEditText("disabled");

  connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
  // Escape and the close box reject the dialog without writing, as Cancel does.
  connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);

  FitLabels(this);
}

void TForm6::showEvent(QShowEvent* event) {
  // The standard glyphs come from the icon theme, read from disk the first time: not at start-up.
  GiveOkCancelGlyphs(BitBtn1, BitBtn2);
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  FormActivate();
  // Later showings give the focus back to where it was when the dialog last closed.
  if (!openedBefore_) BitBtn1->setFocus();
  openedBefore_ = true;
}

void TForm6::FormActivate() {
  const QString stored = ShowText(program_.settings.Read("SETUP", "HOTKEY", "disabled"));
  // A stored text that is no list item is shown exactly as stored.
  ComboBox1->setCurrentIndex(ComboBox1->findText(stored));
  ComboBox1->setEditText(stored);
}

void TForm6::BitBtn1Click() {
  const std::string text = StoreText(ComboBox1->currentText());
  // A failed write is shown and the hotkey in use stays; the dialog closes all the same.
  Guarded(program_.boxes, [&] {
    program_.settings.Write("SETUP", "HOTKEY", text);
    GetHotkey(program_.state, program_.settings);
    TellKeyStateProblem();
  });
  accept();
}

void TForm6::BitBtn2Click() {
  reject();
}

void TForm6::TellKeyStateProblem() {
  if (keyStateProblemTold_ || program_.state.HotkeyCode == kNoHotkey || !keyStateProblem_) return;
  const std::string problem = keyStateProblem_();
  if (problem.empty()) return;
  keyStateProblemTold_ = true;
  program_.boxes.Information("The hotkey " + program_.state.HotkeyName +
                             " cannot start recordings on this desktop: " + problem);
}

}  // namespace parlotine
