// Program entry: the command line, one Parlotine per login, the application, the main window, the
// message loop.

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Adoption.h"
#include "app/ApplicationService.h"
#include "app/Clock.h"
#include "app/ErrorBox.h"
#include "app/Launch.h"
#include "app/Startup.h"
#include "platform/DBusApplicationService.h"
#include "platform/DBusRunningProgram.h"
#include "platform/DisplayProbe.h"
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

// The exit statuses of a command line the program does not take, and of no display.
constexpr int kUsageStatus = 2;
constexpr int kNoDisplayStatus = 1;

// What the command line asks for, or the status to end with at once.
struct CommandLine {
  LaunchOptions options;
  std::optional<int> end_status;
};

// The options' descriptions, found by lupdate; translated once --help has loaded the translations.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "main",
    "Records spoken memos into 99 slots; a function key or a desktop shortcut to\nparlotine "
    "--toggle-recording starts and stops a recording from anywhere.");
constexpr const char* kHelpText = QT_TRANSLATE_NOOP("main", "Show the options and end.");
constexpr const char* kVersionText = QT_TRANSLATE_NOOP("main", "Show the version and end.");
constexpr const char* kToggleText =
    QT_TRANSLATE_NOOP("main",
                      "Start or stop a recording, as the hotkey does: a quick memo, saved without "
                      "asking for a name.");
constexpr const char* kShowText =
    QT_TRANSLATE_NOOP("main", "Bring the window back from wherever it is, the tray included.");
constexpr const char* kMinimizedText = QT_TRANSLATE_NOOP(
    "main", "Start in the tray (minimized in the taskbar where there is no tray).");
constexpr const char* kMemosText =
    QT_TRANSLATE_NOOP("main", "Show the list of all memos (Ctrl+L in the window).");

QString Tr(const char* text) {
  return QCoreApplication::translate("main", text);
}

// The program's own options, described in the language loaded (English before any is).
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, Tr(kHelpText)};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, Tr(kVersionText)};
  QCommandLineOption toggle{QStringLiteral("toggle-recording"), Tr(kToggleText)};
  QCommandLineOption show{QStringLiteral("show"), Tr(kShowText)};
  QCommandLineOption minimized{QStringLiteral("minimized"), Tr(kMinimizedText)};
  QCommandLineOption memos{QStringLiteral("memos"), Tr(kMemosText)};
};

void AddOptions(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(Tr(kDescription));
  // Qt's own options, such as -platform or the session manager's -session, are single-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({options.help, options.version, options.toggle, options.show, options.minimized,
                     options.memos});
  // Taken by QApplication itself; not shown in the help.
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "session", "style",
        "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle"}) {
    QCommandLineOption qt_option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt_option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt_option);
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption qt_option(QString::fromLatin1(name));
    qt_option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt_option);
  }
}

// Reads the command line before any display or sound server is asked for, so that --help and
// --version work without them.
CommandLine ParseCommandLine(const QStringList& arguments, int argc, char** argv) {
  QCommandLineParser parser;
  const Options options;
  AddOptions(parser, options);
  const QCommandLineOption& help = options.help;
  const QCommandLineOption& version = options.version;

  CommandLine line;
  if (!parser.parse(arguments)) {
    std::cerr << "parlotine: " << parser.errorText().toStdString() << " Try 'parlotine --help'.\n";
    line.end_status = kUsageStatus;
    return line;
  }
  if (parser.isSet(help)) {
    // The help is made from the application's arguments, which a bare core application gives.
    QCoreApplication core(argc, argv);
    // In the user's language: the options are described again once the translations are in.
    LoadTranslations(core);
    QCommandLineParser translated;
    const Options described;
    AddOptions(translated, described);
    // Named as the user runs it, not by the path it was started by.
    QString text = translated.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 Tr(QT_TRANSLATE_NOOP("main", "Usage: parlotine [options]")));
    std::cout << text.toStdString();
    line.end_status = 0;
    return line;
  }
  if (parser.isSet(version)) {
    std::cout << "parlotine " << PARLOTINE_VERSION << '\n';
    line.end_status = 0;
    return line;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::cerr << "parlotine: Unexpected argument '"
              << parser.positionalArguments().first().toStdString()
              << "'. Try 'parlotine --help'.\n";
    line.end_status = kUsageStatus;
    return line;
  }
  line.options = {parser.isSet(options.show), parser.isSet(options.toggle),
                  parser.isSet(options.minimized), parser.isSet(options.memos)};
  return line;
}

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
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = ParseCommandLine(arguments, argc, argv);
  if (line.end_status) return *line.end_status;
  if (const std::optional<std::string> problem = DisplayProblem()) {
    std::cerr << "parlotine: " << *problem << '\n';
    return kNoDisplayStatus;
  }
  // A later launch hands its commands to the Parlotine that runs and ends, without the cost of a
  // QApplication; the bus calls need only a core one, which ends before the QApplication starts.
  std::optional<std::string> refused;
  {
    QCoreApplication core(argc, argv);
    LoadTranslations(core);
    try {
      DBusRunningProgram running;
      if (HandOverToRunning(running, line.options)) return 0;
    } catch (const Failure& failure) {
      refused = failure.what();
    }
  }
  QApplication app(argc, argv);
  LoadTranslations(app);
  // Before the data directory is taken: of two launches at once, the one that takes the name
  // runs, the other hands over its command and ends.
  if (refused) return HandOverFailed(*refused);
  DBusApplicationService service;
  try {
    if (!TakeNameOrHandOver(service, line.options)) return 0;
  } catch (const Failure& failure) {
    return HandOverFailed(failure.what());
  }
  return Run(line.options, service);
}
