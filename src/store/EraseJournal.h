#pragma once
// The erase journal: what an erase, or the undo of one, is about to do, written before its first
// rename, so that a start-up after a crash in the middle of it can finish it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/SlotTable.h"

namespace parlotine {

struct EraseJournal {
  // An undo: the memo comes back from set_aside into erased once the later memos moved up.
  bool undo = false;
  std::string erased;     // the erased memo's file, as a name in the data directory
  std::string set_aside;  // where that file goes until the erase is done; empty when there is none
  std::vector<std::pair<std::string, std::string>> moves;  // the renames, in order
  // The index file's bytes before the erase (nothing when it could not be read), and the bytes
  // the erase writes.
  std::optional<std::string> index_before;
  std::string index_after;
};

// dir + "/.erase-journal"
std::string EraseJournalFileName(const std::string& dir);
// Flushed to disk, with its name, before it returns, so that no rename after it can outlast it
// in a power cut. Raises IoError.
void WriteEraseJournal(const std::string& dir, const EraseJournal& journal);
// Nothing when there is no journal, one that a crash cut short (no rename came after it), or a
// damaged one.
std::optional<EraseJournal> ReadEraseJournal(const std::string& dir);
void RemoveEraseJournal(const std::string& dir);

// How a journal's bytes read.
enum class EraseJournalReading {
  kWhole,     // as an erase writes it, every name one it writes (see below)
  kCutShort,  // the start of one, ended too soon: a crash while it was written
  kDamaged,   // anything else
};
// Reads the journal's bytes into journal. Every name must be one an erase writes, in its order:
// "erased" a memo's name ("memoN.wav", N from 1 to 99, no leading zero), "aside" empty or that
// memo's hidden name (".erased-memoN.wav"), each move "memoK+1.wav memoK.wav" with K from N up,
// rising. An undo's journal says "undo" where an erase's says "erased": its "aside" is that
// memo's hidden name, never empty, and each move "memoK.wav memoK+1.wav" with K falling, down to
// N. So no name holds a separator, a NUL or a blank, and none is the index, the settings or
// the template. A name that fails makes the journal damaged, also where the bytes end too soon
// after it.
EraseJournalReading ReadEraseJournalBytes(const std::string& bytes, EraseJournal& journal);

// The journal's bytes, and back; nothing unless they read as whole.
std::string EraseJournalBytes(const EraseJournal& journal);
std::optional<EraseJournal> ParseEraseJournal(const std::string& bytes);

// A damaged journal (a plain file that reads neither whole nor cut short) is kept aside as
// dir + "/.erase-journal damaged <stamp>" (a free name), and that path returned; empty when the
// journal is not damaged or not there. Raises IoError; the journal then stays, and is never
// carried out.
std::string KeepDamagedEraseJournal(const std::string& dir, const std::string& stamp);

// At start-up, once the index is loaded: an erase (or an undo) interrupted by a crash is carried
// through to its end, its renames done, and the slot table and the index file set to what it would
// have written. Returns true when there was one. A journal cut short is removed; a damaged one is
// left as it is, for KeepDamagedEraseJournal. Raises IoError; the journal then stays for the next
// start.
bool FinishInterruptedErase(const std::string& dir, SlotTable& table);

}  // namespace parlotine
