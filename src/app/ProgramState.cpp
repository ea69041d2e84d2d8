/*
 * Answers questions about the slots and writes their table to the index file. Slots count from 1,
 * which leaves 0 free to mean none. SaveIndex goes through KeepDamagedIndexFirst, so a damaged
 * index is set aside before it is overwritten.
 */
#include "app/ProgramState.h"

#include <algorithm>
#include <ctime>

#include "app/Clock.h"
#include "store/IndexFile.h"
#include "store/Settings.h"

namespace parlotine {

bool ProgramState::PromptWaits() const {
  return std::find(reserved.begin(), reserved.end(), true) != reserved.end();
}

int ProgramState::FirstFreeSlot() const {
  for (int n = 1; n <= kSlotCount; ++n) {
    // With slots 1 and 2 filled, 3 reserved and 4 empty, this returns 4.
    if (table.IsEmpty(n) && !reserved[n]) return n;
  }
  return 0;
}

int ProgramState::ShownMemo() const {
  const int slot = current_slot;
  // The panel shows "Untitled recording" and the recording's running figure.
  if (transport.IsRecording() && running_figure) return 0;
  if (slot < 1 || slot > kSlotCount || table.IsEmpty(slot)) return 0;
  return slot;
}

void LoadHotkey(ProgramState& state, const ProfileFile& settings) {
  state.hotkey_name = ReadHotkeySetting(settings);
  state.hotkey = FunctionKeyNamed(state.hotkey_name);
}

void SetDescription(ProgramState& state, int slot, const std::string& text) {
  state.table.descriptions.at(slot) = IndexSafeText(text);
}

std::string KeepDamagedIndexFirst(ProgramState& state) {
  if (!state.index_damaged) return {};
  std::string kept = KeepDamagedIndex(state.data_dir, FileNameStamp(std::time(nullptr)));
  // Cleared only after the call above succeeds; if it throws, the flag stays set and SaveIndex
  // writes nothing.
  state.index_damaged = false;
  return kept;
}

void SaveIndex(ProgramState& state) {
  KeepDamagedIndexFirst(state);
  WriteIndex(state.data_dir, state.table);
  state.index_behind = false;
}

}  // namespace parlotine
