#include "app/Announcements.h"

#include "app/ShownText.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

using Kind = ProgramEvent::Kind;

std::string Stored(const ProgramState& state, int slot) {
  return FillIn(PARLOTINE_TR("Announcements", "Memo stored as \"%1\""),
                {ShownDescription(state.table.descriptions.at(slot))});
}

}  // namespace

Announcements::Announcements(MemoLengthOf length_of) : length_of_(std::move(length_of)) {}

std::optional<std::string> Announcements::For(const ProgramState& state,
                                              const ProgramEvent& event) {
  const int n = event.slot;
  const std::string number = std::to_string(n);
  switch (event.kind) {
    case Kind::kSlotShown: {
      const int was = shown_;
      shown_ = n;
      if (n == stored_) {
        // The memo is shown while its name is asked for: said once it has its name.
        if (state.table.descriptions.at(n) == kUntitledMemo) return std::nullopt;
        stored_ = 0;
        return Stored(state, n);
      }
      // The window's title is said as it comes up; the same slot again tells nothing new.
      if (was == 0 || was == n) return std::nullopt;
      if (state.transport.IsRecording() && state.transport.slot == n)
        return FillIn(PARLOTINE_TR("Announcements", "Slot %1, recording"), {number});
      return SpokenSlot(state, n, length_of_);
    }
    case Kind::kMemoStored:
      stored_ = n;
      return std::nullopt;
    case Kind::kDescriptionChanged:
      if (n != stored_ || n == 0) return std::nullopt;
      stored_ = 0;
      return Stored(state, n);
    case Kind::kRecordingStarted:
      if (n == 0) return PARLOTINE_TR("Announcements", "Recording started");
      return FillIn(PARLOTINE_TR("Announcements", "Recording started in slot %1"), {number});
    case Kind::kRecordingEnded:
      return PARLOTINE_TR("Announcements", "Recording stopped");
    case Kind::kPlayStarted:
      return FillIn(PARLOTINE_TR("Announcements", "Playing memo %1"), {number});
    case Kind::kPlayPaused:
      return PARLOTINE_TR("Announcements", "Paused");
    case Kind::kPlayResumed:
      return PARLOTINE_TR("Announcements", "Playing on");
    case Kind::kPlayEnded:
      return PARLOTINE_TR("Announcements", "Playback ended");
    case Kind::kMemoErased:
      // Said with its undo while one is offered.
      if (n > 0 && state.undo && state.undo->slot == n)
        return FillIn(PARLOTINE_TR("Announcements", "Memo %1 erased. Ctrl+Z undoes it."), {number});
      return PARLOTINE_TR("Announcements", "Memo erased");
    case Kind::kEraseUndone:
      return FillIn(PARLOTINE_TR("Announcements", "Memo %1 is back"), {number});
    case Kind::kMemoAdopted:
    case Kind::kSearchDone:
      // A message box tells of a memo adopted; the search window shows what it found.
      break;
  }
  return std::nullopt;
}

}  // namespace parlotine
