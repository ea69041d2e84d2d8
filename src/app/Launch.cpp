/*
 * Turns a launch's options into commands for a running program, and into a short word that carries
 * them to another process and back. TakeNameOrHandOver and HandOverToRunning send those commands,
 * and on a Failure look again whether the other program still runs. The remaining functions check
 * a startup id and quote it for its message.
 */
#include "app/Launch.h"

#include "app/ApplicationService.h"
#include "store/Failure.h"

namespace parlotine {

std::vector<LaunchCommand> HandedOver(const LaunchOptions& options) {
  std::vector<LaunchCommand> commands;
  if (options.toggle_recording) commands.push_back(LaunchCommand::kToggleRecording);
  const bool only_minimized = options.minimized && !options.toggle_recording;
  // With --minimized alone the list stays empty, with no option at all it is kShow, and with
  // --minimized --memos it is kShowMemos only.
  if (options.show || (!options.toggle_recording && !only_minimized && !options.memos))
    commands.push_back(LaunchCommand::kShow);
  if (options.memos) commands.push_back(LaunchCommand::kShowMemos);
  return commands;
}

bool StartsMinimized(const LaunchOptions& options) {
  return options.minimized && !options.show;
}

namespace {
// A letter for each option, in LaunchOptions' order.
constexpr std::string_view kLetters = "stmM";
}  // namespace

std::string LaunchWord(const LaunchOptions& options) {
  // Must keep the order of kLetters, as the table in LaunchOptionsOf must: show and memos together
  // give "sM", no option gives an empty word.
  const bool set[] = {options.show, options.toggle_recording, options.minimized, options.memos};
  std::string word;
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    if (set[i]) word += kLetters[i];
  return word;
}

std::optional<LaunchOptions> LaunchOptionsOf(std::string_view word) {
  LaunchOptions options;
  bool* set[] = {&options.show, &options.toggle_recording, &options.minimized, &options.memos};
  for (const char c : word) {
    const std::size_t at = kLetters.find(c);
    // An unknown letter or a repeated one refuses the whole word; the order of the letters is not
    // checked.
    if (at == std::string_view::npos || *set[at]) return std::nullopt;
    *set[at] = true;
  }
  return options;
}

bool UsableLaunchId(const std::string& id) {
  constexpr std::size_t kLongest = 255;
  if (id.empty() || id.size() > kLongest) return false;
  for (const char c : id) {
    // Bytes above 0x7F fail here whether char is signed (they are negative) or unsigned.
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string StartupRemoveMessage(const std::string& id) {
  std::string message = "remove: ID=\"";
  for (const char c : id) {
    if (c == '"' || c == '\\') message += '\\';
    message += c;
  }
  message += '"';
  return message;
}

// True means this launch holds or may go on without the name; false means the running program has
// been served, even when there was nothing to send.
bool TakeNameOrHandOver(ApplicationService& service, const LaunchOptions& options) {
  if (service.TakeName() != ApplicationService::Claim::kHeld) return true;
  const std::vector<LaunchCommand> commands = HandedOver(options);
  try {
    if (!commands.empty()) service.HandOver(commands);
    return false;
  } catch (const Failure&) {
    // The one that held the name may have ended between the two steps.
    if (service.TakeName() != ApplicationService::Claim::kHeld) return true;
    throw;
  }
}

// The answer is the other way round from TakeNameOrHandOver: true means a running program took
// this launch.
bool HandOverToRunning(RunningProgram& running, const LaunchOptions& options) {
  if (!running.Runs()) return false;
  const std::vector<LaunchCommand> commands = HandedOver(options);
  try {
    if (!commands.empty()) running.HandOver(commands);
    return true;
  } catch (const Failure&) {
    // It may have ended between the two steps: then this launch is the one.
    if (!running.Runs()) return false;
    throw;
  }
}

}  // namespace parlotine
