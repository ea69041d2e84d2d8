#include "ui/DesktopWiring.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Hotkey.h"
#include "app/Navigation.h"
#include "app/Transport.h"
#include "platform/DesktopKeySource.h"
#include "platform/QtFolderOpener.h"
#include "platform/QtTray.h"
#include "platform/SessionEnd.h"
#include "ui/Actions.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"

namespace parlotine {

DesktopWiring::DesktopWiring(MainWindow& window, Edges edges)
    : window_(window),
      folder_opener_(edges.folder_opener ? std::move(edges.folder_opener)
                                         : std::make_unique<QtFolderOpener>()),
      keys_(std::move(edges.keys)),
      start_minimized_(edges.minimized) {
  Program& program = window_.program();
  TellLateFolderFailures(*folder_opener_, program.boxes);
  // The menu's entries run the commands themselves, as the buttons' handlers do.
  tray_ = std::make_unique<QtTray>(
      window_, program.boxes, MainIcon(), RecordingIcon(),
      Tray::Commands{[&program] { Record(program); }, [&program] { Stop(program); },
                     [this, &program] { OpenMemoFolder(program.state.data_dir, *folder_opener_); },
                     [&program] { Exit(program); }, [this] { window_.ShowMemoList(); },
                     [&program] { UndoErase(program); },
                     [&program] { return UndoAllowed(program); }});
  // The icon's look and menu follow the program, whatever changed it.
  program.events.Watch(tray_->tray());
  // The window's own actions for what the desktop does.
  connect(window_.actions().Of(Command::kOpenFolder), &QAction::triggered, this, [this] {
    Guard([this] { OpenMemoFolder(window_.program().state.data_dir, *folder_opener_); });
  });
  connect(window_.actions().Of(Command::kShow), &QAction::triggered, this,
          [this] { ShowFromAnywhere(); });
  window_.SetKeyProblem([this] { return KeyProblem(); });
  connect(&window_, &MainWindow::SetupClosed, this, [this] { Guard([this] { WatchHotkey(); }); });
  window_.installEventFilter(this);
  if (edges.ends_with_session)
    session_end_ = std::make_unique<SessionEnd>([this] { EndSession(); });
  WatchHotkey();
  // Once the window is up: a key source that knows at once that it cannot watch says so now.
  if (keys_hooked_)
    QMetaObject::invokeMethod(
        this, [this] { TellKeyProblem(); }, Qt::QueuedConnection);
}

DesktopWiring::~DesktopWiring() {
  window_.removeEventFilter(this);
  window_.SetKeyProblem({});
  window_.program().events.Unwatch(tray_->tray());
}

template <class Handler>
void DesktopWiring::Guard(Handler&& handler) {
  Guarded(window_.program().boxes, std::forward<Handler>(handler));
}

KeySource& DesktopWiring::Keys() {
  if (!keys_) keys_ = MakeDesktopKeySource();
  return *keys_;
}

Hotkey& DesktopWiring::Toggler() {
  if (!hotkey_) {
    // The commands themselves run, so that their failures reach the caller's guard.
    Program& program = window_.program();
    hotkey_ = std::make_unique<Hotkey>(Hotkey::Uses{program.state, [&program] { Record(program); },
                                                    [&program] { Stop(program); }});
  }
  return *hotkey_;
}

void DesktopWiring::WatchHotkey() {
  const ProgramState& state = window_.program().state;
  // No key source without a hotkey: nothing is opened, nothing wakes the program.
  if (state.hotkey == FunctionKey::kNone && !keys_hooked_) return;
  if (!keys_hooked_) {
    // The key source tells each press as it comes.
    keys_hooked_ = true;
    Keys().OnPress([this] { OnHotkeyPress(); });
    Keys().OnProblem([this] { TellKeyProblem(); });
  }
  Keys().Watch(state.hotkey);
}

void DesktopWiring::TellKeyProblem() {
  const ProgramState& state = window_.program().state;
  if (key_problem_told_ || state.hotkey == FunctionKey::kNone) return;
  const std::optional<std::string> problem = KeyProblem();
  if (!problem) return;
  key_problem_told_ = true;
  Guard(
      [&] { window_.program().boxes.Information(HotkeyProblemText(state.hotkey_name, *problem)); });
}

std::optional<std::string> DesktopWiring::KeyProblem() {
  return Keys().WhyUnavailable();
}

void DesktopWiring::OnHotkeyPress() {
  Guard([this] { Toggler().Press(); });
}

void DesktopWiring::ToggleRecording() {
  Guard([this] { Toggler().Toggle(); });
}

void DesktopWiring::ShowFromAnywhere() {
  // The tray's own way back: the window comes back shown and active, and the icon goes.
  Guard([this] { tray_->tray().Restored(); });
}

void DesktopWiring::Serve(ApplicationService& service) {
  service.Serve([this](LaunchCommand command) {
    switch (command) {
      case LaunchCommand::kShow:
        ShowFromAnywhere();
        break;
      case LaunchCommand::kToggleRecording:
        ToggleRecording();
        break;
      case LaunchCommand::kShowMemos:
        window_.ShowMemoList();
        break;
    }
  });
}

void DesktopWiring::ShowAtStart() {
  // In the tray the window waits, not shown, until a click on the icon shows it.
  if (start_minimized_ && tray_->StartInTray()) return;
  // Window managers map a new window normal whatever its first state says (openbox does): it
  // is shown, then minimized once it is on the screen, as the user would.
  minimize_when_painted_ = start_minimized_;
  window_.show();
}

void DesktopWiring::EndSession() {
  Guard([this] { StoreRecordingOnClose(window_.program()); });
  // Every event loop returns, the modal ones first, so a command waiting in a dialog finishes.
  QCoreApplication::exit(0);
}

bool DesktopWiring::eventFilter(QObject* watched, QEvent* event) {
  // Painted means mapped: the window manager now takes a minimize.
  if (watched == &window_ && event->type() == QEvent::Paint && minimize_when_painted_) {
    minimize_when_painted_ = false;
    QMetaObject::invokeMethod(
        this, [this] { window_.setWindowState(window_.windowState() | Qt::WindowMinimized); },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace parlotine
