#include "SoundTestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "store/WaveFile.h"

extern char** environ;

namespace parlotine::test {

// Polls on the calling thread and handles Qt events in between, so queued signals and QProcess
// output arrive during the wait. The condition is called many times and must bear repeating. At
// the timeout it is asked once more, so one that came true during the last sleep still counts.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() >= timeout.count()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string MakeScratchDir(const std::string& under, const std::string& prefix) {
  std::string pattern = under + "/" + prefix + "XXXXXX";
  // mkdtemp replaces the six X in place, so the pattern itself becomes the directory's path. An
  // empty result means that it could not be created.
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty, the same as one without bytes.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ListDir(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  // readdir promises no order; sorting lets tests compare the result with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

Bytes SquareWaveMemo(std::size_t samples) {
  const auto h = WaveHeaderBytes(PcmFormat(1, 22050, 8), static_cast<std::uint32_t>(samples));
  Bytes b(h.begin(), h.end());
  // Fifty samples at 40, then fifty at 216: a period of 100 samples, 220.5 Hz at this rate. Both
  // levels lie 88 from the midpoint 128, well past the 40 that Loud() asks for.
  for (std::size_t i = 0; i < samples; ++i)
    b.push_back((i / 50) % 2 ? 216 : 40);
  // Wave chunks are padded to an even length, while the header counts only the samples: 3 samples
  // give 3 data bytes and one pad byte.
  if (samples & 1u) b.push_back(0);
  return b;
}

std::string RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // A program that does not start, takes over ten seconds, crashes or exits non-zero yields an
  // empty string, which callers cannot tell from a program that printed nothing.
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished(1000);
    return {};
  }
  return p.readAllStandardOutput().toStdString();
}

std::string DefaultSink() {
  std::string name = RunProgram("pactl", {"get-default-sink"});
  // pactl ends the name with a newline, which would spoil it as an argument or with ".monitor"
  // appended.
  while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
    name.pop_back();
  return name;
}

MicFeeder::MicFeeder(const std::string& fifo) : fifo_(fifo) {
  // Non-blocking: with no reader the open fails at once instead of hanging the test.
  fd_ = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ >= 0) thread_ = std::thread([this] { Run(); });
}

MicFeeder::~MicFeeder() {
  // The thread writes to fd_, so it has to be joined before the descriptor is closed.
  Stop();
  if (fd_ >= 0) ::close(fd_);
}

void MicFeeder::Stop() {
  stop_ = true;
  if (!thread_.joinable()) return;
  thread_.join();
  // What of the cushion the server has not read yet would start the next test's recording.
  const int drain = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (drain < 0) return;
  std::uint8_t buffer[4096];
  while (::read(drain, buffer, sizeof buffer) > 0) {
  }
  ::close(drain);
}

Bytes MicFeeder::Fed() {
  std::lock_guard lock(mutex_);
  return fed_;
}

void MicFeeder::Run() {
  // Random bytes: any stretch of a few dozen of them occurs once only, so a recording can be
  // placed within what was fed.
  std::mt19937 random(std::random_device{}());
  constexpr std::size_t kChunk = 441;  // 20 ms
  // A cushion of a second written at once and then kept ahead of real time: PipeWire's pipe
  // source reads the FIFO without waiting on each cycle of its graph, so a feed that only just
  // keeps up leaves it empty now and then (this thread starved on a loaded machine), and it
  // records a gap of silence that no microphone would give. The FIFO holds three seconds.
  constexpr int kCushionChunks = 50;
  auto next = std::chrono::steady_clock::now();
  for (int written = 0; !stop_; ++written) {
    Bytes chunk(kChunk);
    for (auto& b : chunk)
      b = static_cast<std::uint8_t>(random());
    const ssize_t n = ::write(fd_, chunk.data(), chunk.size());
    if (n > 0) {
      std::lock_guard lock(mutex_);
      fed_.insert(fed_.end(), chunk.begin(), chunk.begin() + n);
    }
    if (written < kCushionChunks) continue;
    next += std::chrono::milliseconds(20);
    std::this_thread::sleep_until(next);
  }
}

