#pragma once
// The main window: one slot's number, description and date, and the buttons that drive it.

#include <QFont>
#include <QKeyCombination>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "app/FolderOpener.h"
#include "app/KeySource.h"
#include "app/MainView.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "audio/MediaDevice.h"
#include "platform/GioTrash.h"

class QEvent;
class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QMimeData;
class QToolButton;

namespace parlotine {

class DescriptionPanel;
class MemoPrompt;
class EditDescriptionDialog;
class SearchDialog;
class SetupDialog;
class QtTray;
class Hotkey;

class MainWindow : public QWidget, public MainView, public DescriptionPrompt {
  Q_OBJECT

 public:
  // A key of the main window: it runs its command only while its button is enabled.
  struct KeyBinding {
    QKeyCombination key;
    const char* button;  // the button's object name; none: the key always works
    void (MainWindow::*command)();
    bool repeats;  // held down, the key goes on running the command
  };
  // Every key of the main window, in the order they are tried: the first row of a key whose
  // button is enabled runs.
  static const std::vector<KeyBinding>& KeyBindings();

  // What the window is made from; the window owns the device.
  struct Parts {
    std::unique_ptr<MediaDevice> device;
    MessageBoxes& boxes;
    const Clock& clock;
    std::string settings_path;
    // The hotkey's key source; the desktop's when none is given.
    std::unique_ptr<KeySource> keys = nullptr;
    // Where "Open memo folder" goes; the desktop's file manager when none is given.
    std::unique_ptr<FolderOpener> folder_opener = nullptr;
    // Starts in the tray (--minimized): see ShowAtStart.
    bool minimized = false;
  };

  // Builds the layout, opens the device with no file (an DeviceError escapes: the program
  // cannot run without it), then runs StartUp, whose failure is shown and survived.
  explicit MainWindow(Parts parts);
  ~MainWindow() override;

  Program& program() { return program_; }
  // Shows the window as start-up leaves it: normal, or when started minimized, in the tray with
  // the window not shown, or minimized in the taskbar where there is no tray.
  void ShowAtStart();
  // Why the hotkey cannot be watched on this desktop; empty when it can.
  std::string KeyProblem();

  // Handlers, each run inside the error box's guard.
  void Play();             // play
  void Pause();            // pause
  void Stop();             // stop
  void Record();           // record
  void Exit();             // exit
  void Erase();            // erase
  void NextSlot();         // next
  void PreviousSlot();     // prev
  void Search();           // find
  void ChooseHotkey();     // setup
  void EditDescription();  // edit the description
  void HandOver();         // drag the description panel out: the memo as a file
  // What a drag of the description panel offers: the shown memo's file, copied under a name made
  // of its description and date; null when the panel shows no memo. Raises IoError.
  std::unique_ptr<QMimeData> HandOverData();
  void OnDeviceNotice(NotifyResult result);
  void Activate();
  void OnHotkeyPress();
  // Commands from outside the window (another launch, the desktop's launcher).
  // Starts or stops a recording exactly as the hotkey does, whether or not one is set.
  void ToggleRecording();
  // Brings the window back from the tray, the taskbar or behind other windows, and activates it.
  void ShowFromAnywhere();
  // The desktop session ends (logout, shutdown): a recording under way is stored as the close box
  // stores it, and the program ends with status 0, whatever dialog is open.
  void EndSession();

  // DescriptionPrompt: the stop command's prompt, made at its first showing.
  Result Ask() override;

  // MainView
  void SetDescriptionPanel(const std::string& text) override;
  void SetDatePanel(const std::string& text) override;
  void SetSlotLabel(const std::string& text) override;
  std::string SlotLabel() const override;
  void SetNextEnabled(bool enabled) override;
  void SetPrevEnabled(bool enabled) override;
  void SetTransport(const TransportRow& row) override;
  void RepaintNow() override;
  void CloseWindow() override;
  void SetRecordingLook(bool recording) override;
  void SetDateTip(const std::string& text) override;
  void SetInputLevel(std::optional<double> level) override;
  void SetProgressTicking(bool on) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLayout();
  // The tooltips of the buttons and the slot number, each with its keys.
  void GiveTips();
  void OnProgressTick();
  // Points the key source at the hotkey set now; made at the first hotkey set.
  void WatchHotkey();
  // The hotkey's toggle, for its key and for commands from outside.
  Hotkey& Toggler();
  // Says once per run, when a hotkey is set, that this desktop cannot show its presses.
  void TellKeyProblem();
  KeySource& Keys();
  // caption is what the button shows, spoken what a screen reader says of it.
  QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption,
                          const QString& spoken, QRect place);
  // Tells a screen reader of a change of state that the window shows only by its buttons.
  void Announce(const QString& text);
  template <class Handler>
  void Guard(Handler&& handler);

  std::unique_ptr<MediaDevice> device_;
  GioTrash trash_;
  Program program_;

  QFrame* button_bar_ = nullptr;
  QToolButton* play_button_ = nullptr;
  QToolButton* pause_button_ = nullptr;
  QToolButton* stop_button_ = nullptr;
  QToolButton* record_button_ = nullptr;
  QToolButton* exit_button_ = nullptr;
  QToolButton* erase_button_ = nullptr;
  QFrame* left_separator_ = nullptr;
  QToolButton* next_button_ = nullptr;
  QLabel* slot_label_ = nullptr;
  QToolButton* prev_button_ = nullptr;
  QFrame* right_separator_ = nullptr;
  QToolButton* setup_button_ = nullptr;
  QFrame* info_bar_ = nullptr;
  DescriptionPanel* description_panel_ = nullptr;
  QToolButton* find_button_ = nullptr;
  QLabel* date_panel_ = nullptr;
  QLabel* status_label_ = nullptr;
  QFont date_font_;  // before a long figure narrowed it
  // Runs only while a recording or a playback moves: idle, nothing wakes the program.
  QTimer* progress_timer_ = nullptr;

  // The notification-area icon over this window, and the hotkey with its key source. Declared
  // in this order so that the hotkey goes before what it uses.
  std::unique_ptr<FolderOpener> folder_opener_;
  std::unique_ptr<QtTray> tray_;
  std::unique_ptr<KeySource> keys_;
  std::unique_ptr<Hotkey> hotkey_;  // made at the first press or toggle
  bool keys_hooked_ = false;        // the key source tells its presses
  bool key_problem_told_ = false;

  // The dialogs, each made at its first showing: start-up shows only this window. Declared
  // after the program they use, so that they go first.
  std::unique_ptr<MemoPrompt> prompt_;
  std::unique_ptr<EditDescriptionDialog> edit_dialog_;
  std::unique_ptr<SearchDialog> search_dialog_;
  std::unique_ptr<SetupDialog> setup_dialog_;

  bool activated_ = false;
  bool start_minimized_ = false;
  // Started minimized with no tray: minimized once the window is on the screen.
  bool minimize_when_painted_ = false;
};

}  // namespace parlotine
