#pragma once
// What a screen reader needs of the windows that Qt does not give them by their classes: the
// announcer's status bar and notices, the top-level windows as frames, and line edits whose text
// is one run of attributes (Qt's own says none for every character, and Orca then reads the text
// one character short).

namespace parlotine {

// Once, before the first window is shown; calling it again does nothing.
void InstallAccessibleRoles();

}  // namespace parlotine
