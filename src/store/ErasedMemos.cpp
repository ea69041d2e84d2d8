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
  std::string name = date.empty() ? description : description + " - " + date;
  for (char& c : name) {
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  // Not hidden, no blanks at either end.
  const std::size_t first = name.find_first_not_of(" .");
  name = first == std::string::npos ? std::string() : name.substr(first);
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  if (name.size() > kMaxNameBytes) {
    name.resize(kMaxNameBytes);
    // A UTF-8 character cut in two is dropped whole.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
      name.pop_back();
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
  }
  if (name.empty()) return "Erased memo";
  // Never a memo file's name, which the next recording of that slot would need.
  if (name.size() > 4 && name.compare(0, 4, "memo") == 0 &&
      name.find_first_not_of("0123456789", 4) == std::string::npos)
    name += " erased";
  return name;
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
    if (errno == EEXIST) throw IoError::FromErrno(errno);
    MoveFile(path, kept);  // a file system without hard links
    SyncDirectory(folder);
  }
  SyncDirectory(ParentDirectory(path));
  return kept;
}

}  // namespace parlotine
