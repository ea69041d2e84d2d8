#pragma once
// The pictures: the button glyphs (each with its own disabled look), the cassette icons, the
// prompt's balloon.

#include <QIcon>
#include <QPixmap>

namespace parlotine {

QIcon PlayIcon();
QIcon PauseIcon();
QIcon StopIcon();
QIcon RecordIcon();
QIcon ExitIcon();
QIcon EraseIcon();
QIcon NextIcon();
QIcon PrevIcon();
QIcon FindIcon();
QIcon SetupIcon();

// The program's icon: a cassette with dark red reels (the normal look).
QIcon MainIcon();
// The same cassette with bright red reels (the recording look).
QIcon RecordingIcon();
// 51 x 50: a speech balloon with a blue question mark on a grey dotted ground.
QPixmap BalloonPixmap();

}  // namespace parlotine
