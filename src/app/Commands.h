#pragma once
// Every command the user can give, as one table: whether each can run now, from the transport's
// row of buttons and what else the program knows, and the keys of the main window that run it.
// The buttons, the keys, the menus and the tray all ask this table, so they never disagree.

#include <array>
#include <string>
#include <vector>

#include "app/TransportRow.h"
#include "store/FunctionKey.h"

namespace parlotine {

struct ProgramState;

enum class Command {
  kRecord,
  kStop,
  kPlay,
  kPause,
  kErase,
  kUndoErase,
  kNextSlot,
  kPreviousSlot,
  kFirstSlot,
  kLastSlot,
  kEditDescription,
  kSearch,
  kAllMemos,
  kSetup,
  kOpenFolder,
  kCopyMemo,
  kShow,
  kQuit,
};

// Every command, in the order the menus list them.
inline constexpr std::array kAllCommands = {
    Command::kPlay,
    Command::kPause,
    Command::kStop,
    Command::kRecord,
    Command::kErase,
    Command::kUndoErase,
    Command::kNextSlot,
    Command::kPreviousSlot,
    Command::kFirstSlot,
    Command::kLastSlot,
    Command::kEditDescription,
    Command::kSearch,
    Command::kAllMemos,
    Command::kCopyMemo,
    Command::kOpenFolder,
    Command::kSetup,
    Command::kShow,
    Command::kQuit,
};

// What decides which commands can run: the row of transport buttons the transport's state gave
// (exit left unset keeps what the window was made with: enabled), whether next and prev can step,
// whether a memo is shown (not a recording under way, not an empty slot), whether an erase can be
// undone.
struct CommandFacts {
  TransportRow row = TransportRow::Idle();
  bool next = false;
  bool prev = false;
  bool memo_shown = false;
  bool undo_offered = false;
};

// The facts as the state has them, with the row the transport last gave and whether undo is
// offered (which depends on the clock: see UndoAllowed).
CommandFacts FactsOf(const ProgramState& state, const TransportRow& row, bool undo_offered);

bool Enabled(Command command, const CommandFacts& facts);

// A key of the main window, in Qt's portable text ("Space", "Ctrl+F", "PgDown").
struct CommandKey {
  std::string key;
  Command command;
};
// Every key of the main window, in the order they are tried: the first row of a key whose
// command is enabled runs. The key set as the hotkey is left out: one press must not do two
// things.
std::vector<CommandKey> WindowKeys(FunctionKey hotkey);
// The keys of one command, in the table's order.
std::vector<std::string> KeysOf(Command command, FunctionKey hotkey);
// Whether a held key goes on running the command with every repeat: stepping does; recording,
// stopping, erasing happen once.
bool Repeats(Command command);

}  // namespace parlotine
