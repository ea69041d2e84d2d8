#pragma once
// The main window, Form1: one slot's number, description and date, and the buttons that drive it.

#include <QWidget>
#include <memory>
#include <string>

#include "app/Clock.h"
#include "app/MainFace.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "audio/MediaDevice.h"
#include "tray/KeyState.h"
#include "tray/RecordingLook.h"

class QEvent;
class QCloseEvent;
class QFrame;
class QLabel;
class QToolButton;
class QTimer;

namespace parlotine {

class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TTrayIcon;
class QtAppPlatform;
class QtNotifyShell;
class HotkeyPoller;

class TForm1 : public QWidget, public MainFace {
  Q_OBJECT

 public:
  // What the window is made from; the window owns the device.
  struct Parts {
    std::unique_ptr<MediaDevice> device;
    MessageBoxes& boxes;
    const Clock& clock;
    std::string settingsPath;
    // The hotkey's key state; the X server's when none is given.
    std::unique_ptr<KeyState> keys = nullptr;
  };

  // Builds the layout, opens the device with no file (an EMCIDeviceError escapes: the program
  // cannot run without it), then runs FormCreate, whose failure is shown and survived.
  explicit TForm1(Parts parts);
  ~TForm1() override;

  Program& program() { return program_; }
  MediaDevice& device() { return *device_; }
  // The dialogs are made after this window; the first becomes the stop command's prompt.
  void SetDialogs(TForm2* form2, TForm4* form4, TForm5* form5, TForm6* form6);
  bool ExitConfirmed() const { return exitConfirmed_; }
  // Why the hotkey cannot be watched on this desktop; empty when it can.
  std::string KeyStateProblem() const;
  TTrayIcon& trayIcon() { return *TrayIcon1; }

  // Handlers, each run inside the error box's guard.
  void BitBtn2Click();       // play
  void BitBtn3Click();       // pause
  void BitBtn4Click();       // stop
  void BitBtn5Click();       // record
  void BitBtn6Click();       // exit
  void BitBtn1Click();       // erase
  void BitBtn7Click();       // next
  void BitBtn8Click();       // prev
  void SpeedButton1Click();  // find
  void SpeedButton2Click();  // setup
  void Panel4DblClick();     // edit the description
  void MediaPlayer1Notify(NotifyResult result);
  void FormActivate();
  void Timer1Timer();
  void TrayIcon1Click();

  // MainFace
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
  QToolButton* FlatButton(QWidget* parent, const char* name, const char* caption, QRect place);
  template <class Handler>
  void Guard(Handler&& handler);

  std::unique_ptr<MediaDevice> device_;
  Program program_;

  QFrame* CoolBar1 = nullptr;
  QToolButton* BitBtn2 = nullptr;
  QToolButton* BitBtn3 = nullptr;
  QToolButton* bitBtn4 = nullptr;
  QToolButton* bitBtn5 = nullptr;
  QToolButton* bitBtn6 = nullptr;
  QToolButton* bitBtn1 = nullptr;
  QFrame* splitter1 = nullptr;
  QToolButton* bitBtn7 = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* bitBtn8 = nullptr;
  QFrame* Splitter2 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Panel4 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* Panel3 = nullptr;

  // The notification-area icon over the application's window, and the hotkey poller with its
  // tick. Declared in this order so that the poller and the icon go before what they use.
  std::unique_ptr<QtAppPlatform> platform_;
  std::unique_ptr<QtNotifyShell> shell_;
  std::unique_ptr<TTrayIcon> TrayIcon1;
  TrayLooks looks_;
  std::unique_ptr<KeyState> keys_;
  std::unique_ptr<HotkeyPoller> poller_;
  QTimer* Timer1 = nullptr;

  TForm2* Form2 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;

  bool activated_ = false;
  bool exitConfirmed_ = false;
};

}  // namespace parlotine
