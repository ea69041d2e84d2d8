#pragma once
// What the four dialogs share: their font, designer-placed controls, and the keys of dialogs
// without a default or cancel button.

#include <QFont>

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRect;
class QString;
class QWidget;

namespace parlotine {

// "MS Sans Serif" at the given character height in pixels where it is installed, otherwise the
// user's desktop font at that height: the family follows the desktop, the size keeps the designed
// layouts.
QFont DialogFont(int pixelHeight = 11, bool bold = false);

// Gives a control its designer name and its place in its parent.
void Place(QWidget* control, const char* name, int left, int top, int width, int height);

// Every label of the window sizes itself to its text, as the designer's labels did. A substitute
// font that runs wider widens the label as far as the next control on its line, and where even
// that is too narrow the label's letters are made narrower, then smaller, so no text is cut off
// or overlaps.
void FitLabels(QWidget* window);

// A push button that is no default button: Enter presses it only while it has the focus.
QPushButton* PlainButton(QWidget* parent, const char* name, const QString& text, QRect place);

// The standard OK and Cancel glyphs on a dialog's two buttons, when they have none yet.
void GiveOkCancelGlyphs(QPushButton* ok, QPushButton* cancel);

// A label whose place is fixed: its letters are made narrower, then smaller, until its text fits.
void FitInPlace(QLabel* label);

// A button whose caption (a translation, or a wider desktop font) does not fit its fixed place
// gets narrower letters, then smaller ones, as labels do: never a cut word.
void FitCaption(QAbstractButton* button);

// Enter presses the push button that has the focus and does nothing elsewhere; Escape does
// nothing. True when the key was one of these and has been dealt with.
bool ButtonKeysOnly(QDialog* dialog, QKeyEvent* event);

}  // namespace parlotine
