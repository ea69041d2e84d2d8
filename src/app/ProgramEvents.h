#pragma once
// What the core tells its views: each change of the program state, once, as it happens ("recording
// started in slot 4", "memo 3 erased", "slot 8 shown"), so that the window's announcements, the
// tray and any later view follow one source.

#include <string>
#include <vector>

namespace parlotine {

struct ProgramEvent {
  enum class Kind {
    kSlotShown,           // the window shows the slot, which is the current one now
    kRecordingStarted,    // a recording runs, to be stored in the slot
    kRecordingEnded,      // the recording that was to be stored in the slot has ended
    kPlayStarted,         // the slot's memo plays
    kPlayPaused,          // the slot's memo is paused
    kPlayResumed,         // the slot's memo plays on
    kPlayEnded,           // the slot's memo no longer plays
    kMemoStored,          // a recording was stored as the slot's memo
    kMemoAdopted,         // a wave file found in the data directory became the slot's memo
    kMemoErased,          // the slot's memo was erased and later memos moved down one; slot 0: an
                          // erase cut short earlier was finished
    kEraseUndone,         // the slot's memo, erased, is back, and later memos moved up one
    kDescriptionChanged,  // the slot's description was changed
    kSearchDone,          // the search results in the program state are new; slot 0
  };
  Kind kind;
  int slot = 0;
  bool operator==(const ProgramEvent&) const = default;
};

// "recording started in slot 4", "memo 3 erased": for logs and tests, never shown to the user.
std::string Describe(const ProgramEvent& event);

// A view that follows the program state.
class ProgramObserver {
 public:
  virtual ~ProgramObserver() = default;
  virtual void Happened(const ProgramEvent& event) = 0;
};

// The views that follow the program; each event reaches them in the order they came.
class ProgramEvents {
 public:
  void Watch(ProgramObserver& observer);
  void Unwatch(ProgramObserver& observer);
  // Tells every observer watching when the event happens. One that stops watching meanwhile is
  // not told.
  void Tell(const ProgramEvent& event) const;

 private:
  std::vector<ProgramObserver*> observers_;
};

}  // namespace parlotine
