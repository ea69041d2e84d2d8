#pragma once
// The notification area as the tray icon component uses it: add, modify, delete one icon.

#include "app/NotifyIconData.h"

namespace parlotine {

class NotifyShell {
 public:
  virtual ~NotifyShell() = default;
  // Whether there is a notification area at all (a system tray is available).
  virtual bool Supported() const = 0;
  // Each takes the whole record; true on success. The icon's mouse messages go to record.hWnd
  // as record.uCallbackMessage with the mouse message in lParam.
  virtual bool Add(const NotifyIconData& record) = 0;
  virtual bool Modify(const NotifyIconData& record) = 0;
  virtual bool Delete(const NotifyIconData& record) = 0;
};

}  // namespace parlotine
