#include "ui/AskedTexts.h"

#include <QEvent>
#include <QWidget>

namespace parlotine {

AskedTexts::AskedTexts(QObject* parent) : QObject(parent) {
  QAccessible::installActivationObserver(this);
}

AskedTexts::~AskedTexts() {
  QAccessible::removeActivationObserver(this);
}

void AskedTexts::Add(QWidget* control, std::function<Texts()> make) {
  control->installEventFilter(this);
  if (QAccessible::isActive()) Give(control, make());
  controls_.emplace_back(control, std::move(make));
}

void AskedTexts::Renew() {
  if (QAccessible::isActive()) GiveAll();
}

void AskedTexts::GiveAll() {
  for (const auto& [control, make] : controls_)
    Give(control, make());
}

bool AskedTexts::eventFilter(QObject* watched, QEvent* event) {
  // The control's own handling goes on and shows the tip just given.
  if (event->type() == QEvent::ToolTip) {
    for (const auto& [control, make] : controls_) {
      if (control == watched) Give(control, make());
    }
  }
  return QObject::eventFilter(watched, event);
}

void AskedTexts::accessibilityActiveChanged(bool active) {
  // Told before the bridge reads anything of the window.
  if (active) GiveAll();
}

void AskedTexts::Give(QWidget* control, const Texts& texts) {
  // Only what differs: each setting is an event to a screen reader.
  if (!texts.tip.isEmpty() && texts.tip != control->toolTip()) control->setToolTip(texts.tip);
  if (!texts.name.isEmpty() && texts.name != control->accessibleName())
    control->setAccessibleName(texts.name);
  if (!texts.description.isEmpty() && texts.description != control->accessibleDescription())
    control->setAccessibleDescription(texts.description);
}

}  // namespace parlotine
