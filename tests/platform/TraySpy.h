#pragma once
// The tray over a real window and a real icon, counting what its rules ask of the window.

#include "platform/QtTray.h"

namespace parlotine::testing {

class TraySpy : public QtTray {
 public:
  using QtTray::QtTray;

  void HideFromTaskbar() override {
    ++hides;
    QtTray::HideFromTaskbar();
  }
  void Restore() override {
    ++restores;
    QtTray::Restore();
  }

  int hides = 0;     // the window taken out of the taskbar
  int restores = 0;  // the window shown again, normal and active
};

}  // namespace parlotine::testing
