// Reads any bytes as the erase journal and checks what start-up relies on before it carries one
// out: a whole journal names only files an erase writes (memo names and their hidden set-aside
// names, never a separator, a NUL, the index, the settings or the template) and writes back byte
// for byte; every start of a whole or cut-short journal reads as cut short (so a crash while it
// was written is never taken for damage); anything after a whole one is damage.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "store/EraseJournal.h"
#include "store/SlotTable.h"

namespace {

using parlotine::EraseJournal;
using parlotine::EraseJournalReading;

void Check(bool ok, const char* what) {
  if (ok) return;
  // About to abort: a message that cannot be written changes nothing.
  (void)std::fprintf(stderr, "erase journal invariant broken: %s\n", what);
  std::abort();
}

EraseJournalReading Read(const std::string& bytes) {
  EraseJournal journal;
  return parlotine::ReadEraseJournalBytes(bytes, journal);
}

// The memo names, built here on their own rather than by the code under test.
const std::set<std::string>& MemoNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all;
    for (int n = 1; n <= parlotine::kSlotCount; ++n)
      all.insert("memo" + std::to_string(n) + ".wav");
    return all;
  }();
  return names;
}

bool Plain(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
         name != "DPHONE.DAT" && name != "PARLOTINE.INI" && name != "blnk.wav" && name != "." &&
         name != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  EraseJournal journal;
  const EraseJournalReading reading = parlotine::ReadEraseJournalBytes(bytes, journal);
  Check(parlotine::ParseEraseJournal(bytes).has_value() == (reading == EraseJournalReading::kWhole),
        "ParseEraseJournal does not agree with the reading");

  if (reading == EraseJournalReading::kWhole) {
    Check(MemoNames().count(journal.erased) == 1, "the erased name is no memo's");
    Check(Plain(journal.erased), "the erased name is not a plain name of ours");
    Check(journal.set_aside.empty() || journal.set_aside == ".erased-" + journal.erased,
          "the set-aside name is not the erased memo's hidden name");
    Check(Plain(journal.set_aside), "the set-aside name is not a plain name of ours");
    Check(journal.moves.size() < static_cast<std::size_t>(parlotine::kSlotCount),
          "more moves than slots");
    std::set<std::string> froms;
    for (const auto& [from, to] : journal.moves) {
      Check(MemoNames().count(from) == 1 && MemoNames().count(to) == 1, "a move of no memo");
      Check(Plain(from) && Plain(to), "a move's name is not a plain name of ours");
      Check(from != to, "a move onto itself");
      Check(froms.insert(from).second, "a memo moved twice");
    }
    Check(parlotine::EraseJournalBytes(journal) == bytes, "a whole journal does not write back");
    Check(Read(bytes + "x") == EraseJournalReading::kDamaged, "bytes after the end are no damage");
  }
  // A crash may cut the journal anywhere while it is written: every start of a whole journal, or
  // of one cut short, is one cut short.
  if (reading != EraseJournalReading::kDamaged && size > 0) {
    for (const std::size_t cut : {std::size_t{0}, size / 3, size / 2, size - 1}) {
      Check(Read(bytes.substr(0, cut)) == EraseJournalReading::kCutShort,
            "a start of a journal is not cut short");
    }
  }
  return 0;
}
