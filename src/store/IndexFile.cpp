#include "store/IndexFile.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "store/DataFiles.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kEndOfText = 26;

constexpr int kLines = 2 * kSlotCount;

// Reads lines as the platform's text files did: a CR ends a line and takes an LF right after it
// along; byte 26 or the end of the bytes ends all text, and every later line is missing. Bytes
// with no CR at all have LF as their line end.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes)
      : bytes_(bytes), end_(bytes.find(kCr) == std::string_view::npos ? kLf : kCr) {}

  // The next line, as a view into the bytes: no copy of its own.
  std::optional<std::string_view> Next() {
    if (ended_ || pos_ == bytes_.size()) return std::nullopt;
    const char stops[] = {end_, kEndOfText};
    std::size_t stop = bytes_.find_first_of(std::string_view(stops, 2), pos_);
    if (stop == std::string_view::npos) stop = bytes_.size();
    const std::string_view line = bytes_.substr(pos_, stop - pos_);
    if (stop == bytes_.size() || bytes_[stop] == kEndOfText) {
      ended_ = true;
      return line;
    }
    pos_ = stop + 1;
    if (end_ == kCr && pos_ < bytes_.size() && bytes_[pos_] == kLf) ++pos_;
    return line;
  }
  // The bytes ended just after a whole line end: CR LF (or a lone CR) in a file with CR, LF in
  // one without.
  bool EndedAfterLineEnd() const {
    if (ended_ || pos_ != bytes_.size() || bytes_.empty()) return false;
    return end_ == kLf || bytes_.back() == kCr || bytes_.ends_with("\r\n");
  }

 private:
  std::string_view bytes_;
  char end_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace

std::string IndexBytes(const SlotTable& table) {
  std::string bytes;
  for (int n = 1; n <= kSlotCount; ++n) {
    bytes += table.descriptions[n];
    bytes += "\r\n";
    bytes += table.dates[n];
    bytes += "\r\n";
  }
  return bytes;
}

bool ParseIndex(std::string_view bytes, SlotTable& table) {
  LineReader reader(bytes);
  int lines = 0;
  for (int n = 1; n <= kSlotCount; ++n) {
    for (std::string* text : {&table.descriptions[n], &table.dates[n]}) {
      const std::optional<std::string_view> line = reader.Next();
      if (line) ++lines;
      text->assign(line.value_or(std::string_view()));
    }
  }
  // Exactly 198 lines: none is left after the last slot's. An editor that drops a last empty
  // line leaves the file without its final CR LF: 197 lines, the last slot's date empty.
  const bool all_lines = lines == kLines && !reader.Next();
  const bool all_but_an_empty_last = lines == kLines - 1 && reader.EndedAfterLineEnd();
  const bool whole =
      (all_lines || all_but_an_empty_last) && bytes.find(kEndOfText) == std::string_view::npos;
  if (whole) return true;
  // Whatever the damage took is no memo: kept as filled with no name, it would make record
  // refuse and be written back as memos for good.
  for (int n = 1; n <= kSlotCount; ++n) {
    if (table.descriptions[n].empty() && table.dates[n].empty()) {
      table.descriptions[n] = kEmptySlotText;
    }
  }
  return false;
}

bool ReadIndex(const std::string& dir, SlotTable& table) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(IndexFileName(dir));
  } catch (const IoError&) {
    // The file is read whole before any slot is filled, so a failure leaves every slot unread.
    for (int n = 1; n <= kSlotCount; ++n) {
      table.descriptions[n].clear();
      table.dates[n].clear();
    }
    throw;
  }
  return ParseIndex(bytes, table);
}

std::string KeepDamagedIndex(const std::string& dir, const std::string& stamp) {
  const std::string file = LinkTarget(IndexFileName(dir));
  const std::string folder = ParentDirectory(file);
  std::string kept = FreeFileName(folder, BaseName(file) + " damaged " + stamp, "");
  // A second name keeps the very file, which the next write then replaces under its own name.
  if (link(file.c_str(), kept.c_str()) == 0) {
    SyncDirectory(folder);
    return kept;
  }
  if (errno == ENOENT || errno == EACCES || errno == EROFS) {
    throw IoError::FromErrno(errno, kept);
  }
  // A file system without hard links: a copy.
  WriteFileAtomically(kept, ReadWholeFile(file));
  return kept;
}

void WriteIndex(const std::string& dir, const SlotTable& table) {
  WriteFileAtomically(IndexFileName(dir), IndexBytes(table));
}

std::string IndexSafeText(std::string text) {
  for (char& c : text) {
    if (c == kCr || c == kLf || c == kEndOfText) c = ' ';
  }
  return text;
}

}  // namespace parlotine
