#pragma once
// What the commands draw in the main window: its panels, slot number and buttons. The window only
// shows what it is given; it is never asked what it shows.

#include <optional>
#include <string>

#include "app/TransportRow.h"

namespace parlotine {

class MainView {
 public:
  virtual ~MainView() = default;
  virtual void SetDescriptionPanel(const std::string& text) = 0;  // the description panel
  virtual void SetDatePanel(const std::string& text) = 0;         // the date panel
  virtual void SetSlotLabel(const std::string& text) = 0;         // the slot number
  virtual void SetNextEnabled(bool enabled) = 0;
  virtual void SetPrevEnabled(bool enabled) = 0;
  virtual void SetTransport(const TransportRow& row) = 0;
  // Draws what changed before returning.
  virtual void RepaintNow() = 0;
  // Closes the main window, which ends the program.
  virtual void CloseWindow() = 0;
  // The date panel's tooltip: the shown memo's length, or nothing.
  virtual void SetDateTip(const std::string& /*text*/) {}
  // The input level bar, 0 to 1; none hides it.
  virtual void SetInputLevel(std::optional<double> /*level*/) {}
  // The tick that runs ShowProgress a few times a second, only while something moves.
  virtual void SetProgressTicking(bool /*on*/) {}
};

}  // namespace parlotine
