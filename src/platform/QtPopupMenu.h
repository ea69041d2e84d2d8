#pragma once
// A QMenu as the tray icon's popup menu.

#include <QMenu>
#include <QPoint>

#include "app/TPopupMenu.h"

namespace parlotine {

class QtPopupMenu : public TPopupMenu {
 public:
  // The menu is not owned and must outlive this.
  explicit QtPopupMenu(QMenu& menu) : menu_(menu) {}
  void Popup(int X, int Y) override { menu_.popup(QPoint(X, Y)); }

 private:
  QMenu& menu_;
};

}  // namespace parlotine
