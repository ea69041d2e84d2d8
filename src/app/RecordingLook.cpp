#include "app/RecordingLook.h"

#include "app/TrayIcon.h"

namespace parlotine {

void ShowRecordingLook(TTrayIcon& tray, bool recording, const TrayLooks& looks) {
  const TIcon& look = recording ? looks.recording : looks.normal;
  // The same look again would only repeat the modify.
  if (tray.Icon() != look) tray.SetIcon(look);
}

}  // namespace parlotine
