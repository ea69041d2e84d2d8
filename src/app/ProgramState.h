#pragma once
// The program state every command reads and writes, with the slot-table rules.

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/SearchResult.h"
#include "app/TransportState.h"

#include "store/DataFiles.h"
#include "store/FunctionKey.h"
#include "store/ProfileFile.h"
#include "store/SlotTable.h"

namespace parlotine {

// The last erase, which undo takes back while nothing else has changed the slot table, for a few
// minutes: the memo's slot, description and date, where its file went, the table the erase left
// and when.
struct EraseUndo {
  int slot = 0;
  std::string description;
  std::string date;
  std::string trashed;  // in the trash, as the trash took it; or else
  std::string kept;     // where it was kept instead ("Erased memos", or beside the memos)
  SlotTable table_after;
  std::time_t when = 0;
};

struct ProgramState {
  std::string data_dir;
  SlotTable table;
  // The slot the window shows; every command that concerns "the memo shown" takes this one.
  int current_slot = 0;
  // What the transport does, and the slot it concerns.
  TransportState transport;
  // The next recording is the hotkey's.
  bool quick_memo = false;
  // The hotkey setting as stored, and the key it names.
  std::string hotkey_name;
  FunctionKey hotkey = FunctionKey::kNone;

  // The recording under way: its date stamp, and whether the hotkey started it. Kept apart from
  // the panels and from quick_memo so that each recording is stored with its own.
  std::string recording_stamp;
  bool quick_recording = false;
  // The date panel shows the running figure of the recording or the playback under way; showing a
  // slot ends that. And the length of the memo playing.
  bool running_figure = false;
  std::chrono::milliseconds playing_length{0};
  // The recording or playback under way waits for the sound server: the figure says so in place
  // of its length, and the level stands still.
  bool waiting_for_server = false;
  // What the last search found, in slot order.
  std::vector<SearchResult> search_results;
  // Slots that a stop command is still naming: no other recording may take them meanwhile.
  std::array<bool, kSlotCount + 1> reserved{};
  // The index file did not read as a whole one and has not been kept yet: it must be, before it
  // is written over.
  bool index_damaged = false;
  // The slot table holds what the index file could not take (a name typed into the prompt when
  // its write failed): the next write that succeeds puts it there.
  bool index_behind = false;
  // Memo files put into the data directory that wait for a free slot, told of once already.
  std::set<std::string> adoption_waiting;
  // What undo would take back; see UndoAllowed.
  std::optional<EraseUndo> undo;

  // A stop command waits in the description prompt for a slot's name.
  bool PromptWaits() const;
  // The lowest slot that is empty and not reserved; 0 when there is none.
  int FirstFreeSlot() const;
  // The memo the window shows, as a drag hands it over; 0 while the window shows a recording
  // under way or an empty slot.
  int ShownMemo() const;
  std::string MemoFileName(int slot) const { return parlotine::MemoFileName(data_dir, slot); }
  std::string IndexFileName() const { return parlotine::IndexFileName(data_dir); }
  std::string TemplateFileName() const { return parlotine::TemplateFileName(data_dir); }
};

// Reads the hotkey setting into hotkey_name and hotkey.
void LoadHotkey(ProgramState& state, const ProfileFile& settings);
// Stores a description the user typed, with the bytes the index file cannot hold made blanks.
void SetDescription(ProgramState& state, int slot, const std::string& text);
// Writes the whole slot table to the index file, keeping a damaged one first. Raises IoError;
// on success the index is no longer behind.
void SaveIndex(ProgramState& state);
// Keeps a damaged index file beside it as "DPHONE.DAT damaged <date>", once, and returns that
// name; empty when there is none to keep. Raises IoError; the index must not be written then.
std::string KeepDamagedIndexFirst(ProgramState& state);

}  // namespace parlotine
