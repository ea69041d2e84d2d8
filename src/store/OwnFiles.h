#pragma once
// Files of our own in a folder held open by its descriptor: made new under a temporary name, never
// through what is under a name already, then renamed into place; and a file's bytes copied in
// bounded memory, its holes kept.

#include <sys/types.h>

#include <string>

#include "store/UniqueFd.h"

namespace parlotine {

// Makes a new file in the folder dir (a descriptor) named prefix and six letters or digits,
// exclusively and never through a link (O_EXCL|O_NOFOLLOW), with mode; its name goes to name.
// Raises IoError naming where + "/" + the name.
UniqueFd CreateTemporaryIn(int dir, const std::string& where, const std::string& prefix,
                           mode_t mode, std::string& name);

// Renames from to to, both in the folder dir, only when to is free. 0, or errno: EEXIST when
// something, even a link that leads nowhere, holds the name.
int RenameIfFreeIn(int dir, const std::string& from, const std::string& to);

// Copies the bytes of in, a plain file, into out, a new empty one, in bounded memory: a clone
// where the file system shares blocks, else copy_file_range over each run of data, else pread
// and pwrite in 64 KiB pieces. Holes stay holes (SEEK_DATA and SEEK_HOLE), so a sparse file takes
// no more room than its data. Copies as many bytes as in had when the copy began; in's offset
// moves. 0, or errno.
int CopyFileData(int in, int out);

// A seam for tests: false leaves clones and copy_file_range out, as where a file system or a
// kernel refuses them, so the read and write pieces are used.
void SetKernelCopyForTesting(bool on);

}  // namespace parlotine
