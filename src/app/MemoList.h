#pragma once
// The rows of the memo list, every memo at a glance: for each filled slot its number, description,
// date and length, in slot order; an empty slot between memos where there is one; the recording
// under way in the slot it is to be stored in; and a last line that says how many slots are free.
// Each row also has the one sentence a screen reader reads for it.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramState.h"

namespace parlotine {

struct MemoRow {
  enum class Kind {
    kMemo,       // a filled slot
    kEmptySlot,  // an empty slot with memos after it
    kRecording,  // the slot the recording under way is to be stored in
    kFreeSlots,  // the last line: how many slots are free
  };
  Kind kind = Kind::kMemo;
  // The slot the row stands for; for the free-slot line, the slot after the last one listed
  // (where the window stands when it shows an empty slot past the memos), 0 when there is none.
  int slot = 0;
  // What the columns show, in UTF-8: the number ("3"; empty for the free-slot line), the
  // description as shown, the date as shown, the length from the wave header ("0:07"; empty when
  // the file is no playable wave).
  std::string number;
  std::string description;
  std::string date;
  std::string length;
  // The sentence a screen reader reads for the row: "Memo 3, Call the bank, recorded 09:12 - 14
  // Dec 2026, 7 seconds".
  std::string spoken;

  bool operator==(const MemoRow&) const = default;
};

// A memo's length by its slot; none when its file is no playable wave.
using MemoLengthOf = std::function<std::optional<std::chrono::milliseconds>(int slot)>;

// The rows for the program state. recorded: how long the recording under way has run. filter: the
// text typed to narrow the list; a non-empty one keeps the memos whose description, as the list
// shows it, holds it by the search's rule, and the free-slot line.
std::vector<MemoRow> MemoRows(const ProgramState& state, const MemoLengthOf& length_of,
                              std::chrono::milliseconds recorded, const std::string& filter = {});

// The sentence a screen reader says for the slot the window shows: "Slot 8, Car service, recorded
// 23:03 - 2 Jan 2027, 7 seconds", or "Slot 9, Empty recording slot"; the facts as the memo list
// reads them.
std::string SpokenSlot(const ProgramState& state, int slot, const MemoLengthOf& length_of);

// "7 seconds", "1 minute, 5 seconds", "1 hour, 2 minutes": a length in words, whole seconds.
std::string SpokenLength(std::chrono::milliseconds length);

// The lengths of the memo files from their wave headers, each read again only when its file has
// changed (another file under the name, another size or time), so that the list reads a header
// once and never a sample.
class MemoLengths {
 public:
  std::optional<std::chrono::milliseconds> Of(const std::string& path);
  // How many headers have been read, for the tests of "once".
  int HeadersRead() const { return headers_read_; }

 private:
  struct Seen {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long changed_ns = 0;
    std::optional<std::chrono::milliseconds> length;
  };
  std::map<std::string, Seen> seen_;
  int headers_read_ = 0;
};

}  // namespace parlotine
