#pragma once
// A main window view that keeps what the commands set, for tests without a display.

#include <string>

#include "app/MainView.h"

namespace parlotine::testing {

class FakeMainView : public MainView {
 public:
  void SetDescriptionPanel(const std::string& text) override { description = text; }
  void SetDatePanel(const std::string& text) override { date = text; }
  void SetSlotLabel(const std::string& text) override { label = text; }
  void SetNextEnabled(bool enabled) override { next = enabled; }
  void SetPrevEnabled(bool enabled) override { prev = enabled; }
  void SetTransport(const TransportRow& row) override {
    transport.play = row.play;
    transport.pause = row.pause;
    transport.stop = row.stop;
    transport.record = row.record;
    if (row.exit) transport.exit = row.exit;
    transport.erase = row.erase;
  }
  void RepaintNow() override { ++repaints; }
  void CloseWindow() override { closed = true; }
  void SetDateTip(const std::string& text) override { date_tip = text; }
  void SetInputLevel(std::optional<double> value) override { level = value; }
  void SetProgressTicking(bool on) override { ticking = on; }

  std::string description, date, label = "01", date_tip;
  std::optional<double> level;
  bool ticking = false;
  bool next = true, prev = true, closed = false;
  int repaints = 0;
  // The buttons as shown: all start enabled, as the window is made.
  TransportRow transport{true, true, true, true, true};
};

}  // namespace parlotine::testing
