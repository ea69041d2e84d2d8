// The window program, parlotine-window: the launcher (src/main.cpp) goes on as it once this launch
// is to be the Parlotine. The application, one Parlotine per login, the main window, the message
// loop.

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Adoption.h"
#include "app/ApplicationService.h"
#include "app/Clock.h"
#include "app/ErrorBox.h"
#include "app/Launch.h"
#include "app/Startup.h"
#include "platform/DBusApplicationService.h"
#include "platform/PulseMediaDevice.h"
#include "platform/QtFolderWatch.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "store/Failure.h"
#include "store/Settings.h"
#include "ui/DesktopWiring.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/QtMessageBoxes.h"

using namespace parlotine;

namespace {

int Run(const LaunchOptions& options, DBusApplicationService& service) {
  // The name only: a display name would be added to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Parlotine"));
  QApplication::setWindowIcon(MainIcon());
  // Lets docks match the window to the installed menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.parlotine.Parlotine"));

  QtMessageBoxes boxes;
  SystemClock clock;
  // One Parlotine at a time over a data directory: two would store memos in the same slots. It is
  // taken once the sound server has answered, as its lock file is the first file written: without
  // a server nothing is touched.
  std::optional<DataDirLock> lock;
  std::unique_ptr<MainWindow> main_window;
  try {
    main_window = std::make_unique<MainWindow>(
        MainWindow::Needs{std::make_unique<PulseMediaDevice>(), boxes, clock, SettingsFilePath(),
                          [&lock] { lock = TakeDataDirectory(ProfileFile(SettingsFilePath())); }});
  } catch (const DataDirInUse& in_use) {
    boxes.Error(in_use.what());
    return 1;
  } catch (const std::exception& e) {
    // The window could not be made (in practice: no usable sound device); nothing was read or
    // written yet.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("main", "Application Error"),
                    ShowText(ErrorBoxText(e.what())), QMessageBox::Ok);
    box.exec();
    return 1;
  }

  boxes.SetOwner(main_window.get());
  // The tray, the hotkey, the session's end and later launches' commands; it goes before the
  // window.
  DesktopWiring wiring(*main_window,
                       {.minimized = StartsMinimized(options), .ends_with_session = true});
  wiring.Serve(service);
  wiring.ShowAtStart();
  // A memo restored from the trash, or a wave file put into the data directory, is taken in at
  // once.
  QtFolderWatch data_folder;
  data_folder.Watch(main_window->program().state.data_dir, [&main_window, &data_folder] {
    Guarded(main_window->program().boxes,
            [&] { data_folder.WatchFiles(AdoptNewMemos(main_window->program())); });
  });
  if (options.memos) {
    QMetaObject::invokeMethod(
        main_window.get(), [&main_window] { main_window->ShowMemoList(); }, Qt::QueuedConnection);
  }
  if (options.toggle_recording) {
    // Once the loop runs, as a later launch's toggle would.
    QMetaObject::invokeMethod(
        &wiring, [&wiring] { wiring.ToggleRecording(); }, Qt::QueuedConnection);
  }
  QApplication::exec();
  return 0;
}

// The running Parlotine did not take this launch's commands. Started from a menu, the terminal is
// nowhere to be seen: the box says it too.
int HandOverFailed(const std::string& message) {
  std::cerr << "parlotine: " << message << '\n';
  QtMessageBoxes().Error(message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The launcher's arguments: its path, the marker, the options, the refusal, its command line.
  constexpr int kOwn = 4;
  const std::optional<LaunchOptions> options = argc >= kOwn && std::string(argv[1]) == kWindowMarker
                                                   ? LaunchOptionsOf(argv[2])
                                                   : std::nullopt;
  if (!options) {
    std::cerr << "parlotine-window: started by parlotine only; run parlotine\n";
    return 2;
  }
  const std::string refused = argv[3];
  // The application sees the launcher's command line, named by the launcher's path, as before.
  std::vector<char*> own{argv[0]};
  own.insert(own.end(), argv + kOwn, argv + argc);
  own.push_back(nullptr);
  int own_argc = static_cast<int>(own.size()) - 1;
  QApplication app(own_argc, own.data());
  LoadTranslations(app);
  if (!refused.empty()) return HandOverFailed(refused);
  // Before the data directory is taken: of two launches at once, the one that takes the name
  // runs, the other hands over its command and ends.
  DBusApplicationService service;
  try {
    if (!TakeNameOrHandOver(service, *options)) return 0;
  } catch (const Failure& failure) {
    return HandOverFailed(failure.what());
  }
  return Run(*options, service);
}
