#pragma once
// The main window: one slot's number, description and date, and the buttons that drive it.

#include <QWidget>
#include <memory>
#include <string>

#include "app/Clock.h"
#include "app/KeySource.h"
#include "app/MainView.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "audio/MediaDevice.h"
#include "platform/QtTrash.h"

class QEvent;
class QCloseEvent;
class QFrame;
class QLabel;
class QToolButton;
class QTimer;

namespace parlotine {

class MemoPrompt;
class EditDescriptionDialog;
class SearchDialog;
class SetupDialog;
class QtTray;
class HotkeyPoller;

class MainWindow : public QWidget, public MainView, public DescriptionPrompt {
  Q_OBJECT

 public:
  // What the window is made from; the window owns the device.
  struct Parts {
    std::unique_ptr<MediaDevice> device;
    MessageBoxes& boxes;
    const Clock& clock;
    std::string settings_path;
    // The hotkey's key source; the X server's when none is given.
    std::unique_ptr<KeySource> keys = nullptr;
  };

  // Builds the layout, opens the device with no file (an DeviceError escapes: the program
  // cannot run without it), then runs StartUp, whose failure is shown and survived.
  explicit MainWindow(Parts parts);
  ~MainWindow() override;

  Program& program() { return program_; }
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
  void OnDeviceNotice(NotifyResult result);
  void Activate();
  void OnHotkeyTick();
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

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  // The poller ticks only while a hotkey is set, so that without one nothing wakes the program.
  void WatchHotkey();
  KeySource& Keys();
  // caption is what the button shows, spoken what a screen reader says of it.
  QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption,
                          const QString& spoken, QRect place);
  // Tells a screen reader of a change of state that the window shows only by its buttons.
  void Announce(const QString& text);
  template <class Handler>
  void Guard(Handler&& handler);

  std::unique_ptr<MediaDevice> device_;
  QtTrash trash_;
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
  QLabel* description_panel_ = nullptr;
  QToolButton* find_button_ = nullptr;
  QLabel* date_panel_ = nullptr;
  QLabel* status_label_ = nullptr;

  // The notification-area icon over this window, and the hotkey poller with its tick. Declared
  // in this order so that the poller goes before what it uses.
  std::unique_ptr<QtTray> tray_;
  std::unique_ptr<KeySource> keys_;
  std::unique_ptr<HotkeyPoller> poller_;
  QTimer* hotkey_timer_ = nullptr;

  // The dialogs, each made at its first showing: start-up shows only this window. Declared
  // after the program they use, so that they go first.
  std::unique_ptr<MemoPrompt> prompt_;
  std::unique_ptr<EditDescriptionDialog> edit_dialog_;
  std::unique_ptr<SearchDialog> search_dialog_;
  std::unique_ptr<SetupDialog> setup_dialog_;

  bool activated_ = false;
};

}  // namespace parlotine
