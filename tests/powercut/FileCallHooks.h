#pragma once
// What the interposed file calls tell the file trace: each call after libc has made it, with its
// result. Plain C linkage and types, so that FileCalls.cpp needs no libc header of its own.

#include <sys/types.h>

extern "C" {

// AT_FDCWD, for the calls that take no folder.
inline constexpr int kParlotineAtCwd = -100;

// Whether open's flags ask for a mode argument (O_CREAT, O_TMPFILE).
int parlotine_open_takes_mode(int flags);
// The flags creat and mkstemp open with.
int parlotine_creat_flags();
// The descriptor's offset, when it is traced; a write there is about to come.
long long parlotine_trace_position(int fd);

void parlotine_traced_open(int dirfd, const char* path, int flags, int fd);
void parlotine_traced_write(int fd, const void* data, ssize_t written, long long offset);
void parlotine_traced_truncate(int fd, long long length);
void parlotine_traced_sync(int fd);
void parlotine_traced_close(int fd);
void parlotine_traced_rename(int from_dir, const char* from, int to_dir, const char* to);
void parlotine_traced_link(int from_dir, const char* from, int to_dir, const char* to);
void parlotine_traced_unlink(int dirfd, const char* path);
void parlotine_traced_mkdir(int dirfd, const char* path);
}
