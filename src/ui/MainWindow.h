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
#include "app/Commands.h"
#include "app/MainView.h"
#include "app/MediaDevice.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "app/ProgramEvents.h"
#include "platform/GioTrash.h"

class QEvent;
class QCloseEvent;
class QContextMenuEvent;
class QMenu;
class QFrame;
class QKeyEvent;
class QLabel;
class QMimeData;
class QTimer;
class QToolButton;

namespace parlotine {

class Actions;
class Announcer;
class AskedTexts;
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
  void FirstSlot();        // Home
  void LastSlot();         // End
  // Ctrl+C: the shown memo on the clipboard as a file, as a drag of the description hands it.
  void CopyMemo();
  // Whether a command can run now, by the commands' table from what the program has told this
  // window and its state: the buttons, keys and menus all follow it.
  bool Allows(Command command) const;
  // One action per command; their enabled state follows the table.
  Actions& actions() { return *actions_; }
  // Triggers the command's action, its enabled state as things stand now: as its key does.
  void Trigger(Command command);
  // The window's context menu (right click, the Menu key, Shift+F10), made at its first showing.
  QMenu* ContextMenu();
  // The memo list; none before its first showing.
  MemoListWindow* memo_list() const { return memo_list_.get(); }
  // What a drag of the description panel offers: the shown memo's file, copied under a name made
  // of its description and date; null when the panel shows no memo. Raises IoError.
  std::unique_ptr<QMimeData> HandOverData();
  void OnDeviceNotice(NotifyResult result, const std::optional<std::string>& failure);
  void Activate();

  // DescriptionPrompt: the stop command's prompt, made at its first showing.
  Result Ask() override;
  void EndWithWhatIsTyped() override;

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

  // ProgramObserver: an event may change what the commands allow.
  void Happened(const ProgramEvent& event) override;

 signals:
  // The setup dialog has closed, however: the hotkey may have changed.
  void SetupClosed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildLayout();
  // The actions wired to their commands, and each button to its action: a click triggers it,
  // its enabled state follows it, its tip is the action's.
  void MakeActions();
  // What the table decides from: what the program told the window, and its state.
  CommandFacts Facts() const;
  // The actions' enabled state from the table, as things stand now.
  void RefreshActions();
  // The keys again, with the hotkey's key left out; and the tips that name them.
  void RebindKeys();
  // Runs the key's command as the table says; false for a key that is none of the window's.
  bool RunKey(QKeyEvent* event);
  void ShowContextMenu(QPoint at);
  void OnProgressTick();
  // Runs the tick while it is wanted and the window can be seen.
  void FollowProgressTick();
  // caption is what the button shows, spoken what a screen reader says of it (translated when
  // one asks).
  QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption,
                          const char* spoken, QRect place);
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
  // Owned here, not only by Qt's parent: it follows the program, and goes before it, also when
  // the constructor fails.
  std::unique_ptr<Announcer> announcer_;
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
  // What the program last gave the buttons: the transport's row (all enabled, as the window is
  // made), and whether next and prev can step.
  TransportRow row_{true, true, true, true, true, true};
  bool next_ = true;
  bool prev_ = true;
  Actions* actions_ = nullptr;
  // The buttons' and the slot number's tips and spoken names, made when asked for.
  AskedTexts* asked_ = nullptr;
  QMenu* context_menu_ = nullptr;
  // The hotkey the keys were last bound without.
  FunctionKey bound_hotkey_ = FunctionKey::kNone;
  bool progress_wanted_ = false;
  bool hidden_ = false;   // hidden since it was last shown
  bool resumed_ = false;  // the tick stopped because the window could not be seen
};

}  // namespace parlotine