::testing::AssertionResult IsRunOf(const Bytes& recorded, const Bytes& fed) {
  // Finds 32 bytes from the middle of the recording in what was fed, then extends the match in
  // both directions. With at least 128 bytes recorded, the probe fits behind the middle.
  constexpr std::size_t kProbe = 32;
  if (recorded.size() < 4 * kProbe) {
    return ::testing::AssertionFailure() << "only " << recorded.size() << " bytes recorded";
  }
  const std::size_t mid = recorded.size() / 2;
  const auto probe = recorded.begin() + static_cast<std::ptrdiff_t>(mid);
  const auto hit = std::search(fed.begin(), fed.end(), probe, probe + kProbe);
  if (hit == fed.end()) {
    return ::testing::AssertionFailure() << "the middle of the recording was never fed";
  }
  const std::size_t at = static_cast<std::size_t>(hit - fed.begin());
  // Extend the match both ways.
  std::size_t before = 0;
  while (before < mid && before < at && recorded[mid - before - 1] == fed[at - before - 1]) {
    ++before;
  }
  std::size_t after = 0;
  while (mid + after < recorded.size() && at + after < fed.size() &&
         recorded[mid + after] == fed[at + after]) {
    ++after;
  }
  // The match must reach the recording's last byte and may miss at most 1024 at its start. Of
  // 22050 bytes, with the middle at 11025, all 11025 from there on must match and at least 10001
  // before it.
  const std::size_t run = before + after;
  // A few bytes at the start may be left over from an earlier test's feed.
  if (mid + after != recorded.size() || run + 1024 < recorded.size()) {
    return ::testing::AssertionFailure() << "only " << run << " of " << recorded.size()
                                         << " recorded bytes are one run of what was fed";
  }
  return ::testing::AssertionSuccess();
}

