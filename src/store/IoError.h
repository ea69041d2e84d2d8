#pragma once
// A failed file operation, with the message the user is shown for its kind.

#include <string>

#include "app/Failure.h"

namespace parlotine {

class IoError : public Failure {
 public:
  IoError(const std::string& message, int code) : Failure(message), code_(code) {}
  // From the errno of the failed call.
  static IoError FromErrno(int errnum);
  // A write that stored fewer bytes than asked.
  static IoError DiskFull();
  int Code() const { return code_; }

 private:
  int code_;
};

// "File not found", "Invalid filename", "Too many open files", "File access denied" or
// "I/O error N".
std::string IoErrorMessage(int errnum);

}  // namespace parlotine
