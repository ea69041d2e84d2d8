#pragma once
// The clock, child processes and waits that the benchmark programs share.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace parlotine::bench {

inline double Ms(timespec t) {
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return Ms(t);
}

inline void SleepMs(double ms) {
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(ms * 1000)));
}

// Starts a program; its standard error goes to log, its standard output to out (a descriptor)
// or to log as well.
inline pid_t Spawn(const std::vector<std::string>& args, int out = -1,
                   const std::string& log = "/dev/null") {
  std::vector<char*> argv;
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, out >= 0 ? out : 2, 1);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pid < 0) throw std::runtime_error("cannot run " + args[0]);
  return pid;
}

inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits until the condition holds, looking every poll_ms, for at most ms; whether it holds.
inline bool WaitFor(const auto& condition, double ms, double poll_ms = 10) {
  const double end = NowMs() + ms;
  while (!condition()) {
    if (NowMs() > end) return condition();
    SleepMs(poll_ms);
  }
  return true;
}

// The id of the visible window whose title is exactly name; 0 while there is none.
inline unsigned long WindowNamed(const std::string& name) {
  const std::string command = "xdotool search --onlyvisible --name '^" + name + "$' 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return 0;
  unsigned long id = 0;
  if (std::fscanf(p, "%lu", &id) != 1) id = 0;
  pclose(p);
  return id;
}

}  // namespace parlotine::bench
