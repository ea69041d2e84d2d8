#pragma once
// The hotkey: one of the function keys F1 to F12, or none. The one table of their names, which
// the settings, the key sources and the setup dialog all use.

#include <string>
#include <string_view>

namespace parlotine {

enum class FunctionKey { kNone = 0, kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12 };

inline constexpr int kFunctionKeyCount = 12;

// "F1".."F12" exactly as written; anything else is none.
FunctionKey FunctionKeyNamed(std::string_view name);
// "F1".."F12"; empty for none.
std::string FunctionKeyName(FunctionKey key);
// 1..12 for F1..F12, 0 for none.
inline int FunctionKeyNumber(FunctionKey key) {
  return static_cast<int>(key);
}
// F1..F12 for 1..12, none otherwise.
FunctionKey FunctionKeyOfNumber(int number);

}  // namespace parlotine
