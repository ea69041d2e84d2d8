#pragma once
// The texts the user reads, marked for translation and translated through the hook the windows
// install; without one (the core's tests, a tool) every text stays the English it is written in.

#include <initializer_list>
#include <string>

namespace parlotine {

// Returns the translation of text (UTF-8) in context, or text itself when there is none.
using Translator = std::string (*)(const char* context, const char* text);

// Installs the hook; nullptr goes back to the English texts.
void SetTranslator(Translator translator);

std::string Translate(const char* context, const char* text);

// The same for a text about count things: the translation in the plural form the language gives
// that count (Polish and Russian have three), or text itself when there is none.
using CountTranslator = std::string (*)(const char* context, const char* text, long long count);
void SetCountTranslator(CountTranslator translator);
std::string TranslateCount(const char* context, const char* text, long long count);

// Puts each argument in place of its marker: %1 for the first, %2 for the second and so on, in a
// single pass, so that an argument holding "%2" stays as it is. Translations may move the markers.
std::string FillIn(std::string text, std::initializer_list<std::string> args);

}  // namespace parlotine

// A user's text, found by the translation tools (lupdate takes it for QT_TRANSLATE_NOOP) and
// translated where it is used. Stored texts (the index's, the file names) never go through it.
#define PARLOTINE_TR(context, text) ::parlotine::Translate(context, text)
// The same mark on a constant that is translated later, by PARLOTINE_TR with the same context.
#define PARLOTINE_TR_NOOP(context, text) text
// The mark of a text about a number of things (lupdate takes it for QT_TRANSLATE_N_NOOP, so each
// language gives its plural forms), translated by TranslateCount with the same context.
#define PARLOTINE_TR_N_NOOP(context, text) text
