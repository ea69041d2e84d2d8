/*
 * Sends each text through one of two hooks, one for plain and one for counted texts; both start
 * null and are tested separately, so installing one leaves the other kind untranslated.
 */
#include "store/Translate.h"

#include <cstddef>
#include <vector>

namespace parlotine {

namespace {

Translator installed = nullptr;
CountTranslator installed_count = nullptr;

}  // namespace

void SetTranslator(Translator translator) {
  installed = translator;
}

std::string Translate(const char* context, const char* text) {
  return installed != nullptr ? installed(context, text) : std::string(text);
}

void SetCountTranslator(CountTranslator translator) {
  installed_count = translator;
}

std::string TranslateCount(const char* context, const char* text, long long count) {
  return installed_count != nullptr ? installed_count(context, text, count) : std::string(text);
}

std::string FillIn(std::string text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A marker without an argument is copied as it stands: with two arguments "%3" gives n = 2 and
    // stays. One digit is read, so "%12" is the first argument followed by "2".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace parlotine
