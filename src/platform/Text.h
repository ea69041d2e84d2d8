#pragma once
// Conversion between the stored byte texts and what the windows show.

#include <QString>
#include <string>

namespace parlotine {

// UTF-8; a text that is not valid UTF-8 (written elsewhere) is read as Windows-1252 so it stays
// readable. Showing never changes what is stored.
QString ShowText(const std::string& bytes);
// What the user typed, stored as UTF-8.
std::string StoreText(const QString& text);

}  // namespace parlotine
