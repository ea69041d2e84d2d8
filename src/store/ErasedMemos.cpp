#include "store/ErasedMemos.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

constexpr std::size_t kMaxNameBytes = 200;
constexpr std::string_view kSetAsidePrefix = ".erased-memo";
constexpr std::string_view kSetAsideSuffix = ".wav";

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The length of the UTF-8 sequence that starts text at i, or 0 when none valid does (overlong
// forms, surrogates and values past U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A text written elsewhere, as the windows show it: Windows-1252 (its five unassigned bytes as
// the C1 controls they stand for).
std::string Windows1252AsUtf8(std::string_view text) {
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t{byte});
  }
  return out;
}

// The text as valid UTF-8 with no "/", no control characters (blanks in their place) and no
// bidirectional marks, embeddings, overrides or isolates (dropped).
std::string CleanNameText(const std::string& text) {
  const std::string utf8 = IsValidUtf8(text) ? text : Windows1252AsUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8Length(utf8, i);
    const std::string_view one(utf8.data() + i, length);
    i += length;
    char32_t value = static_cast<unsigned char>(one[0]);
    if (length > 1) {
      value &= 0xFF >> (length + 1);
      for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
    }
    const bool bidi = value == 0x061C || value == 0x200E || value == 0x200F ||
                      (value >= 0x202A && value <= 0x202E) || (value >= 0x2066 && value <= 0x2069);
    if (bidi) continue;
    if (value == '/' || value < 0x20 || (value >= 0x7F && value < 0xA0) || value == 0x2028 ||
        value == 0x2029) {
      out += ' ';
    } else {
      out.append(one);
    }
  }
  return out;
}

}  // namespace

std::string SetAsideErasedName(int slot) {
  return std::string(kSetAsidePrefix) + std::to_string(slot) + std::string(kSetAsideSuffix);
}

int SetAsideErasedSlot(const std::string& name) {
  const std::string_view text(name);
  if (!text.starts_with(kSetAsidePrefix) || !text.ends_with(kSetAsideSuffix)) return 0;
  const std::string_view digits = text.substr(
      kSetAsidePrefix.size(), text.size() - kSetAsidePrefix.size() - kSetAsideSuffix.size());
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return 0;
  int slot = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    slot = slot * 10 + (c - '0');
  }
  return slot;
}

std::string ErasedMemoName(const std::string& description, const std::string& date) {
  // Not hidden, not an option, no blanks at either end, and cut to fit, never in the middle of a
  // UTF-8 character.
  const auto tidy = [](std::string text, std::size_t most) {
    const std::size_t first = text.find_first_not_of(" .-");
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.size() > most) {
      text.resize(most);
      while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
      if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    }
    while (!text.empty() && text.back() == ' ')
      text.pop_back();
    return text;
  };
  // The date is kept whole, so that the name still says it: the description gives way.
  const std::string when = tidy(CleanNameText(date), kMaxNameBytes / 2);
  const std::size_t room = when.empty() ? kMaxNameBytes : kMaxNameBytes - when.size() - 3;
  const std::string what = tidy(CleanNameText(description), room);
  std::string name = what.empty() ? when : when.empty() ? what : what + " - " + when;
  if (name.empty()) return "Erased memo";
  // Never a memo file's name, which the next recording of that slot would need.
  if (name.size() > 4 && name.compare(0, 4, "memo") == 0 &&
      name.find_first_not_of("0123456789", 4) == std::string::npos)
    name += " erased";
  return name;
}

std::optional<NamedMemo> ReadErasedMemoName(const std::string& file_name) {
  std::string_view rest(file_name);
  if (!rest.ends_with(kSetAsideSuffix)) return std::nullopt;
  rest.remove_suffix(kSetAsideSuffix.size());
  // " (N)": a second memo of the same name, in the trash or beside it.
  if (rest.ends_with(')')) {
    const std::size_t open = rest.rfind(" (");
    if (open != std::string_view::npos && open + 3 < rest.size() &&
        AllDigits(rest.substr(open + 2, rest.size() - open - 3)))
      rest = rest.substr(0, open);
  }
  const std::string_view base = rest;
  // "<description> - hh:nn - d mmm yyyy", the month being the locale's abbreviation.
  const auto cut_word = [&rest]() -> std::string_view {
    const std::size_t blank = rest.rfind(' ');
    if (blank == std::string_view::npos) return {};
    const std::string_view word = rest.substr(blank + 1);
    rest = rest.substr(0, blank);
    return word;
  };
  const std::string_view year = cut_word();
  const std::string_view month = cut_word();
  const std::string_view day = cut_word();
  if (year.size() != 4 || !AllDigits(year) || month.empty() || month.size() > 32 || day.empty() ||
      day.size() > 2 || !AllDigits(day) || !rest.ends_with(" -"))
    return std::nullopt;
  rest.remove_suffix(2);
  const std::string_view time = cut_word();
  if (time.size() != 5 || time[2] != ':' || !AllDigits(time.substr(0, 2)) ||
      !AllDigits(time.substr(3)) || !rest.ends_with(" -"))
    return std::nullopt;
  rest.remove_suffix(2);
  if (rest.empty()) return std::nullopt;
  return NamedMemo{std::string(rest), std::string(base.substr(rest.size() + 3))};
}

std::string NumberedWaveName(const std::string& stem, int n) {
  if (n < 2) return stem + std::string(kSetAsideSuffix);
  return stem + " (" + std::to_string(n) + ")" + std::string(kSetAsideSuffix);
}

std::string NameErasedMemo(const std::string& path, const std::string& name) {
  std::string named = FreeFileName(ParentDirectory(path), name, ".wav");
  MoveFile(path, named);
  return named;
}

std::string KeepInErasedMemos(const std::string& dir, const std::string& path,
                              const std::string& name) {
  const std::string folder = dir + "/" + kErasedMemosFolder;
  MakeDirectories(folder);
  std::string kept = FreeFileName(folder, name, ".wav");
  // A rename between two folders may reach the disk half done, gone from one and not yet in the
  // other. So the new name is made and flushed first, and only then is the old one removed and
  // its folder (which holds the new folder's name too) flushed: a power cut at any point leaves
  // the memo under one name or both, never under none.
  if (link(path.c_str(), kept.c_str()) == 0) {
    SyncDirectory(folder);
    unlink(path.c_str());
  } else {
    if (errno == EEXIST) throw IoError::FromErrno(errno, kept);
    MoveFile(path, kept);  // a file system without hard links
    SyncDirectory(folder);
  }
  SyncDirectory(ParentDirectory(path));
  return kept;
}

}  // namespace parlotine
