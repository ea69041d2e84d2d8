#pragma once
// The file operations the store uses, with errno turned into IoError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace parlotine {

bool IsFile(const std::string& path);  // exists and is not a directory
bool Exists(const std::string& path);
// Reads the whole file. Raises IoError.
std::string ReadWholeFile(const std::string& path);
// Writes a temporary file beside path, flushes it to disk and renames it over path. Raises
// IoError ("Disk full" for a short write); path is then untouched and no temporary is left.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// Deletes a file; false when it could not.
bool DeleteFile(const std::string& path);
// The last part of path: "memo3.wav" for "/data/memo3.wav".
std::string BaseName(const std::string& path);
// Makes a rename in dir durable. Best effort: never fails.
void SyncDirectory(const std::string& dir);
// The folder that holds path: "." for a bare name, "/" for a name at the root.
std::string ParentDirectory(const std::string& path);
// Creates the directory and its parents when missing. Raises IoError.
void MakeDirectories(const std::string& path);

// Writes all size bytes at the descriptor's offset, going on after signals and short writes. 0,
// or the errno of the failure: ENOSPC for a write that stores nothing.
int WriteAll(int fd, const void* data, std::size_t size);
// The same at offset, leaving the descriptor's offset alone.
int WriteAllAt(int fd, const void* data, std::size_t size, std::uint64_t offset);

// A seam for tests: the next writes add at most this many bytes to their files in all, then fail
// as a short write ("Disk full"), as on a full disk, where bytes written over a file's own still
// fit. SIZE_MAX turns it off.
void SetWriteLimitForTesting(std::size_t bytes);

}  // namespace parlotine
