/*
 * Works out which commands can run at a given moment and which window keys run them. FactsOf
 * condenses the program's state into a few flags, and Enabled answers from those flags alone, so
 * the facts must be taken afresh once the state changes. The key functions start from one fixed
 * table and filter the hotkey out on each call.
 */
#include "app/Commands.h"

#include <algorithm>

#include "app/ProgramState.h"

namespace parlotine {

namespace {

// The window's keys; a function key that is the hotkey is dropped from it where it is read.
const std::vector<CommandKey>& AllWindowKeys() {
  // Space has two rows, so their order matters: pause gets its turn only when play is not enabled.
  static const std::vector<CommandKey> keys = {
      {"Space", Command::kPlay},         {"Space", Command::kPause},
      {"R", Command::kRecord},           {"S", Command::kStop},
      {"Right", Command::kNextSlot},     {"PgDown", Command::kNextSlot},
      {"Left", Command::kPreviousSlot},  {"PgUp", Command::kPreviousSlot},
      {"Home", Command::kFirstSlot},     {"End", Command::kLastSlot},
      {"F2", Command::kEditDescription}, {"Ctrl+F", Command::kSearch},
      {"Del", Command::kErase},          {"Ctrl+Z", Command::kUndoErase},
      {"Ctrl+L", Command::kAllMemos},    {"Ctrl+C", Command::kCopyMemo},
      {"Ctrl+,", Command::kSetup},       {"Ctrl+Q", Command::kQuit},
  };
  return keys;
}

}  // namespace

CommandFacts FactsOf(const ProgramState& state, const TransportRow& row, bool undo_offered) {
  const int n = state.current_slot;
  CommandFacts facts;
  facts.row = row;
  facts.prev = n > 1;
  // The bounds are tested first, so IsEmpty is never asked about a slot past kSlotCount. At slot 0
  // both directions are off; at slot 1 only next can be on, and only if slot 2 is not empty.
  facts.next = n >= 1 && n < kSlotCount && !state.table.IsEmpty(n + 1);
  facts.memo_shown = state.ShownMemo() != 0;
  facts.undo_offered = undo_offered;
  return facts;
}

bool Enabled(Command command, const CommandFacts& facts) {
  switch (command) {
    case Command::kRecord:
      return facts.row.record;
    case Command::kStop:
      return facts.row.stop;
    case Command::kPlay:
      return facts.row.play;
    case Command::kPause:
      return facts.row.pause;
    case Command::kErase:
      return facts.row.erase;
    case Command::kQuit:
      return facts.row.exit.value_or(true);
    case Command::kUndoErase:
      return facts.undo_offered;
    case Command::kNextSlot:
    case Command::kLastSlot:
      return facts.next;
    case Command::kPreviousSlot:
    case Command::kFirstSlot:
      return facts.prev;
    case Command::kCopyMemo:
      return facts.memo_shown;
    case Command::kEditDescription:
    case Command::kSearch:
    case Command::kAllMemos:
    case Command::kSetup:
    case Command::kOpenFolder:
    case Command::kShow:
      return true;
  }
  // With no default above, the compiler can warn of a command left out; a value outside the enum
  // ends here, refused.
  return false;
}

std::vector<CommandKey> WindowKeys(FunctionKey hotkey) {
  const std::string taken = FunctionKeyName(hotkey);
  std::vector<CommandKey> keys = AllWindowKeys();
  // The match is on the exact key text: a hotkey named "F2" leaves kEditDescription without a key.
  if (!taken.empty()) std::erase_if(keys, [&](const CommandKey& key) { return key.key == taken; });
  return keys;
}

std::vector<std::string> KeysOf(Command command, FunctionKey hotkey) {
  std::vector<std::string> keys;
  for (const CommandKey& key : WindowKeys(hotkey)) {
    if (key.command == command) keys.push_back(key.key);
  }
  return keys;
}

bool Repeats(Command command) {
  switch (command) {
    case Command::kNextSlot:
    case Command::kPreviousSlot:
      return true;
    default:
      return false;
  }
}

}  // namespace parlotine
