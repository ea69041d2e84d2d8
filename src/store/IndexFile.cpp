#include "store/IndexFile.h"

#include "store/DataFiles.h"
#include "store/FileOps.h"
#include "store/IoError.h"

namespace parlotine {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kEndOfText = 26;

// Reads lines as the platform's text files did: a CR ends a line and takes an LF right after it
// along; byte 26 or the end of the bytes ends all text, and every later line is empty.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  std::string Next() {
    if (ended_) return {};
    std::size_t stop = bytes_.find_first_of(std::string_view("\r\x1a", 2), pos_);
    if (stop == std::string_view::npos) stop = bytes_.size();
    std::string line(bytes_.substr(pos_, stop - pos_));
    if (stop == bytes_.size() || bytes_[stop] == kEndOfText) {
      ended_ = true;
      return line;
    }
    pos_ = stop + 1;
    if (pos_ < bytes_.size() && bytes_[pos_] == kLf) ++pos_;
    return line;
  }

 private:
  std::string_view bytes_;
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

void ParseIndex(std::string_view bytes, SlotTable& table) {
  LineReader reader(bytes);
  for (int n = 1; n <= kSlotCount; ++n) {
    table.descriptions[n] = reader.Next();
    table.dates[n] = reader.Next();
  }
}

void ReadIndex(const std::string& dir, SlotTable& table) {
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
  ParseIndex(bytes, table);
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
