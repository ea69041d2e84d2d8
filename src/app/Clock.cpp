#include "app/Clock.h"

#include <cstdio>

namespace parlotine {

std::string DateStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char month[64] = {};
  // strftime leaves the buffer undefined when the text does not fit.
  if (std::strftime(month, sizeof month, "%b", &local) == 0) month[0] = '\0';
  char text[128];
  if (std::snprintf(text, sizeof text, "%02d:%02d - %d %s %d", local.tm_hour, local.tm_min,
                    local.tm_mday, month, local.tm_year + 1900) < 0)
    return {};
  return text;
}

}  // namespace parlotine
