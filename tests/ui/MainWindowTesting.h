#pragma once
// The main window made over a device that does nothing, a fixed clock and message boxes answered
// in advance, with a data directory of its own; ways to find its controls, and to answer the
// dialog that comes up next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "support/FakeMessageBoxes.h"
#include "support/FixedClock.h"
#include "support/ScratchDir.h"
#include "ui/DesktopWiring.h"
#include "ui/MainWindow.h"

namespace parlotine::testing {

// Runs open, answering the first modal dialog or box that shows with answer (which must close
// it); returns the modal's object name, empty when none showed. A watchdog closes what the
// answer leaves open.
inline std::string AnswerNextModal(const std::function<void()>& open,
                                   const std::function<void(QWidget&)>& answer = {}) {
  std::string seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !seen.empty()) return;
    seen = modal->objectName().toStdString();
    if (answer) {
      answer(*modal);
    } else {
      modal->close();
    }
  });
  poll.start(5);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  watchdog.start(5000);
  open();
  return seen;
}

// A device that does nothing and always works; it keeps what the window asked of it.
class QuietDevice : public MediaDevice {
 public:
  struct Seen {
    int opens = 0;
    std::string firstOpenedName = "(never)";
    NotifyHandler onNotify;
    // What the running figures read: set by a test.
    std::chrono::milliseconds position{0};
    double level = 0.0;
    bool paused = false;
    int pauses = 0;
    int stops = 0;
  };
  explicit QuietDevice(Seen& seen, bool failOpen = false) : seen_(seen), failOpen_(failOpen) {}

  void Open() override {
    if (seen_.opens++ == 0) seen_.firstOpenedName = fileName_;
    if (failOpen_) throw DeviceError("No wave-audio device is available");
  }
  void Close() override {}
  void StartRecording() override {}
  std::optional<std::string> Stop() override {
    ++seen_.stops;
    return std::nullopt;
  }
  void Save() override {}
  void Play() override {}
  void Pause() override { ++seen_.pauses; }
  void Rewind() override {}
  std::chrono::milliseconds Position() const override { return seen_.position; }
  double InputLevel() const override { return seen_.level; }
  bool IsPaused() const override { return seen_.paused; }
  void SetFileName(const std::string& name) override { fileName_ = name; }
  std::string FileName() const override { return fileName_; }
  void SetWait(bool) override {}
  void SetNotify(bool) override {}
  void SetOnNotify(NotifyHandler handler) override { seen_.onNotify = std::move(handler); }

 private:
  Seen& seen_;
  bool failOpen_;
  std::string fileName_;
};

// The main window and its desktop wiring, held as the program holds them: the wiring goes first.
class WindowUnderTest {
 public:
  WindowUnderTest(std::unique_ptr<MainWindow> window, DesktopWiring::Edges edges)
      : window_(std::move(window)),
        wiring_(std::make_unique<DesktopWiring>(*window_, std::move(edges))) {}

  MainWindow* get() const { return window_.get(); }
  MainWindow* operator->() const { return window_.get(); }
  MainWindow& operator*() const { return *window_; }
  DesktopWiring& wiring() const { return *wiring_; }

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<DesktopWiring> wiring_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(DataDir());
    SetInstallDir(DataDir());
  }

  std::string DataDir() const { return dir / "data"; }
  std::string IndexFile() const { return DataDir() + "/DPHONE.DAT"; }
  void SetInstallDir(const std::string& path) const {
    dir.Write("PARLOTINE.INI", "[DIRECTORY]\r\nINSTALL=" + path + "\r\n");
  }
  // An index file whose given slots hold memos; every other slot is empty.
  void WriteIndex(const std::set<int>& filled) const {
    ProgramState state;
    state.data_dir = DataDir();
    for (int n = 1; n <= kSlotCount; ++n) {
      state.table.descriptions[n] = filled.count(n) ? "memo " + std::to_string(n) : kEmptySlotText;
      state.table.dates[n] = filled.count(n) ? "09:05 - 3 Mar 2004" : "";
    }
    SaveIndex(state);
  }

  // The window with its desktop wiring, as the program makes them.
  WindowUnderTest Make(bool failOpen = false, std::unique_ptr<KeySource> keys = nullptr) {
    auto window = std::make_unique<MainWindow>(MainWindow::Needs{
        std::make_unique<QuietDevice>(device, failOpen), boxes, clock, dir / "PARLOTINE.INI"});
    DesktopWiring::Edges edges;
    edges.keys = std::move(keys);
    return WindowUnderTest(std::move(window), std::move(edges));
  }

  template <class Widget = QWidget>
  static Widget* Find(MainWindow& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString Text(MainWindow& window, const char* name) {
    QLabel* label = Find<QLabel>(window, name);
    return label ? label->text() : QString();
  }
  // The tooltip the control shows when the pointer rests on it, asked for as Qt asks.
  static QString ShownTip(QWidget* control) {
    if (control == nullptr) return {};
    const QPoint middle = control->rect().center();
    QHelpEvent ask(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &ask);
    QToolTip::hideText();
    return control->toolTip();
  }
  static QString ShownTip(MainWindow& window, const char* name) {
    return ShownTip(Find(window, name));
  }
  static bool Enabled(MainWindow& window, const char* name) {
    QWidget* widget = Find(window, name);
    return widget && widget->isEnabled();
  }

  ScratchDir dir;
  FakeMessageBoxes boxes;
  FixedClock clock;
  QuietDevice::Seen device;
};

}  // namespace parlotine::testing