namespace {

// The normalized correlation of n samples of a and b, both u8 around 128.
double Correlation(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = a[i] - 128.0, y = b[i] - 128.0;
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  // Dividing by both energies removes the volume: deviations of 40, -40 against 20, -20 give 1600
  // / sqrt(3200 * 800) = 1. Pure silence has no energy and counts as 0 instead of dividing by
  // zero.
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace

::testing::AssertionResult CorrelatesWithRunOf(const Bytes& recorded, const Bytes& fed) {
  constexpr std::size_t kProbe = 1024;
  constexpr std::size_t kSkip = 1024;   // left over from an earlier test's feed, as for IsRunOf
  constexpr std::size_t kBlock = 2205;  // a tenth of a second
  // Random bytes resampled twice keep about 0.92 of their correlation; anything cut or shifted
  // keeps next to none.
  constexpr double kLeast = 0.8;
  // The shortest recording let through has 5434 bytes and its middle at 2717, so mid - kSkip
  // cannot wrap below zero and the probe stays inside the recording.
  if (recorded.size() < kSkip + 2 * kBlock || fed.size() < kProbe) {
    return ::testing::AssertionFailure() << "only " << recorded.size() << " bytes recorded";
  }
  // Where the middle of the recording lies in what was fed: the offset that correlates best.
  const std::size_t mid = recorded.size() / 2;
  std::int64_t best = std::numeric_limits<std::int64_t>::min();
  std::size_t at = 0;
  for (std::size_t lag = 0; lag + kProbe <= fed.size(); ++lag) {
    std::int64_t dot = 0;
    for (std::size_t i = 0; i < kProbe; ++i)
      dot += static_cast<long>(int{recorded[mid + i]} - 128) * (int{fed[lag + i]} - 128);
    if (dot > best) {
      best = dot;
      at = lag;
    }
  }
  // Sample kSkip of the recording would otherwise fall before the first byte fed.
  if (at < mid - kSkip) {
    return ::testing::AssertionFailure() << "the recording starts before what was fed";
  }
  // This wraps when at is less than mid, yet from + shift comes out right, because from starts at
  // kSkip and the check above holds. With mid 11025 and at 10500, from 1024 lands on fed byte 499.
  const std::size_t shift = at - mid;  // fed[i + shift] is recorded[i]
  // Each block is judged by itself, so a short gap or shift is not averaged away by good sound
  // around it. The last block may be shorter: 1181 samples for a recording of 22050.
  for (std::size_t from = kSkip; from < recorded.size(); from += kBlock) {
    const std::size_t n = std::min(kBlock, recorded.size() - from);
    if (from + shift + n > fed.size()) {
      return ::testing::AssertionFailure() << "bytes " << from << " on were never fed";
    }
    const double c = Correlation(recorded.data() + from, fed.data() + from + shift, n);
    if (c < kLeast) {
      return ::testing::AssertionFailure()
             << "bytes " << from << " to " << from + n << " of " << recorded.size()
             << " correlate only " << c << " with what was fed in their place";
    }
  }
  return ::testing::AssertionSuccess();
}

bool ServerIsPipeWire() {
  // pipewire-pulse names PipeWire in its server information. If pactl fails, the answer is false.
  return RunProgram("pactl", {"info"}).find("PipeWire") != std::string::npos;
}

SpeakerCapture::SpeakerCapture(const std::string& sink) {
  // The slot runs on the thread that processes events, so captured_ needs no lock, but it stays as
  // it is while a test blocks without handling events.
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_, [this] {
    const QByteArray b = process_.readAllStandardOutput();
    captured_.insert(captured_.end(), b.begin(), b.end());
  });
  // The monitor source carries what is played to the sink. The format asked for is that of
  // SquareWaveMemo, one byte a sample.
  process_.start("parec", {"-d", QString::fromStdString(sink + ".monitor"), "--format=u8",
                           "--rate=22050", "--channels=1", "--raw", "--latency-msec=20"});
  started_ = process_.waitForStarted(5000);
  // Capture starts with silence; waiting for the first bytes means the stream is connected.
  if (started_)
    started_ = RunUntil([this] { return captured_.size() > 100; }, std::chrono::seconds(5));
}

SpeakerCapture::~SpeakerCapture() {
  process_.kill();
  process_.waitForFinished(2000);
}

std::size_t SpeakerCapture::Loud() {
  // Counts over the whole capture, not just its latest part: samples below 88 or above 168.
  return static_cast<std::size_t>(
      std::count_if(captured_.begin(), captured_.end(),
                    [](std::uint8_t v) { return v < 128 - 40 || v > 128 + 40; }));
}

bool SpeakerCapture::QuietAfterSound(std::size_t silentSamples) {
  // Without sound heard first, the silence that a capture begins with would pass for the end of
  // playback. The size check keeps the range below from starting before the buffer.
  if (Loud() == 0 || captured_.size() < silentSamples) return false;
  return std::all_of(captured_.end() - static_cast<std::ptrdiff_t>(silentSamples), captured_.end(),
                     [](std::uint8_t v) { return v >= 128 - 8 && v <= 128 + 8; });
}

namespace {

// Output goes nowhere: the test log is for the tests.
int Spawn(const std::vector<std::string>& args, pid_t* pid) {
  // The pointers borrow from args, which outlives the call; the list must end with a null pointer.
  std::vector<char*> argv;
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Returns 0 or an error number. The child inherits the environment as it is now, so variables
  // for it must be set before. A started child has to be reaped by the caller.
  const int rc = ::posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return rc;
}

int RunQuietly(const std::vector<std::string>& args) {
  pid_t pid;
  if (Spawn(args, &pid) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // -1 stands for a program that did not start or was ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool PrivatePulseServer::Start(const std::string& dir) {
  const std::string socket = dir + "/pulse.sock";
  const std::string fifo = dir + "/mic.fifo";
  ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
  ::setenv("PULSE_COOKIE", (dir + "/pulse.cookie").c_str(), 1);
  ::setenv("PARLOTINE_TEST_MIC", fifo.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  // A server refuses to start when another one holds org.PulseAudio1 on its session bus, as the
  // test desktop's does on the bus autolaunched for its display; with no bus there is no clash.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // Staying in the foreground makes pid_ the server itself, so that Kill, Freeze and Thaw reach
  // it. The idle setting keeps it running between clients.
  const std::vector<std::string> args = {
      "pulseaudio",
      "-n",
      "--daemonize=no",
      "--exit-idle-time=-1",
      "--disallow-exit",
      "--use-pid-file=no",
      "--log-target=file:" + dir + "/pulse.log",
      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
      "--load=module-null-sink sink_name=private_speaker",
      "--load=module-null-source source_name=aaa_decoy",
      "--load=module-pipe-source source_name=private_mic file=" + fifo +
          " format=u8 rate=22050 channels=1"};
  if (Spawn(args, &pid_) != 0) return false;
  for (int i = 0; i < 200; ++i) {
    // An answer to pactl shows that the socket takes clients. Several sources exist by then, the
    // sink's monitor among them, so the defaults are set by name. The pauses alone allow about
    // five seconds, 200 of 25 ms.
    if (RunQuietly({"pactl", "info"}) == 0) {
      started_ = RunQuietly({"pactl", "set-default-source", "private_mic"}) == 0 &&
                 RunQuietly({"pactl", "set-default-sink", "private_speaker"}) == 0;
      return started_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

void PrivatePulseServer::Kill() {
  // kill() with -1 would signal every process the user may signal, and with 0 the test's own
  // process group. Resetting pid_ below makes a second call harmless.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void PrivatePulseServer::Freeze() {
  // A stopped server keeps its connections open but answers nothing, unlike a killed one, whose
  // sockets close.
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PrivatePulseServer::Thaw() {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

PrivatePulseServer& TheServer() {
  static PrivatePulseServer server;
  return server;
}

bool PrivatePipeWire::Start(const std::string& dir, const std::string& config_dir) {
  const std::string runtime = dir + "/runtime";
  // Fails if the directory already exists, so each start needs a fresh dir.
  if (::mkdir(runtime.c_str(), 0700) != 0) return false;
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("PIPEWIRE_CONFIG_DIR", config_dir.c_str(), 1);
  ::setenv("PULSE_SERVER", ("unix:" + runtime + "/pulse/native").c_str(), 1);
  ::setenv("PULSE_COOKIE", (dir + "/pulse.cookie").c_str(), 1);
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // Values inherited from the desktop could lead the programs to another PipeWire or
  // configuration.
  for (const char* name : {"PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_CONFIG_NAME",
                           "PIPEWIRE_CONFIG_PREFIX", "PARLOTINE_TEST_MIC"}) {
    ::unsetenv(name);
  }
  const auto start = [this](const std::vector<std::string>& args, const auto& ready) {
    pid_t pid;
    if (Spawn(args, &pid) != 0) return false;
    // Noted before the wait, so Kill also ends a process that never became ready.
    pids_.push_back(pid);
    for (int i = 0; i < 200 && !ready(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return ready();
  };
  const std::string socket = runtime + "/pipewire-0";
  struct stat st;
  // The order matters: pipewire-pulse is a client of pipewire and needs its socket, and pactl
  // needs pipewire-pulse to load the modules. The first failure skips the rest, and what was
  // started stays in pids_ for Kill.
  started_ =
      start({"pipewire"}, [&] { return ::stat(socket.c_str(), &st) == 0; }) &&
      start({"pipewire-pulse"},
            [] {
              return RunQuietly({"pactl", "info"}) == 0;
            }) &&
      RunQuietly({"pactl", "load-module", "module-null-sink", "sink_name=private_speaker"}) == 0 &&
      RunQuietly({"pactl", "load-module", "module-pipe-source", "source_name=private_mic",
                  "file=" + dir + "/mic.fifo", "format=u8", "rate=22050", "channels=1"}) == 0;
  return started_;
}

void PrivatePipeWire::Kill() {
  // Last started, first ended: pipewire-pulse goes before the pipewire it depends on.
  for (auto pid = pids_.rbegin(); pid != pids_.rend(); ++pid) {
    ::kill(*pid, SIGKILL);
    ::waitpid(*pid, nullptr, 0);
  }
  pids_.clear();
}

PrivatePipeWire& ThePipeWire() {
  static PrivatePipeWire server;
  return server;
}

}  // namespace parlotine::test
