#pragma once
// A failed file operation, with the message the user is shown for its kind.

#include <string>

#include "store/Failure.h"

namespace parlotine {

class IoError : public Failure {
 public:
  IoError(const std::string& message, int code) : Failure(message), code_(code) {}
  // From the errno of the failed call.
  static IoError FromErrno(int errnum);
  // The same for a call on path: ENOENT is "Invalid filename" when path's folder is missing.
  static IoError FromErrno(int errnum, const std::string& path);
  int Code() const { return code_; }

 private:
  int code_;
};

// "File not found", "Invalid filename", "Too many open files", "File access denied", "Disk full"
// or "I/O error N".
std::string IoErrorMessage(int errnum);

}  // namespace parlotine
