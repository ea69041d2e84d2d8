#pragma once
// What the four dialogs share: their font, controls placed at fixed places, and the keys of dialogs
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
// user's desktop font at that height: the family follows the desktop, the size keeps the
// layouts' fixed places.
QFont DialogFont(int pixelHeight = 11, bool bold = false);

// Gives a control its object name and its place in its parent.
void Place(QWidget* control, const char* name, int left, int top, int width, int height);

// Every label of the window sizes itself to its text, as labels of a fixed layout must. A
// substitute font that runs wider widens the label as far as the next control on its line, and
// where even that is too narrow the label's letters are set closer, then smaller, so no text is
// cut off or overlaps. The face stays the one already loaded.
void FitLabels(QWidget* window);

// A push button that is no default button: Enter presses it only while it has the focus.
QPushButton* PlainButton(QWidget* parent, const char* name, const QString& text, QRect place);

// The standard OK and Cancel glyphs on a dialog's two buttons, when they have none yet.
void GiveOkCancelGlyphs(QPushButton* ok, QPushButton* cancel);

// A label whose place is fixed: its letters are set closer, then smaller, until its text fits.
// With smaller false only closer: a text that still does not fit is the caller's to shorten.
void FitInPlace(QLabel* label, bool smaller = true);

// A button whose caption (a translation, or a wider desktop font) does not fit its fixed place
// gets closer letters, then smaller ones, as labels do: never a cut word.
void FitCaption(QAbstractButton* button);

// Enter presses the push button that has the focus and does nothing elsewhere; Escape does
// nothing. True when the key was one of these and has been dealt with.
bool ButtonKeysOnly(QDialog* dialog, QKeyEvent* event);

}  // namespace parlotine
