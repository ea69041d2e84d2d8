#include "ui/QtMessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/Text.h"

namespace parlotine {

namespace {

// A box that centres itself on its screen once it knows its final size, whichever window is in
// front.
class CentredBox : public QMessageBox {
 public:
  CentredBox(Icon icon, const QString& title, const std::string& text, QWidget* parent)
      : QMessageBox(icon, title, ShowText(text), NoButton, parent) {
    if (parent != nullptr) setWindowModality(Qt::WindowModal);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // fixes the box's size
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
  }
};

void ShowOk(QMessageBox::Icon icon, const char* title, const std::string& text, QWidget* parent) {
  CentredBox box(icon, QString::fromUtf8(title), text, parent);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace

QWidget* QtMessageBoxes::Parent() const {
  if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
  return owner_;
}

void QtMessageBoxes::Information(const std::string& text) {
  ShowOk(QMessageBox::Information, "Information", text, Parent());
}

void QtMessageBoxes::Warning(const std::string& text) {
  ShowOk(QMessageBox::Warning, "Warning", text, Parent());
}

bool QtMessageBoxes::Confirm(const std::string& text) {
  CentredBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, Parent());
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and the close box both answer No.
  box.setEscapeButton(QMessageBox::No);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtMessageBoxes::Plain(const std::string& text) {
  ShowOk(QMessageBox::NoIcon, "Parlotine", text, Parent());
}

void QtMessageBoxes::Error(const std::string& text) {
  ShowOk(QMessageBox::Critical, "Parlotine", text, Parent());
}

}  // namespace parlotine
