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
#include "platform/QtMediaDevice.h"
#include "platform/Text.h"
#include "store/Settings.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/MemoPrompt.h"
#include "ui/QtMessageBoxes.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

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
  std::unique_ptr<MainWindow> main_window;
  try {
    main_window = std::make_unique<MainWindow>(
        MainWindow::Parts{std::make_unique<QtMediaDevice>(), boxes, clock, SettingsFilePath()});
  } catch (const std::exception& e) {
    // The window could not be made (in practice: no usable sound device); nothing was read or
    // written yet.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    ShowText(ErrorBoxText(e.what())), QMessageBox::Ok);
    box.exec();
    return 1;
  }

  // The dialogs are the main window's: modal over it, and gone before it.
  MemoPrompt prompt(main_window.get());
  EditDescriptionDialog edit_dialog(main_window->program(), main_window.get());
  SearchDialog search_dialog(
      main_window->program(), [&main_window] { main_window->Play(); }, main_window.get());
  SetupDialog setup_dialog(
      main_window->program(), [&main_window] { return main_window->KeyStateProblem(); },
      main_window.get());
  main_window->SetDialogs(&prompt, &edit_dialog, &search_dialog, &setup_dialog);

  main_window->show();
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
  // A failed flush has nowhere left to be reported.
  (void)std::fflush(nullptr);
  _exit(status);
}
