#pragma once
// The user's language: the program's own translations and Qt's, chosen from the system locale.

class QCoreApplication;

namespace parlotine {

// Installs the translations for QLocale::system()'s languages, where there are any (English
// otherwise), and routes the core's texts through them. Call once, before any window is made.
void LoadTranslations(QCoreApplication& app);

}  // namespace parlotine
