#pragma once
// The file operations the store uses, with errno turned into IoError.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/IoError.h"
#include "store/UniqueFd.h"

namespace parlotine {

bool IsFile(const std::string& path);  // exists and is not a directory
bool Exists(const std::string& path);
// Leads to a plain file, links followed: no folder, named pipe, socket or device.
bool IsRegularFile(const std::string& path);
// Something is there under that name, even a link that leads nowhere.
bool HasEntry(const std::string& path);
// A plain file under that very name, not a link to one: the test for files of our own.
bool IsFileItself(const std::string& path);

// What an entry that is no plain file is, for a message: "a folder", "a named pipe"...
std::string EntryKind(mode_t mode);
// The failure for an entry that is no plain file, naming it: "\"path\" is a named pipe, not a
// file: Parlotine cannot use it."
IoError NotAFile(const std::string& path, mode_t mode);

// Where a whole-file write of path lands: path itself, or the file its symbolic links lead to; a
// link that leads nowhere leads to the missing file it names.
std::string LinkTarget(const std::string& path);
// Opens an existing file without ever blocking (on a named pipe, say). Raises IoError: a folder is
// "File access denied", anything else that is no plain file NotAFile. flags are added to
// O_NONBLOCK and O_CLOEXEC; with O_NOFOLLOW a link is refused as well.
UniqueFd OpenFile(const std::string& path, int flags);
// Reads the whole file, the same way. Raises IoError.
std::string ReadWholeFile(const std::string& path);
// Writes a temporary file beside the file path leads to, flushes it to disk and renames it over
// that file, so a link stays a link and its target gets the bytes. Raises IoError ("Disk full"
// for a short write; NotAFile for a named pipe or the like, which is never replaced); the file is
// then untouched and no temporary is left.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// The name is prefix and six letters or digits, as the temporaries of mkstemp and of
// WriteFileAtomically are; the latter's prefix is "." + the file's name + ".".
bool IsTemporaryName(const std::string& name, const std::string& prefix);
// The last part of path: "memo3.wav" for "/data/memo3.wav".
std::string BaseName(const std::string& path);
// Makes a rename in dir durable. Best effort: never fails.
void SyncDirectory(const std::string& dir);
// The folder that holds path: "." for a bare name, "/" for a name at the root.
std::string ParentDirectory(const std::string& path);
// Creates the directory and its parents when missing, each for the user alone (0700); folders
// already there keep their permissions. Raises IoError.
void MakeDirectories(const std::string& path);

// Writes all size bytes at the descriptor's offset, going on after signals and short writes. 0,
// or the errno of the failure: ENOSPC for a write that stores nothing.
int WriteAll(int fd, const void* data, std::size_t size);
// The same at offset, leaving the descriptor's offset alone.
int WriteAllAt(int fd, const void* data, std::size_t size, std::uint64_t offset);

// A seam for tests: the next writes add at most this many bytes to their files in all, then fail
// as a short write ("Disk full"), as on a full disk, where bytes written over a file's own still
// fit. Every write of a whole file or a recording goes through it. With only_into, only the
// writes into files whose name holds that text count and fail (a temporary's name holds its
// file's): a test of the index's write is not cut short by the erase journal before it. SIZE_MAX
// turns it off.
void SetWriteLimitForTesting(std::size_t bytes, std::string only_into = "");

}  // namespace parlotine
