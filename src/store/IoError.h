#pragma once
// A failed file operation, with the message the user is shown for its kind.

#include <string>
#include <utility>

#include "store/Failure.h"

namespace parlotine {

class IoError : public Failure {
 public:
  IoError(const std::string& message, int code, std::string path = {})
      : Failure(message), code_(code), path_(std::move(path)) {}
  // From the errno of the failed call.
  static IoError FromErrno(int errnum);
  // The same for a call on path: ENOENT is "Invalid filename" when path's folder is missing.
  static IoError FromErrno(int errnum, const std::string& path);
  int Code() const { return code_; }
  // The file the call was on; empty when not known.
  const std::string& Path() const { return path_; }

 private:
  int code_;
  std::string path_;
};

// "File not found", "Invalid filename", "Too many open files", "File access denied", "Disk full";
// any other failure in the C library's words, in the user's language, after the file's name when
// there is one: "\"/home/ann/memos/memo3.wav\": Input/output error".
std::string IoErrorMessage(int errnum, const std::string& path = {});
// The C library's words for errnum in the language of the user's locale (strerror_l).
std::string ErrnoWords(int errnum);

}  // namespace parlotine
