// The launcher, parlotine: the command line and the hand-over to the Parlotine that runs (one per
// login), with Qt Core and Qt D-Bus alone; only when this launch is to be the Parlotine does it go
// on as the window program (src/window_main.cpp), which loads the windows and the sound server.

#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/ApplicationService.h"
#include "app/Launch.h"
#include "platform/DBusRunningProgram.h"
#include "platform/DisplayProbe.h"
#include "platform/Translations.h"
#include "store/Failure.h"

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

// Goes on as the window program: this launch is to be the Parlotine, unless another launch at
// the same time takes the name first. The process, its environment (the launch's startup id
// among it) and its other arguments stay as they are.
int ExecWindow(int argc, char** argv, const LaunchOptions& options,
               const std::optional<std::string>& refused) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::cerr << "parlotine: cannot find its own program file (/proc/self/exe: " << error.message()
              << ")\n";
    return 1;
  }
  // Installed, it is in the library folder; in the build, beside the launcher.
  std::filesystem::path window = self.parent_path() / PARLOTINE_WINDOW_DIR / "parlotine-window";
  if (!std::filesystem::exists(window, error)) window = self.parent_path() / "parlotine-window";
  const std::string word = LaunchWord(options);
  const std::string refusal = refused.value_or(std::string());
  std::vector<char*> window_argv{const_cast<char*>(self.c_str()), const_cast<char*>(kWindowMarker),
                                 const_cast<char*>(word.c_str()),
                                 const_cast<char*>(refusal.c_str())};
  for (int i = 1; i < argc; ++i)
    window_argv.push_back(argv[i]);
  window_argv.push_back(nullptr);
  execv(window.c_str(), window_argv.data());
  std::cerr << "parlotine: cannot start the windows (" << window.string() << ": "
            << std::strerror(errno) << ")\n";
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
  // A later launch hands its commands to the Parlotine that runs and ends, without the cost of
  // loading the windows; the bus calls need only a core application.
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
  return ExecWindow(argc, argv, line.options, refused);
}
