#include "app/HandOver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "store/Failure.h"
#include "store/FileOps.h"
#include "store/IoError.h"
#include "store/OwnFiles.h"
#include "store/Translate.h"
#include "store/UniqueFd.h"

namespace parlotine {

namespace {

constexpr std::size_t kLongestName = 200;  // bytes before ".wav"; file systems allow 255
constexpr std::time_t kKeptFor = std::time_t{24} * 60 * 60;
// The copy is made under this and six letters or digits, then renamed: a short name whatever the
// copy's own.
constexpr const char* kTemporaryPrefix = ".handing-over-";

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

Failure NotOurFolder(const std::string& dir, const std::string& kind) {
  return Failure(FillIn(PARLOTINE_TR("HandOver",
                                     "The folder for handed-over memos \"%1\" is %2, so Parlotine "
                                     "puts no copy there: nothing was handed over."),
                        {dir, kind}));
}

// The hand-over folder, held open: made 0700 when missing, made 0700 again when it is ours and
// is not. Never a link, whatever it leads to, and never a folder of someone else's: those are
// named in the failure and left as they are. Raises Failure or IoError.
UniqueFd OpenHandOverFolder(const std::string& dir) {
  const std::string parent = ParentDirectory(dir);
  const std::string name = BaseName(dir);
  MakeDirectories(parent);
  const UniqueFd up(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!up.Valid()) throw IoError::FromErrno(errno, parent);
  if (mkdirat(up.Get(), name.c_str(), 0700) != 0 && errno != EEXIST)
    throw IoError::FromErrno(errno, dir);
  UniqueFd folder(
      openat(up.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!folder.Valid()) {
    const int err = errno;
    if (fstatat(up.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
      throw NotOurFolder(dir, EntryKind(st.st_mode));
    throw IoError::FromErrno(err, dir);
  }
  if (fstat(folder.Get(), &st) != 0) throw IoError::FromErrno(errno, dir);
  if (st.st_uid != geteuid())
    throw NotOurFolder(dir, PARLOTINE_TR("HandOver", "a folder of another user"));
  if ((st.st_mode & 07777) != 0700 && fchmod(folder.Get(), 0700) != 0)
    throw IoError::FromErrno(errno, dir);
  return folder;
}

void ClearOldCopies(int folder) {
  // Old copies only: a program that took a recent one may still be reading it. Plain files of
  // ours alone, by their names in the folder: a link goes nowhere from here. A copy that cannot
  // be removed costs a little room in the cache and nothing else.
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = fdopendir(listing);
  if (entries == nullptr) {
    close(listing);
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(entries)) {
    struct stat st;
    if (fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    if (now - st.st_mtime > kKeptFor) unlinkat(folder, entry->d_name, 0);
  }
  closedir(entries);
}

// Gives the finished copy, temp in the folder, its name there: whatever holds the name is
// replaced as a name (a link, a named pipe, a file), never written through. A folder in the way
// changes places with the copy, and goes when it is empty; one with anything in it stays, whole,
// under the temporary's hidden name.
void PutInPlace(int folder, const std::string& dir, const std::string& temp,
                const std::string& name) {
  for (int attempt = 0;; ++attempt) {
    if (renameat(folder, temp.c_str(), folder, name.c_str()) == 0) return;
    const int err = errno;
    if ((err != EISDIR && err != ENOTEMPTY && err != EEXIST) || attempt == 10)
      throw IoError::FromErrno(err, std::string(dir).append("/").append(name));
    if (renameat2(folder, temp.c_str(), folder, name.c_str(), RENAME_EXCHANGE) == 0) {
      unlinkat(folder, temp.c_str(), AT_REMOVEDIR);
      return;
    }
    // A file system that cannot exchange: an empty folder goes, then the rename again.
    if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
      throw IoError::FromErrno(errno, std::string(dir).append("/").append(name));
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
      // Counted as every other byte is: a name in Latin-1 is cut too.
      if (name.size() >= kLongestName) break;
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

HandOverSource OpenHandOver(const ProgramState& state, int slot) {
  const std::string memo = state.MemoFileName(slot);
  // Not a FIFO or a device, which a read would wait on for ever.
  if (!IsFile(memo)) throw Failure(PARLOTINE_TR("Transport", "Unable to locate audio file"));
  HandOverSource source;
  source.memo = OpenFile(memo, O_RDONLY);
  struct stat st;
  if (fstat(source.memo.Get(), &st) != 0) throw IoError::FromErrno(errno, memo);
  source.size = static_cast<std::uint64_t>(st.st_size);
  source.name = HandOverName(state.table.descriptions.at(slot), state.table.dates.at(slot), slot);
  return source;
}

std::string CopyHandedOver(const HandOverSource& source, const std::string& dir) {
  const UniqueFd folder = OpenHandOverFolder(dir);
  ClearOldCopies(folder.Get());
  std::string temp;
  UniqueFd out = CreateTemporaryIn(folder.Get(), dir, kTemporaryPrefix, 0600, temp);
  try {
    if (const int err = CopyFileData(source.memo.Get(), out.Get()))
      throw IoError::FromErrno(err, std::string(dir).append("/").append(temp));
    if (close(out.Release()) != 0)
      throw IoError::FromErrno(errno, std::string(dir).append("/").append(temp));
    PutInPlace(folder.Get(), dir, temp, source.name);
  } catch (...) {
    unlinkat(folder.Get(), temp.c_str(), 0);
    throw;
  }
  return std::string(dir).append("/").append(source.name);
}

std::string HandOverCopy(const ProgramState& state, int slot, const std::string& dir) {
  return CopyHandedOver(OpenHandOver(state, slot), dir);
}

}  // namespace parlotine
