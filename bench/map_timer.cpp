// Starts a program and times it to its first window on the screen: from just before the fork to
// the MapNotify of a top-level window of the new process (its _NET_WM_PID), seen on the root
// window with SubstructureNotify. Run it on a display without a window manager, where a
// top-level window is mapped as a child of the root. Then, RSS_AT ms after the start, reads the
// process's resident memory, and kills it.
//
//   map_timer RSS_AT_MS LOG program [args...]
//   prints: map_ms=<ms> rss_kib=<KiB>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long PidOf(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success &&
      data && items == 1 && format == 32) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

// A "Key:   n kB" line of a /proc file.
long KibOf(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
  }
  return -1;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;  // a window gone before its property is read
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: map_timer RSS_AT_MS LOG program [args...]\n");
    return 2;
  }
  const double rssAt = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "map_timer: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    const int log = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    execvp(argv[3], argv + 3);
    _exit(127);
  }

  double mapped = -1;
  const int fd = ConnectionNumber(display);
  while (mapped < 0 && NowMs() - start < 20000) {
    if (XPending(display) == 0) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 100);
      int status;
      if (waitpid(child, &status, WNOHANG) == child) {
        std::fprintf(stderr, "map_timer: %s ended before it showed a window\n", argv[3]);
        return 1;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    const double at = NowMs();
    if (PidOf(display, event.xmap.window) == child) mapped = at - start;
  }
  if (mapped < 0) {
    std::fprintf(stderr, "map_timer: no window of %s within 20 s\n", argv[3]);
    kill(child, SIGKILL);
    return 1;
  }

  const double wait = rssAt - (NowMs() - start);
  if (wait > 0) usleep(static_cast<useconds_t>(wait * 1000));
  const std::string proc = "/proc/" + std::to_string(child);
  const long rss = KibOf(proc + "/status", "VmRSS:");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::printf("map_ms=%.1f rss_kib=%ld\n", mapped, rss);
  return 0;
}
