#pragma once
// Moving files in the data directory without ever replacing one, and finding a free name.

#include <string>

namespace parlotine {

// Moves a file (or folder) under a new name, never replacing one that is there. Raises IoError.
void MoveFile(const std::string& from, const std::string& to);
// dir + "/" + stem + ext, or with " (2)", " (3)"... before ext: the first that no file has.
std::string FreeFileName(const std::string& dir, const std::string& stem, const std::string& ext);
// A free name beside path for a file that is in the way: "memo3 set aside.wav" for memo3.wav.
std::string SetAsideName(const std::string& path);
// Moves the file to SetAsideName(path) and returns that name. Raises IoError.
std::string SetAside(const std::string& path);
// True when both names lead to the same file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace parlotine
