/*
 * Each message call builds a box on the stack, runs it with exec() and returns only when the user
 * has answered, so callers wait while the event loop runs on. The box's parent is looked up anew
 * for every call, and that parent decides what the box blocks. Only Confirm reports an answer.
 */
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
    // Without a parent the modality stays unset, and exec() then blocks the whole application.
    if (parent != nullptr) setWindowModality(Qt::WindowModal);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // fixes the box's size
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) return;
    // Frame and move() both count the title bar: a 400 x 200 frame in a 1920 x 1040 area at 0,0
    // goes to 760,420.
    QRect frame = frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
  }
};

void ShowOk(QMessageBox::Icon icon, const QString& title, const std::string& text,
            QWidget* parent) {
  CentredBox box(icon, title, text, parent);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

// A box's title in the user's language.
QString Title(const char* english) {
  // The context must match the callers' QT_TRANSLATE_NOOP marks, or the English text comes back.
  return QCoreApplication::translate("parlotine::QtMessageBoxes", english);
}

}  // namespace

QWidget* QtMessageBoxes::Parent() const {
  // An open dialog comes first, since it blocks its own parent; owner_ turns null once its window
  // is destroyed.
  if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
  return owner_;
}

void QtMessageBoxes::Information(const std::string& text) {
  ShowOk(QMessageBox::Information,
         Title(QT_TRANSLATE_NOOP("parlotine::QtMessageBoxes", "Information")), text, Parent());
}

void QtMessageBoxes::Warning(const std::string& text) {
  ShowOk(QMessageBox::Warning, Title(QT_TRANSLATE_NOOP("parlotine::QtMessageBoxes", "Warning")),
         text, Parent());
}

bool QtMessageBoxes::Confirm(const std::string& text) {
  CentredBox box(QMessageBox::Question,
                 Title(QT_TRANSLATE_NOOP("parlotine::QtMessageBoxes", "Confirm")), text, Parent());
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and the close box both answer No.
  box.setEscapeButton(QMessageBox::No);
  box.exec();
  // Escape counts as a click on No, so only Yes gives true.
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtMessageBoxes::Plain(const std::string& text) {
  ShowOk(QMessageBox::NoIcon, QStringLiteral("Parlotine"), text, Parent());
}

void QtMessageBoxes::Error(const std::string& text) {
  ShowOk(QMessageBox::Critical, QStringLiteral("Parlotine"), text, Parent());
}

}  // namespace parlotine
