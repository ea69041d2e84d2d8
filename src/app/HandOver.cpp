#include "app/HandOver.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "store/Failure.h"
#include "store/FileOps.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

constexpr std::size_t kLongestName = 200;  // bytes before ".wav"; file systems allow 255
constexpr auto kKeptFor = std::chrono::hours(24);

// The length of the UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void ClearOldCopies(const std::string& dir) {
  // Old copies only: a program that took a recent one may still be reading it. A copy that
  // cannot be removed costs a little room in the cache and nothing else.
  namespace fs = std::filesystem;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && now - entry.last_write_time(ignored) > kKeptFor)
      fs::remove(entry.path(), ignored);
  }
}

}  // namespace

std::string HandOverName(const std::string& description, const std::string& date, int slot) {
  const std::string wanted = date.empty() ? description : description + " " + date;
  std::string name;
  for (std::size_t i = 0; i < wanted.size();) {
    const std::size_t length = Utf8Length(wanted, i);
    const unsigned char c = static_cast<unsigned char>(wanted[i]);
    if (length == 0) {
      name += '_';  // a byte of another character set
      ++i;
      continue;
    }
    if (length > 1) {
      if (name.size() + length > kLongestName) break;
      name.append(wanted, i, length);
    } else if (c == '/' || c == '\\') {
      name += '-';
    } else if (c == ':') {
      name += '.';  // the date's "09:12", as other systems take ':' for a separator
    } else if (c == ' ' || c < 0x20 || c == 0x7F) {
      // Blanks and control characters as one blank: "Untitled memo " and its date take one.
      if (name.empty() || name.back() != ' ') name += ' ';
    } else {
      name += static_cast<char>(c);
    }
    i += length;
    if (name.size() >= kLongestName) break;
  }
  // No hidden file, nothing that starts like an option, no blanks at either end.
  const std::size_t first = name.find_first_not_of(" .-");
  const std::size_t last = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  if (name.empty()) name = "memo " + std::to_string(slot);
  return name + ".wav";
}

std::string HandOverCopy(const ProgramState& state, int slot, const std::string& dir) {
  const std::string memo = state.MemoFileName(slot);
  // Not a FIFO or a device, which a read would wait on for ever.
  if (!IsFile(memo)) throw Failure(PARLOTINE_TR("Transport", "Unable to locate audio file"));
  const std::string bytes = ReadWholeFile(memo);
  MakeDirectories(dir);
  ClearOldCopies(dir);
  std::string copy =
      dir + "/" + HandOverName(state.table.descriptions.at(slot), state.table.dates.at(slot), slot);
  WriteFileAtomically(copy, bytes);
  return copy;
}

}  // namespace parlotine
