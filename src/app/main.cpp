// Program entry: the application, the main window and the four dialogs, the message loop.

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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

namespace {

int Run() {
  // The name only: a display name would be added to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Parlotine"));
  QApplication::setWindowIcon(MainIcon());
  // Lets docks match the window to the installed menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("parlotine"));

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
  TForm6 form6(
      form1->program(), [&form1] { return form1->KeyStateProblem(); }, form1.get());
  form1->SetDialogs(&form2, &form4, &form5, &form6);

  form1->show();
  QApplication::exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  {
    QApplication app(argc, argv);
    status = Run();
  }
  // Qt's PulseAudio engine disconnects in a static destructor while its own thread still runs,
  // which can crash the program after everything is saved; so the program ends here.
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::fflush(nullptr);
  _exit(status);
}
