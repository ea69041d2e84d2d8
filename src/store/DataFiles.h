#pragma once
// The names of the program's files in the data directory.

#include <string>

namespace parlotine {

// dir + "/memo" + slot + ".wav"
std::string MemoFileName(const std::string& dir, int slot);
// dir + "/DPHONE.DAT"
std::string IndexFileName(const std::string& dir);
// dir + "/blnk.wav"
std::string TemplateFileName(const std::string& dir);

}  // namespace parlotine
