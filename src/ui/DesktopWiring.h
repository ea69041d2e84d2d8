#pragma once
// The main window's place on the desktop: the tray icon and its menu, the hotkey with its key
// source and the box that tells when the desktop cannot see it, the session's end, the commands
// of later launches, and the start in the tray. The window itself only draws and forwards input.

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "app/ApplicationService.h"
#include "app/FolderOpener.h"
#include "app/KeySource.h"

class QEvent;

namespace parlotine {

class Hotkey;
class MainWindow;
class QtTray;
class SessionEnd;

class DesktopWiring : public QObject {
  Q_OBJECT

 public:
  // The desktop's edges the wiring uses; each has the desktop's own when none is given.
  struct Edges {
    // The hotkey's key source; made only once a hotkey is set.
    std::unique_ptr<KeySource> keys = nullptr;
    // Where "Open memo folder" goes: the desktop's file manager.
    std::unique_ptr<FolderOpener> folder_opener = nullptr;
    // Starts in the tray (--minimized): see ShowAtStart.
    bool minimized = false;
    // The program ends with the desktop session (SIGTERM, SIGHUP, SIGINT, the session manager).
    bool ends_with_session = false;
  };

  // Puts the tray over the window and starts watching the hotkey; the window must outlive this.
  DesktopWiring(MainWindow& window, Edges edges);
  ~DesktopWiring() override;
  DesktopWiring(const DesktopWiring&) = delete;
  DesktopWiring& operator=(const DesktopWiring&) = delete;

  // Shows the window as start-up leaves it: normal, or when started minimized, in the tray with
  // the window not shown, or minimized in the taskbar where there is no tray.
  void ShowAtStart();
  // From now on the commands of later launches reach the window.
  void Serve(ApplicationService& service);
  // Starts or stops a recording exactly as the hotkey does, whether or not one is set.
  void ToggleRecording();
  // Brings the window back from the tray, the taskbar or behind other windows, and activates it.
  void ShowFromAnywhere();
  // The desktop session ends (logout, shutdown): a recording under way is stored as the close box
  // stores it, and the program ends with status 0, whatever dialog is open.
  void EndSession();
  // A press of the hotkey, as the key source tells it.
  void OnHotkeyPress();
  // Why the hotkey cannot be watched on this desktop; none when it can.
  std::optional<std::string> KeyProblem();

  QtTray& tray() { return *tray_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Points the key source at the hotkey set now; made at the first hotkey set.
  void WatchHotkey();
  // The hotkey's toggle, for its key and for commands from outside.
  Hotkey& Toggler();
  // Says once per run, when a hotkey is set, that this desktop cannot show its presses.
  void TellKeyProblem();
  KeySource& Keys();
  template <class Handler>
  void Guard(Handler&& handler);

  MainWindow& window_;
  std::unique_ptr<FolderOpener> folder_opener_;
  std::unique_ptr<QtTray> tray_;
  // Declared in this order so that the hotkey goes before what it uses.
  std::unique_ptr<KeySource> keys_;
  std::unique_ptr<Hotkey> hotkey_;  // made at the first press or toggle
  bool keys_hooked_ = false;        // the key source tells its presses
  bool key_problem_told_ = false;
  std::unique_ptr<SessionEnd> session_end_;
  bool start_minimized_ = false;
  // Started minimized with no tray: minimized once the window is on the screen.
  bool minimize_when_painted_ = false;
};

}  // namespace parlotine
