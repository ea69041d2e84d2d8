#pragma once
// Texts that may never be asked for, made when they are: a control's tooltip when the pointer
// rests on it, and its spoken name and description while an assistive technology is active,
// which is then given every text at once (Qt hands a screen reader a control's tooltip as its
// description). Start-up makes none of them on a desktop without a screen reader.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace parlotine {

class AskedTexts : public QObject, private QAccessible::ActivationObserver {
 public:
  // What a control is given; an empty text is left as the control has it.
  struct Texts {
    QString tip{};
    QString name{};
    QString description{};
  };

  explicit AskedTexts(QObject* parent);
  ~AskedTexts() override;
  AskedTexts(const AskedTexts&) = delete;
  AskedTexts& operator=(const AskedTexts&) = delete;

  // The control's texts, made by make each time they are asked for, so that they are never
  // stale: the control must outlive this object.
  void Add(QWidget* control, std::function<Texts()> make);
  // The texts have changed: an assistive technology that is active is given them again.
  void Renew();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void accessibilityActiveChanged(bool active) override;
  void GiveAll();
  static void Give(QWidget* control, const Texts& texts);

  std::vector<std::pair<QWidget*, std::function<Texts()>>> controls_;
};

}  // namespace parlotine
