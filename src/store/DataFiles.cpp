/*
 * Joins paths as plain text: dir comes without a trailing slash, and slot is not range-checked.
 */
#include "store/DataFiles.h"

namespace parlotine {

std::string MemoFileName(const std::string& dir, int slot) {
  return dir + "/memo" + std::to_string(slot) + ".wav";
}

std::string IndexFileName(const std::string& dir) {
  return dir + "/DPHONE.DAT";
}

std::string TemplateFileName(const std::string& dir) {
  return dir + "/blnk.wav";
}

}  // namespace parlotine
