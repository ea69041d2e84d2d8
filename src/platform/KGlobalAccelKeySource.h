#pragma once
// The function key through KDE's own global shortcuts service (org.kde.kglobalaccel, in kwin on
// Plasma's Wayland and beside it on X11), registered as KDE programs register theirs: the
// component "parlotine" with the action "toggle-recording", which System Settings lists and can
// give another key; a press at each of its presses.

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/KeySource.h"

class QDBusServiceWatcher;

namespace parlotine {

class KGlobalAccelKeySource : public QObject, public KeySource {
  Q_OBJECT

 public:
  static constexpr const char* kService = "org.kde.kglobalaccel";
  static constexpr const char* kComponent = "parlotine";
  static constexpr const char* kAction = "toggle-recording";

  // Whether the service runs on the session bus now; it is never started for us.
  static bool Running();

  KGlobalAccelKeySource();
  ~KGlobalAccelKeySource() override;
  KGlobalAccelKeySource(const KGlobalAccelKeySource&) = delete;
  KGlobalAccelKeySource& operator=(const KGlobalAccelKeySource&) = delete;

  // The first key is registered as a KDE program registers its default: a key the user gave the
  // shortcut in System Settings stays. A later one (chosen in setup) replaces it.
  void Watch(FunctionKey key) override;
  std::optional<std::string> WhyUnavailable() const override {
    if (why_.empty()) return std::nullopt;
    return why_;
  }

 private slots:
  void OnPressed(const QString& component, const QString& action, qlonglong timestamp);

 private:
  // The action's id on the bus: component, action and the names System Settings shows.
  static QStringList ActionId();
  void Register();
  void SetKeys(FunctionKey key, bool replace);
  void ListenOn(const QString& path);
  void Fail(const std::string& why);

  FunctionKey key_ = FunctionKey::kNone;
  bool registered_ = false;
  int generation_ = 0;  // answers to an earlier key are not about this one
  QString component_path_;
  std::string why_;
  QDBusServiceWatcher* watcher_ = nullptr;
};

}  // namespace parlotine
