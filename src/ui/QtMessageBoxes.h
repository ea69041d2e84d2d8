#pragma once
// The message boxes and the error box as Qt message boxes, centred on the screen.

#include <QPointer>
#include <QWidget>

#include "app/MessageBoxes.h"

namespace parlotine {

class QtMessageBoxes : public MessageBoxes {
 public:
  // The window the boxes are modal to, when no dialog is open: modal to it alone, not to the
  // whole program, so that the tray icon still takes the click that brings both back.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void Plain(const std::string& text) override;
  void Error(const std::string& text) override;

 private:
  QWidget* Parent() const;

  QPointer<QWidget> owner_;
};

}  // namespace parlotine
