#pragma once
// What the four dialogs share: their font, designer-placed controls, and the keys of dialogs
// without a default or cancel button.

#include <QFont>

class QDialog;
class QKeyEvent;
class QLabel;
class QWidget;

namespace parlotine {

// "MS Sans Serif" at the given character height in pixels where it is installed, otherwise the
// desktop's sans-serif at that height.
QFont DialogFont(int pixelHeight = 11, bool bold = false);

// Gives a control its designer name and its place in its parent.
void Place(QWidget* control, const char* name, int left, int top, int width, int height);

// Labels size themselves to their text as the designer's did: a substitute font that runs wider
// than the designed one widens the label instead of cutting the text off.
void FitLabel(QLabel* label);

// Enter presses the push button that has the focus and does nothing elsewhere; Escape does
// nothing. True when the key was one of these and has been dealt with.
bool ButtonKeysOnly(QDialog* dialog, QKeyEvent* event);

}  // namespace parlotine
