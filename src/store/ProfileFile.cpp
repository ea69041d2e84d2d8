#include "store/ProfileFile.h"

#include <cstddef>
#include <vector>

#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// The read buffer of the profile-string service held 1,024 bytes with the terminating zero.
constexpr std::size_t kMaxValueLength = 1023;

enum class Kind { kOther, kSection, kKey };

// One line of the file, as offsets into its bytes: the text is [begin, text_end), its line end
// (LF or CR LF, or nothing at the end of the file) runs up to end.
struct Line {
  std::size_t begin = 0;
  std::size_t text_end = 0;
  std::size_t end = 0;
  Kind kind = Kind::kOther;
  std::string_view name;  // the section's or the key's name, without surrounding blanks
  std::size_t value_begin = 0;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

void Classify(std::string_view bytes, Line& line) {
  std::string_view text = bytes.substr(line.begin, line.text_end - line.begin);
  std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return;
  if (trimmed.front() == '[') {
    std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return;
    line.kind = Kind::kSection;
    line.name = Trim(trimmed.substr(1, close - 1));
    return;
  }
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return;
  line.kind = Kind::kKey;
  line.name = Trim(text.substr(0, equals));
  line.value_begin = line.begin + equals + 1;
}

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    Line line;
    line.begin = pos;
    std::size_t lf = bytes.find('\n', pos);
    line.end = lf == std::string_view::npos ? bytes.size() : lf + 1;
    line.text_end = lf == std::string_view::npos ? bytes.size() : lf;
    if (lf != std::string_view::npos && line.text_end > line.begin &&
        bytes[line.text_end - 1] == '\r') {
      --line.text_end;
    }
    Classify(bytes, line);
    lines.push_back(line);
    pos = line.end;
  }
  return lines;
}

// Where the first section of that name starts and ends, as line indexes: the header, and the
// line after the section's last line. Later sections of the same name are not looked at.
struct SectionRange {
  std::size_t header = 0;
  std::size_t end = 0;
  bool found = false;
};

SectionRange FindSection(const std::vector<Line>& lines, std::string_view section) {
  SectionRange range;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == Kind::kSection && SameName(lines[i].name, section)) {
      range.header = i;
      range.found = true;
      break;
    }
  }
  if (!range.found) return range;
  range.end = range.header + 1;
  while (range.end < lines.size() && lines[range.end].kind != Kind::kSection)
    ++range.end;
  return range;
}

const Line* FindKey(const std::vector<Line>& lines, const SectionRange& range,
                    std::string_view key) {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    if (lines[i].kind == Kind::kKey && SameName(lines[i].name, key)) return &lines[i];
  }
  return nullptr;
}

// The file's own line end, so that an added line looks like the others.
std::string_view LineEndOf(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.end == line.text_end) continue;
    return line.end - line.text_end == 2 ? "\r\n" : "\n";
  }
  return "\n";
}

// The line end that closes a last line which had none. A CR right before an LF counts as part
// of the line end, so a text ending in CR keeps it only when CR LF follows.
std::string_view ClosingLineEnd(std::string_view text, std::string_view eol) {
  return !text.empty() && text.back() == '\r' ? "\r\n" : eol;
}

bool IsBlankLine(std::string_view bytes, const Line& line) {
  return Trim(bytes.substr(line.begin, line.text_end - line.begin)).empty();
}

}  // namespace

std::string ProfileFile::ReadFrom(std::string_view bytes, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
  std::vector<Line> lines = SplitLines(bytes);
  SectionRange range = FindSection(lines, section);
  if (!range.found) return fallback;
  const Line* line = FindKey(lines, range, key);
  if (line == nullptr) return fallback;
  std::string_view value = bytes.substr(line->value_begin, line->text_end - line->value_begin);
  return std::string(value.substr(0, kMaxValueLength));
}

std::string ProfileFile::WriteInto(std::string_view bytes, const std::string& section,
                                   const std::string& key, const std::string& value) {
  // A line break inside the value would end the line and turn the rest into a line of its own.
  std::string clean = value;
  for (char& c : clean) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::vector<Line> lines = SplitLines(bytes);
  std::string_view eol = LineEndOf(lines);
  SectionRange range = FindSection(lines, section);
  std::string out;
  if (!range.found) {
    out = bytes;
    if (!out.empty() && out.back() != '\n') out += ClosingLineEnd(out, eol);
    out += "[" + section + "]";
    out += eol;
    out += key + "=" + clean;
    out += eol;
    return out;
  }
  if (const Line* line = FindKey(lines, range, key)) {
    out = bytes.substr(0, line->value_begin);
    out += clean;
    out += bytes.substr(line->text_end);
    return out;
  }
  // The new key goes after the section's last line that is not blank, so a blank line that
  // parts it from the next section stays where it is.
  std::size_t last = range.header;
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    if (!IsBlankLine(bytes, lines[i])) last = i;
  }
  const Line& after = lines[last];
  out = bytes.substr(0, after.end);
  if (after.end == after.text_end) out += ClosingLineEnd(out, eol);  // last line had no end
  out += key + "=" + clean;
  out += eol;
  out += bytes.substr(after.end);
  return out;
}

std::string ProfileFile::Read(const std::string& section, const std::string& key,
                              const std::string& fallback) const {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path_);
  } catch (const IoError&) {
    return fallback;
  }
  return ReadFrom(bytes, section, key, fallback);
}

void ProfileFile::Write(const std::string& section, const std::string& key,
                        const std::string& value) const {
  try {
    std::string bytes;
    if (Exists(path_)) {
      // An existing file that cannot be read must not be replaced by one holding only this key.
      bytes = ReadWholeFile(path_);
    } else {
      MakeDirectories(ParentDirectory(path_));
    }
    WriteFileAtomically(path_, WriteInto(bytes, section, key, value));
  } catch (const IoError&) {
    throw Failure(FillIn(PARLOTINE_TR("Files", "Unable to write to %1"), {kSettingsFileName}));
  }
}

}  // namespace parlotine
