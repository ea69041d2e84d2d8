#pragma once
// Signs of life while a recording or a playback runs: the date panel's running figures, the input
// level, and a memo's length.

#include <chrono>
#include <optional>
#include <string>

#include "app/Program.h"

namespace parlotine {

// "0:07", "12:03", "1:02:03": whole seconds, cut, not rounded.
std::string Duration(std::chrono::milliseconds length);
// "09:12 - 14 Dec 2026 · 0:07": the recording's start stamp and its length so far; "09:12 - 14
// Dec 2026 · waiting for the sound server" while the server keeps it waiting.
std::string RecordingFigure(const std::string& stamp, std::chrono::milliseconds length,
                            bool waiting = false);
// "0:03 / 0:07", and "0:03 / 0:07 · paused" while paused, "0:03 / 0:07 · waiting for the sound
// server" while the server keeps it waiting.
std::string PlayingFigure(std::chrono::milliseconds position, std::chrono::milliseconds length,
                          bool paused, bool waiting = false);
// The tooltip that gives a memo's length: "Length 0:07".
std::string LengthTip(std::chrono::milliseconds length);
// A memo's length from its wave header, without reading its samples; none when the file is no
// playable wave.
std::optional<std::chrono::milliseconds> MemoLength(const std::string& path);

// After the transport or the shown slot changed: starts or stops the window's tick, shows the
// figure at once, and gives the date panel back its date when the recording or playback it
// followed has ended: the shown slot's, or after_figure when given (a recording's stamp until it
// is stored).
void FollowTransport(Program& program, const std::string* after_figure = nullptr);
// The tick, a few times a second while a recording or a playback runs: whether it waits for the
// sound server, the date panel's figure while it shows the recording or the memo playing, and
// the input level while recording.
void ShowProgress(Program& program);

}  // namespace parlotine
