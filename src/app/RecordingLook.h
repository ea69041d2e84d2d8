#pragma once
// The tray icon's two looks, and the one way to choose between them: by whether a recording is
// under way.

#include "app/TIcon.h"

namespace parlotine {

class TTrayIcon;

struct TrayLooks {
  TIcon recording;  // the cassette with bright red reels
  TIcon normal;     // the program's icon, dark red reels
};

// Call after every record and stop, however they were started, so that the icon shows the
// recording look exactly while a recording is under way.
void ShowRecordingLook(TTrayIcon& tray, bool recording, const TrayLooks& looks);

}  // namespace parlotine
