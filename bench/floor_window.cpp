// The floor of the start-up and memory benchmarks: what any program of Parlotine's kind must do
// at start, and no more. A Qt Widgets window with a label, of the main window's size and place,
// a name of its own on the session bus, and a connection to the sound server.

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <cstdio>

namespace {

void Wake(pa_context* /*context*/, void* loop) {
  pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!QDBusConnection::sessionBus().registerService(QStringLiteral("io.github.parlotine.Floor")))
    std::fprintf(stderr, "floor_window: the session bus gave no name\n");

  pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
  pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "floor window");
  pa_context_set_state_callback(context, Wake, loop);
  pa_threaded_mainloop_lock(loop);
  pa_threaded_mainloop_start(loop);
  pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr);
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      std::fprintf(stderr, "floor_window: no sound server\n");
      break;
    }
    pa_threaded_mainloop_wait(loop);
  }
  pa_threaded_mainloop_unlock(loop);

  QLabel window(QStringLiteral("Empty recording slot"));
  window.setWindowTitle(QStringLiteral("floor window"));
  window.setFixedSize(469, 94);
  window.move(211, 144);
  window.show();
  const int status = QApplication::exec();
  pa_threaded_mainloop_stop(loop);
  pa_context_unref(context);
  pa_threaded_mainloop_free(loop);
  return status;
}
