/*
 * Turns lengths into text and keeps the date panel, the level bar and the window's tick in step
 * with the transport. FollowTransport handles a change: it clears what has ended, sets the tick
 * and calls ShowProgress for the current figure. Both go by running_figure in the program state,
 * which tells whether the date panel belongs to the figure or to a slot's date.
 */
#include "app/Progress.h"

#include <algorithm>

#include "store/Translate.h"
#include "store/WaveFile.h"

namespace parlotine {

using std::chrono::milliseconds;

std::string Duration(milliseconds length) {
  // A negative length counts as 0. For 3,723,000 ms the total is 3723 s: 1 hour, 62 % 60 = 2
  // minutes and 3 seconds, so "1:02:03".
  const long long total = std::max<long long>(0, length.count() / 1000);
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  const auto two_digits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  if (hours > 0)
    return std::to_string(hours) + ":" + two_digits(minutes) + ":" + two_digits(seconds);
  return std::to_string(minutes) + ":" + two_digits(seconds);
}

namespace {

std::string WaitingText() {
  return PARLOTINE_TR("Progress", "waiting for the sound server");
}

}  // namespace

std::string RecordingFigure(const std::string& stamp, milliseconds length, bool waiting) {
  return FillIn(PARLOTINE_TR("Progress", "%1 · %2"),
                {stamp, waiting ? WaitingText() : Duration(length)});
}

std::string PlayingFigure(milliseconds position, milliseconds length, bool paused, bool waiting) {
  std::string figure =
      FillIn(PARLOTINE_TR("Progress", "%1 / %2"), {Duration(position), Duration(length)});
  // Tested before paused, so a playback that is both shows only the waiting text.
  if (waiting) return FillIn(PARLOTINE_TR("Progress", "%1 · %2"), {figure, WaitingText()});
  if (!paused) return figure;
  return FillIn(PARLOTINE_TR("Progress", "%1 · paused"), {figure});
}

std::string LengthTip(milliseconds length) {
  return FillIn(PARLOTINE_TR("Progress", "Length %1"), {Duration(length)});
}

std::optional<milliseconds> MemoLength(const std::string& path) {
  const WaveReadResult read = ReadWaveFile(path);
  if (!read.layout) return std::nullopt;
  return milliseconds(PlayingMilliseconds(read.layout->data_size, read.layout->format));
}

void FollowTransport(Program& program, const std::string* after_figure) {
  ProgramState& state = program.state;
  MainView& view = program.view;
  const bool recording = state.transport.IsRecording();
  const bool playing = state.transport.IsPlaying();
  if (!recording && !playing && state.running_figure) {
    // What the panel showed before the figure: the shown slot's date, unless told otherwise.
    state.running_figure = false;
    view.SetDatePanel(after_figure != nullptr ? *after_figure
                                              : state.table.dates.at(state.current_slot));
  }
  // No value here means no recording, unlike the 0.0 that ShowProgress passes for a recording that
  // waits.
  if (!recording) view.SetInputLevel(std::nullopt);
  if (!recording && !playing) state.waiting_for_server = false;
  // Paused, the figure stands still: nothing to wake up for.
  const bool moving = playing && state.running_figure && !program.device.IsPaused();
  // A recording ticks even without its figure, because its level still has to be shown.
  view.SetProgressTicking(recording || moving);
  // A paused playback gets no tick, so this call is what puts "paused" in its figure.
  if (recording || playing) ShowProgress(program);
}

void ShowProgress(Program& program) {
  ProgramState& state = program.state;
  const MediaDevice& device = program.device;
  MainView& view = program.view;
  const bool under_way = state.transport.IsRecording() || state.transport.IsPlaying();
  state.waiting_for_server = under_way && device.IsWaitingForServer();
  if (state.transport.IsRecording()) {
    // No sound arrives while the server keeps it waiting: the bar stands at nothing.
    view.SetInputLevel(state.waiting_for_server ? 0.0 : device.InputLevel());
    if (state.running_figure) {
      view.SetDatePanel(
          RecordingFigure(state.recording_stamp, device.Position(), state.waiting_for_server));
    }
    return;
  }
  // Once another slot has been shown during playback, running_figure is false and the panel holds
  // that slot's date, which must not be overwritten.
  if (state.transport.IsPlaying() && state.running_figure) {
    view.SetDatePanel(PlayingFigure(device.Position(), state.playing_length, device.IsPaused(),
                                    state.waiting_for_server));
  }
}

}  // namespace parlotine
