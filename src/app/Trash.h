#pragma once
// The desktop's trash, where an erased memo goes so that it can be found and restored.

#include <string>

namespace parlotine {

class Trash {
 public:
  // Where the file went: moved when problem is empty, to trashed (empty where that is not known);
  // otherwise why the trash did not take it, and the file is where it was.
  struct Result {
    std::string trashed;
    std::string problem;
  };

  virtual ~Trash() = default;
  // Moves the file into the trash, under its own name or, where that is taken there, under the
  // first free "<stem> (N).wav" (renamed so beside it first). Never blocks on a named pipe, never
  // writes outside the trash.
  virtual Result MoveToTrash(const std::string& path) = 0;
  // Takes a file this trash took (trashed, as MoveToTrash gave it) back out to path, which must
  // not exist, and removes its entry, so that the trash lists nothing of it afterwards. All or
  // nothing: empty when done, otherwise why not, and the file is still in the trash (should even
  // its way back fail, the text says so, and it is at path).
  virtual std::string TakeBack(const std::string& trashed, const std::string& path) = 0;
};

}  // namespace parlotine
