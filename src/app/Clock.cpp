#include "app/Clock.h"

#include <cstdio>

namespace parlotine {

std::string DateStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char month[64] = {};
  std::strftime(month, sizeof month, "%b", &local);
  char text[128];
  std::snprintf(text, sizeof text, "%02d:%02d - %d %s %d", local.tm_hour, local.tm_min,
                local.tm_mday, month, local.tm_year + 1900);
  return text;
}

std::string FileNameStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
  return text;
}

}  // namespace parlotine
