#pragma once
// A tray icon and a main window that record what the tray's rules do to them in one log, and keep
// the state a user would see: the icon in the tray, the window in the taskbar.

#include <exception>
#include <string>
#include <vector>

#include "app/AppWindow.h"
#include "app/Tray.h"
#include "app/TrayIcon.h"

namespace parlotine::testing {

class TrayLog {
 public:
  void Add(const std::string& entry) { text_ += (text_.empty() ? "" : " ") + entry; }
  void Clear() { text_.clear(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

inline std::string LookName(TrayLook look) {
  return look == TrayLook::kRecording ? "recording" : "normal";
}

class FakeTrayIcon : public TrayIcon {
 public:
  explicit FakeTrayIcon(TrayLog& log) : log_(log) {}

  bool Available() const override { return available; }
  bool Show() override {
    log_.Add("add" + Describe());
    if (!showSucceeds || present) return false;
    present = true;
    return true;
  }
  void Hide() override {
    log_.Add("delete");
    present = false;
  }
  // Not logged: the tip shows in the entries of the icon.
  void SetTip(const std::string& text) override { tip = text; }
  void SetLook(TrayLook value) override {
    look = value;
    log_.Add("modify" + Describe());
  }
  // Not logged: kept as the desktop would show them.
  void SetMenu(const std::vector<TrayMenuEntry>& entries) override { menu = entries; }
  void SetTicking(bool on) override { ticking = on; }

  // [look|tip]: what the icon shows, "-" for no tip.
  std::string Describe() const {
    return "[" + LookName(look) + "|" + (tip.empty() ? "-" : tip) + "]";
  }

  bool available = true;
  bool showSucceeds = true;
  bool present = false;  // the icon is in the tray
  TrayLook look = TrayLook::kNormal;
  std::string tip;
  std::vector<TrayMenuEntry> menu;
  bool ticking = false;

 private:
  TrayLog& log_;
};

class FakeWindow : public AppWindow {
 public:
  explicit FakeWindow(TrayLog& log) : log_(log) {}

  std::string Title() const override { return title; }
  bool IsMinimized() const override { return minimized; }
  bool MinimizeSeen() const override { return minimize_seen; }
  void HideFromTaskbar() override {
    log_.Add("hide");
    visible = false;
  }
  void Restore() override {
    log_.Add("show");
    minimized = false;
    visible = true;
  }

  // The minimize command of the window or its taskbar button, reported to the tray. Logs
  // "minimized" once the minimize is handled.
  void Minimize() {
    if (minimized) return;
    minimized = true;
    if (Report(&Tray::Minimized)) log_.Add("minimized");
  }
  // The restore from the taskbar, reported to the tray. Logs "restored" once it is handled.
  void RestoreFromTaskbar() {
    if (!minimized) return;
    minimized = false;
    visible = true;
    if (Report(&Tray::Restored)) log_.Add("restored");
  }

  // Whether the user can get the window back: from the taskbar or from the tray icon.
  bool Reachable(const FakeTrayIcon& icon) const { return visible || icon.present; }

  std::string title = "Parlotine";
  bool visible = true;        // in the taskbar (minimized or not)
  bool minimized = false;     // the window's own idea
  bool minimize_seen = true;  // false as on Wayland
  Tray* tray = nullptr;       // where the minimize and the restore are reported; none when null

 private:
  // As the top-level handler does: a failure is shown, and the program goes on. False when the
  // tray failed.
  bool Report(void (Tray::*handler)()) {
    if (tray == nullptr) return true;
    try {
      (tray->*handler)();
      return true;
    } catch (const std::exception& e) {
      log_.Add(std::string("error:") + e.what());
      return false;
    }
  }

  TrayLog& log_;
};

}  // namespace parlotine::testing
