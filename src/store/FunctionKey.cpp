/*
 * Converts function keys between enum value, number and name; since the enum value is the number,
 * the range check before the cast keeps out values that have no enumerator.
 */
#include "store/FunctionKey.h"

namespace parlotine {

FunctionKey FunctionKeyOfNumber(int number) {
  if (number < 1 || number > kFunctionKeyCount) return FunctionKey::kNone;
  return static_cast<FunctionKey>(number);
}

std::string FunctionKeyName(FunctionKey key) {
  const int number = FunctionKeyNumber(key);
  if (number == 0) return {};
  return "F" + std::to_string(number);
}

FunctionKey FunctionKeyNamed(std::string_view name) {
  // Whole names are compared, so "f1" and "F01" give kNone.
  for (int n = 1; n <= kFunctionKeyCount; ++n) {
    const FunctionKey key = FunctionKeyOfNumber(n);
    if (name == FunctionKeyName(key)) return key;
  }
  return FunctionKey::kNone;
}

}  // namespace parlotine
