#pragma once
// The application object over a real window, counting what the tray icon component asks of its
// taskbar window.

#include "app/AppPlatform.h"
#include "platform/QtAppPlatform.h"

namespace parlotine::testing {

class PlatformSpy : public QtAppPlatform {
 public:
  using QtAppPlatform::QtAppPlatform;

  void ShowTaskbarWindow(int command) override {
    if (command == SW_HIDE) ++hides;
    if (command == SW_RESTORE) ++restores;
    QtAppPlatform::ShowTaskbarWindow(command);
  }

  int hides = 0;     // the window taken out of the taskbar
  int restores = 0;  // the window shown again, normal and active
};

}  // namespace parlotine::testing
