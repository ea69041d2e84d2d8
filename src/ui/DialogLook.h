#pragma once
// What the four dialogs share: their font, designer-placed controls, and the keys of dialogs
// without a default or cancel button.

#include <QFont>

class QDialog;
class QKeyEvent;
class QWidget;

namespace parlotine {

// "MS Sans Serif" at the given character height in pixels where it is installed, otherwise a
// sans-serif of the same widths (Arial's metrics, as the layouts were measured in) or, failing
// that, the desktop's sans-serif at that height.
QFont DialogFont(int pixelHeight = 11, bool bold = false);

// Gives a control its designer name and its place in its parent.
void Place(QWidget* control, const char* name, int left, int top, int width, int height);

// Every label of the window sizes itself to its text, as the designer's labels did. A substitute
// font that runs wider widens the label as far as the next control on its line, and where even
// that is too narrow the label's font is made smaller, so no text is cut off or overlaps.
void FitLabels(QWidget* window);

// Enter presses the push button that has the focus and does nothing elsewhere; Escape does
// nothing. True when the key was one of these and has been dealt with.
bool ButtonKeysOnly(QDialog* dialog, QKeyEvent* event);

}  // namespace parlotine
