#pragma once
// The end of the desktop session as the program sees it: SIGTERM, SIGHUP or SIGINT (logout,
// shutdown, a terminal closed), and the session manager's request to save before it quits. Each
// is handed to the event loop, where the program can end as its close box ends it.

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace parlotine {

class SessionEnd : public QObject {
  Q_OBJECT

 public:
  // Calls end on the event loop, once, when the session ends. One at a time per process.
  explicit SessionEnd(std::function<void()> end, QObject* parent = nullptr);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  void Ended();

  std::function<void()> end_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool ended_ = false;
};

}  // namespace parlotine
