#pragma once
// A notification shell and an application that record what the tray icon component does to them
// in one log, and keep the state a user would see: the icon in the tray, the taskbar window.

#include <cstring>
#include <exception>
#include <string>

#include "app/AppPlatform.h"
#include "app/NotifyShell.h"

namespace parlotine::testing {

class TrayLog {
 public:
  void Add(const std::string& entry) { text_ += (text_.empty() ? "" : " ") + entry; }
  void Clear() { text_.clear(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// add[icon|tip]: the record's icon and its tip, "-" for no tip.
inline std::string Describe(const NotifyIconData& record) {
  const std::string tip = (record.uFlags & NIF_TIP) ? std::string(record.szTip) : "-";
  return "[" + record.hIcon.Handle() + "|" + tip + "]";
}

class FakeNotifyShell : public NotifyShell {
 public:
  explicit FakeNotifyShell(TrayLog& log) : log_(log) {}

  bool Supported() const override { return supported; }
  bool Add(const NotifyIconData& record) override {
    log_.Add("add" + Describe(record));
    if (!addSucceeds || present) return false;
    present = true;
    shown = record;
    return true;
  }
  bool Modify(const NotifyIconData& record) override {
    log_.Add("modify" + Describe(record));
    if (!present) return false;
    shown = record;
    return true;
  }
  bool Delete(const NotifyIconData&) override {
    log_.Add("delete");
    if (!present) return false;
    present = false;
    return true;
  }

  // A click on the icon as it is in the tray: its message to the record's window.
  void Click(std::intptr_t mouse) { shown.hWnd->Send(shown.uCallbackMessage, 0, mouse); }

  bool supported = true;
  bool addSucceeds = true;
  bool present = false;  // an icon is in the tray
  NotifyIconData shown;  // the record it was added or last modified with

 private:
  TrayLog& log_;
};

class FakeApplication : public AppPlatform {
 public:
  explicit FakeApplication(TrayLog& log) : log_(log) {}

  TIcon Icon() const override { return TIcon("app"); }
  std::string Title() const override { return title; }
  void ShowTaskbarWindow(int command) override {
    if (command == SW_HIDE) {
      log_.Add("hide");
      visible = false;
    } else if (command == SW_RESTORE) {
      log_.Add("show");
      visible = true;
    } else {
      log_.Add("show" + std::to_string(command));
    }
  }
  bool StartsMinimized() const override { return minimized; }
  void SetOnMinimize(EventHandler handler) override { onMinimize = std::move(handler); }
  void SetOnRestore(EventHandler handler) override { onRestore = std::move(handler); }
  // Also the restore from the taskbar. Logs "restored" once the restore is handled.
  void Restore() override {
    if (!minimized) return;
    minimized = false;
    visible = true;
    if (Dispatch(onRestore)) log_.Add("restored");
  }

  // The minimize command of the window or its taskbar button. Logs "minimized" once the minimize
  // is handled.
  void Minimize() {
    if (minimized) return;
    minimized = true;
    if (Dispatch(onMinimize)) log_.Add("minimized");
  }

  // Whether the user can get the window back: from the taskbar or from the tray icon.
  bool Reachable(const FakeNotifyShell& shell) const { return visible || shell.present; }

  std::string title = "Parlotine";
  bool visible = true;     // in the taskbar (minimized or not)
  bool minimized = false;  // the application's own idea
  EventHandler onMinimize;
  EventHandler onRestore;

 private:
  // As the top-level handler does: a failure is shown, and the program goes on. False when the
  // handler failed.
  bool Dispatch(const EventHandler& handler) {
    if (!handler) return true;
    try {
      handler(*this);
      return true;
    } catch (const std::exception& e) {
      log_.Add(std::string("error:") + e.what());
      return false;
    }
  }

  TrayLog& log_;
};

}  // namespace parlotine::testing
