#include "ui/TForm5.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "app/Search.h"
#include "ui/DialogLook.h"
#include "ui/Text.h"

namespace parlotine {

TForm5::TForm5(Program& program, std::function<void()> play, QWidget* parent)
    : QDialog(parent), program_(program), play_(std::move(play)) {
  setObjectName("Form5");
  setWindowTitle("search");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  setFixedSize(316, 270);
  move(198, 137);

  Label2 = new QLabel("Search memo descriptions", this);
  Label2->setFont(DialogFont(13, true));
  Place(Label2, "Label2", 56, 12, 185, 16);

  // Made in tab order: the list, the search box, search, then close.
  GroupBox1 = new QGroupBox(this);
  Place(GroupBox1, "GroupBox1", 8, 40, 297, 193);

  ListBox1 = new QListWidget(GroupBox1);
  Place(ListBox1, "ListBox1", 20, 60, 261, 117);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long lines are cut at the edge and can be scrolled to, not shortened with an ellipsis.
  ListBox1->setTextElideMode(Qt::ElideNone);

  Label1 = new QLabel("find text", GroupBox1);
  Place(Label1, "Label1", 20, 28, 37, 13);

  Edit1 = new QLineEdit(GroupBox1);
  Place(Edit1, "Edit1", 60, 24, 125, 21);

  Button1 = PlainButton(GroupBox1, "Button1", "search", {204, 24, 75, 25});
  Button2 = PlainButton(this, "Button2", "close", {120, 240, 75, 25});

  connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
  // A selection change, not a change of the current row: the list taking the focus makes a row
  // current without selecting it, and that must not play anything.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm5::ListBox1Click);

  FitLabels(this);
}

void TForm5::Button1Click() {
  ListBox1->clear();
  const std::string text = StoreText(Edit1->text());
  if (text.empty()) {
    program_.boxes.Plain("enter search text");
    return;
  }
  for (const std::string& line : SearchLines(program_.state, text)) {
    auto* item = new QListWidgetItem(ShowText(line), ListBox1);
    item->setSizeHint({ListBox1->fontMetrics().horizontalAdvance(item->text()) + 6, 13});
  }
}

void TForm5::Button2Click() {
  reject();
}

void TForm5::ListBox1Click() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty()) return;
  // Playing closes the media device, which would throw away a recording under way.
  if (program_.state.Recording || program_.state.RecordingStarted) {
    {
      // Unselected, so that the same line can be picked again once the recording is stopped.
      const QSignalBlocker blocker(ListBox1);
      ListBox1->clearSelection();
    }
    program_.boxes.Information("Stop the recording before playing a memo");
    return;
  }
  const int n = SlotOfLine(StoreText(selected.front()->text()));
  if (n < 1 || n > kSlotCount) return;
  // The play command takes the slot from CurrentSlot and the file name from the label; the
  // panels are left showing the slot shown before.
  program_.state.CurrentSlot = n;
  program_.face.SetSlotLabel(std::to_string(n));
  play_();
}

void TForm5::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Later showings give the focus back to where it was when the dialog last closed.
  if (!event->spontaneous() && !openedBefore_) ListBox1->setFocus();
  openedBefore_ = true;
}

void TForm5::keyPressEvent(QKeyEvent* event) {
  if (!ButtonKeysOnly(this, event)) QDialog::keyPressEvent(event);
}

}  // namespace parlotine
