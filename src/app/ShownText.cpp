#include "app/ShownText.h"

#include <array>
#include <cstddef>

#include "store/Settings.h"
#include "store/SlotTable.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// Windows-1252 0x80..0x9F; the five bytes the code page leaves unassigned keep their C1 code
// points, so every byte still shows as something. Outside that range the code page is Latin-1:
// the byte is the code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::string FromWindows1252(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(text, b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char32_t{b});
  }
  return text;
}

}  // namespace

bool IsUtf8(const std::string& bytes) {
  const std::size_t size = bytes.size();
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t i = 0; i < size;) {
    const unsigned char lead = at(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // The range the second byte may take: narrower after E0, ED, F0 and F4, which would
    // otherwise start an overlong form, a surrogate or a code point past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > size) return false;
    if (at(i + 1) < low || at(i + 1) > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if ((at(i + k) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

std::string ShownText(const std::string& bytes) {
  return IsUtf8(bytes) ? bytes : FromWindows1252(bytes);
}

std::string ShownDescription(const std::string& stored) {
  if (stored == kEmptySlotText) return PARLOTINE_TR("MemoList", "Empty recording slot");
  if (stored == kQuickMemoName) return PARLOTINE_TR("MemoList", "untitled quickMemo");
  return ShownText(stored);
}

std::string ShownHotkey(const std::string& stored) {
  if (stored == kHotkeyDefault) return PARLOTINE_TR("Hotkey", "disabled");
  return ShownText(stored);
}

std::string StoredHotkey(const std::string& shown) {
  if (shown != kHotkeyDefault && shown == ShownHotkey(kHotkeyDefault)) return kHotkeyDefault;
  return shown;
}

}  // namespace parlotine
