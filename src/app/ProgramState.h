#pragma once
// The program state every command reads and writes, with the slot-table rules.

#include <array>
#include <string>

namespace parlotine {

inline constexpr int kSlotCount = 99;
inline constexpr const char* kEmptySlotText = "Empty recording slot";
inline constexpr int kNoHotkey = 999;

struct ProgramState {
  std::string InstallDir;
  // Indexed by slot number 1..99; index 0 is unused.
  std::array<std::string, kSlotCount + 1> Descriptions;
  std::array<std::string, kSlotCount + 1> Dates;
  int CurrentSlot = 0;
  int SlotCount = 0;
  std::string CurrentFile;
  bool RecordingStarted = false;
  bool Recording = false;
  bool QuickMemo = false;
  std::string HotkeyName;
  int HotkeyCode = 0;

  // The recording under way: its date stamp, and whether the hotkey started it. Kept apart from
  // the panels and from QuickMemo so that each recording is stored with its own.
  std::string RecordingStamp;
  bool QuickRecording = false;
  // Slots that a stop command is still naming: no other recording may take them meanwhile.
  std::array<bool, kSlotCount + 1> Reserved{};

  bool IsEmptySlot(int slot) const;
  // The lowest empty slot; 99 when none is empty (tell apart by IsEmptySlot(99)).
  int FirstEmptySlot() const;
  // True when at least one slot is empty.
  bool HasEmptySlot() const;
  // The lowest slot that is empty and not reserved; 0 when there is none.
  int FirstFreeSlot() const;
  std::string MemoFileName(int slot) const;
  std::string IndexFileName() const;
  std::string TemplateFileName() const;
};

}  // namespace parlotine
