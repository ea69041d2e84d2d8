#pragma once
// The main window: one slot's number, description and date, and the buttons that drive it. It
// draws what the program gives it and forwards the user's input to the program's commands; the
// desktop's part (tray, hotkey, session) is DesktopWiring's.

#include <QFont>
#include <QKeyCombination>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "app/MainView.h"
#include "app/MediaDevice.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "app/ProgramEvents.h"
#include "platform/GioTrash.h"

class QEvent;
class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QMimeData;
class QTimer;
class QToolButton;

namespace parlotine {

class DescriptionPanel;
class MemoListWindow;
class MemoPrompt;
class EditDescriptionDialog;
class SearchDialog;
class SetupDialog;

class MainWindow : public QWidget,
                   public MainView,
                   public DescriptionPrompt,
                   public ProgramObserver {
  Q_OBJECT

 public:
  // A key of the main window: it runs its command only while its button is enabled.
  struct KeyBinding {
    QKeyCombination key;
    QToolButton* MainWindow::*button;  // none: the key always works
    void (MainWindow::*command)();
    bool repeats;  // held down, the key goes on running the command
  };
  // Every key of the main window, in the order they are tried: the first row of a key whose
  // button is enabled runs.
  static const std::vector<KeyBinding>& KeyBindings();

  // What the window's program is made from; the window owns the device.
  struct Needs {
    std::unique_ptr<MediaDevice> device;
    MessageBoxes& boxes;
    const Clock& clock;
    std::string settings_path;
    // Runs once the device is open, before start-up reads or writes any file: where the program
    // takes its data directory. What it raises escapes too.
    std::function<void()> before_start_up = {};
  };

  // Builds the layout, opens the device with no file (a DeviceError escapes: the program cannot
  // run without it), then runs StartUp, whose failure is shown and survived.
  explicit MainWindow(Needs needs);
  ~MainWindow() override;

  Program& program() { return program_; }
  // Where the setup dialog asks why the hotkey cannot be watched on this desktop (none when it
  // can); without one it never tells.
  void SetKeyProblem(std::function<std::optional<std::string>()> key_problem);

  // Handlers, each run inside the error box's guard.
  void Play();             // play
  void Pause();            // pause
  void Stop();             // stop
  void Record();           // record
  void Exit();             // exit
  void Erase();            // erase
  void UndoErase();        // Ctrl+Z: the last erase taken back
  void NextSlot();         // next
  void PreviousSlot();     // prev
  void Search();           // find
  void ChooseHotkey();     // setup
  void EditDescription();  // edit the description
  void HandOver();         // drag the description panel out: the memo as a file
  void ShowMemoList();     // all memos at a glance, in a window of their own
  // Whether a command can run now, as its button allows: the memo list's commands are enabled
  // exactly as this window's buttons are. A command without a button always can.
  bool Allows(void (MainWindow::*command)()) const;
  // The memo list; none before its first showing.
  MemoListWindow* memo_list() const { return memo_list_.get(); }
  // What a drag of the description panel offers: the shown memo's file, copied under a name made
  // of its description and date; null when the panel shows no memo. Raises IoError.
  std::unique_ptr<QMimeData> HandOverData();
  void OnDeviceNotice(NotifyResult result, const std::optional<std::string>& failure);
  void Activate();

  // DescriptionPrompt: the stop command's prompt, made at its first showing.
  Result Ask() override;

  // MainView
  void SetDescriptionPanel(const std::string& text) override;
  void SetDatePanel(const std::string& text) override;
  void SetSlotLabel(const std::string& text) override;
  void SetNextEnabled(bool enabled) override;
  void SetPrevEnabled(bool enabled) override;
  void SetTransport(const TransportRow& row) override;
  void RepaintNow() override;
  void CloseWindow() override;
  void SetDateTip(const std::string& text) override;
  void SetInputLevel(std::optional<double> level) override;
  void SetProgressTicking(bool on) override;

  // ProgramObserver: what a screen reader is told.
  void Happened(const ProgramEvent& event) override;

 signals:
  // The setup dialog has closed, however: the hotkey may have changed.
  void SetupClosed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What a button does, as its tooltip says it.
  struct ButtonTip {
    QToolButton* MainWindow::*button;
    const char* tip;
  };
  static const std::vector<ButtonTip>& ButtonTips();

  void BuildLayout();
  // The tooltips of the buttons and the slot number, each with its keys.
  void GiveTips();
  void OnProgressTick();
  // Runs the tick while it is wanted and the window can be seen.
  void FollowProgressTick();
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
  std::function<std::optional<std::string>()> key_problem_;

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

  // The dialogs, each made at its first showing: start-up shows only this window. Declared
  // after the program they use, so that they go first.
  std::unique_ptr<MemoPrompt> prompt_;
  std::unique_ptr<EditDescriptionDialog> edit_dialog_;
  std::unique_ptr<SearchDialog> search_dialog_;
  std::unique_ptr<SetupDialog> setup_dialog_;
  std::unique_ptr<MemoListWindow> memo_list_;

  bool activated_ = false;
  bool progress_wanted_ = false;
  bool hidden_ = false;   // hidden since it was last shown
  bool resumed_ = false;  // the tick stopped because the window could not be seen
};

}  // namespace parlotine
