#pragma once
// The function key through the desktop's global shortcuts portal
// (org.freedesktop.portal.GlobalShortcuts, as GNOME and Hyprland offer on Wayland): one shortcut
// with the key as its preferred trigger, a press at each of its activations. The shortcuts the
// desktop keeps are listed first, and ours is bound only when it is not among them: some desktops
// open their shortcut settings at each binding.

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <string>

#include "app/KeySource.h"

namespace parlotine {

class PortalKeySource : public QObject, public KeySource {
  Q_OBJECT

 public:
  // Asks the session bus for the portal; the answer comes from the event loop, and OnProblem
  // tells when there is none. context is why the keys cannot be watched otherwise (the end of a
  // sentence without its full stop), the start of every reason this source gives.
  explicit PortalKeySource(std::string context);
  ~PortalKeySource() override;
  PortalKeySource(const PortalKeySource&) = delete;
  PortalKeySource& operator=(const PortalKeySource&) = delete;

  // The shortcut's id, and what the desktop's settings show for it.
  static constexpr const char* kShortcutId = "toggle-recording";
  static constexpr const char* kShortcutDescription =
      QT_TRANSLATE_NOOP("parlotine::PortalKeySource", "Start or stop a recording");

  void Watch(FunctionKey key) override;
  std::optional<std::string> WhyUnavailable() const override {
    if (why_.empty()) return std::nullopt;
    return why_;
  }

 private slots:
  void OnResponse(const QDBusMessage& message);
  void OnActivated(const QDBusMessage& message);

 private:
  enum class Asked { kNothing, kSession, kListing, kBinding };

  void Answered(bool portal);
  void CreateSession();
  void List();
  void Bind();
  // Whether a portal's answer lists our shortcut, and with a trigger.
  static bool Listed(const QVariantMap& results, bool* with_trigger);
  void CloseSession();
  // Sends a portal request whose Response comes to OnResponse, on the path kept in request_.
  void Request(const QDBusMessage& call, const QString& token, Asked asked);
  void ForgetRequest();
  void Fail(const std::string& what);

  std::string context_;
  std::string why_;
  FunctionKey key_ = FunctionKey::kNone;
  bool known_ = false;  // whether the portal's presence is known yet
  bool portal_ = false;
  QString session_;
  QString request_;
  Asked asked_ = Asked::kNothing;
  int tokens_ = 0;
};

}  // namespace parlotine
