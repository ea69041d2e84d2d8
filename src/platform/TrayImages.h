#pragma once
// The pictures behind the core's icon handles: the windows say which QIcon each name stands for.

#include <QIcon>
#include <string>

#include "app/TIcon.h"

namespace parlotine {

// The two images the program uses: the normal look (also the application's icon) and the
// recording look.
inline constexpr const char* kMainImage = "main";
inline constexpr const char* kRecordingImage = "recording";

// Makes a name stand for a picture from now on; icons already shown change at their next modify.
void SetTrayImage(const std::string& name, const QIcon& picture);
// The picture for a handle: what SetTrayImage gave it, else a plain placeholder (dark red for
// "main", bright red for "recording", grey for any other name).
QIcon TrayImage(const TIcon& icon);

}  // namespace parlotine
