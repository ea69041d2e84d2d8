// Program entry: the application, the main window and the four dialogs, the message loop.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>
#include <string>

#include "app/Clock.h"
#include "app/ErrorBox.h"
#include "audio/QtMediaDevice.h"
#include "store/Settings.h"
#include "ui/Icons.h"
#include "ui/QtMessageBoxes.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm4.h"
#include "ui/TForm5.h"
#include "ui/TForm6.h"
#include "ui/Text.h"

using namespace parlotine;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The name only: a display name would be added to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Parlotine"));
  QApplication::setWindowIcon(MainIcon());

  QtMessageBoxes boxes;
  SystemClock clock;
  std::unique_ptr<TForm1> form1;
  try {
    form1 = std::make_unique<TForm1>(
        TForm1::Parts{std::make_unique<QtMediaDevice>(), boxes, clock, SettingsFilePath()});
  } catch (const std::exception& e) {
    // The window could not be made (in practice: no usable sound device); nothing was read or
    // written yet.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    ShowText(ErrorBoxText(e.what())), QMessageBox::Ok);
    box.exec();
    return 1;
  }

  // The dialogs are the main window's: modal over it, and gone before it.
  TForm2 form2(form1.get());
  TForm4 form4(form1->program(), form1.get());
  TForm5 form5(
      form1->program(), [&form1] { form1->BitBtn2Click(); }, form1.get());
  // TODO(lead): pass the key state's reason why it cannot watch the keyboard, "" when it can.
  TForm6 form6(
      form1->program(), [] { return std::string(); }, form1.get());
  form1->SetDialogs(&form2, &form4, &form5, &form6);

  form1->show();
  app.exec();
  return 0;
}
