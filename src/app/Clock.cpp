#include "app/Clock.h"

#include <iconv.h>
#include <langinfo.h>

#include <cstdio>
#include <cstring>

namespace parlotine {

namespace {

// A text of the locale's character set as UTF-8; unchanged when that set is UTF-8 already or the
// text cannot be converted.
std::string LocaleTextAsUtf8(const std::string& text) {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0) return text;
  iconv_t convert = iconv_open("UTF-8", codeset);
  // iconv_open's failure is (iconv_t)-1, a pointer made of an integer.
  if (convert == reinterpret_cast<iconv_t>(-1)) return text;  // NOLINT(performance-no-int-to-ptr)
  std::string in = text;
  char out[256] = {};
  char* from = in.data();
  std::size_t from_left = in.size();
  char* to = out;
  std::size_t to_left = sizeof out - 1;
  const std::size_t done = iconv(convert, &from, &from_left, &to, &to_left);
  iconv_close(convert);
  if (done == static_cast<std::size_t>(-1) || from_left != 0) return text;
  return std::string(out, static_cast<std::size_t>(to - out));
}

}  // namespace

std::string DateStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char month[64] = {};
  // strftime leaves the buffer undefined when the text does not fit.
  if (std::strftime(month, sizeof month, "%b", &local) == 0) month[0] = '\0';
  char text[160];
  if (std::snprintf(text, sizeof text, "%02d:%02d - %d %s %d", local.tm_hour, local.tm_min,
                    local.tm_mday, LocaleTextAsUtf8(month).c_str(), local.tm_year + 1900) < 0)
    return {};
  return text;
}

std::string FileNameStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  // strftime leaves the buffer undefined when the text does not fit.
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local) == 0) text[0] = '\0';
  return text;
}

}  // namespace parlotine
