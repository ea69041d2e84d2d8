// Program entry: the application, the main window, the message loop.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/Clock.h"
#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "platform/PulseMediaDevice.h"
#include "platform/SessionEnd.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "store/Settings.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/QtMessageBoxes.h"

using namespace parlotine;

namespace {

int Run() {
  // The name only: a display name would be added to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Parlotine"));
  QApplication::setWindowIcon(MainIcon());
  // Lets docks match the window to the installed menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("parlotine"));

  QtMessageBoxes boxes;
  // One Parlotine at a time over a data directory: two would store memos in the same slots.
  std::optional<DataDirLock> lock;
  if (const std::string in_use = TakeDataDirectory(ProfileFile(SettingsFilePath()), lock);
      !in_use.empty()) {
    boxes.Error(in_use);
    return 1;
  }
  SystemClock clock;
  std::unique_ptr<MainWindow> main_window;
  try {
    main_window = std::make_unique<MainWindow>(
        MainWindow::Parts{std::make_unique<PulseMediaDevice>(), boxes, clock, SettingsFilePath()});
  } catch (const std::exception& e) {
    // The window could not be made (in practice: no usable sound device); nothing was read or
    // written yet.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("main", "Application Error"),
                    ShowText(ErrorBoxText(e.what())), QMessageBox::Ok);
    box.exec();
    return 1;
  }

  boxes.SetOwner(main_window.get());
  SessionEnd session_end([&main_window] { main_window->EndSession(); });
  main_window->show();
  QApplication::exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LoadTranslations(app);
  return Run();
}
