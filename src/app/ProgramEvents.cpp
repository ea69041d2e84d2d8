/*
 * Hands each event to the registered observers and can put an event into words for a log. Watch
 * and Unwatch edit one list of plain pointers, and Tell walks it in order of registration. The
 * list owns nothing, so an observer has to call Unwatch before it is destroyed.
 */
#include "app/ProgramEvents.h"

#include <algorithm>

namespace parlotine {

std::string Describe(const ProgramEvent& event) {
  const std::string n = std::to_string(event.slot);
  switch (event.kind) {
    case ProgramEvent::Kind::kSlotShown:
      return "slot " + n + " shown";
    case ProgramEvent::Kind::kRecordingStarted:
      return "recording started in slot " + n;
    case ProgramEvent::Kind::kRecordingEnded:
      return "recording ended in slot " + n;
    case ProgramEvent::Kind::kPlayStarted:
      return "memo " + n + " playing";
    case ProgramEvent::Kind::kPlayPaused:
      return "memo " + n + " paused";
    case ProgramEvent::Kind::kPlayResumed:
      return "memo " + n + " resumed";
    case ProgramEvent::Kind::kPlayEnded:
      return "memo " + n + " no longer playing";
    case ProgramEvent::Kind::kMemoStored:
      return "memo " + n + " stored";
    case ProgramEvent::Kind::kMemoAdopted:
      return "memo " + n + " adopted";
    case ProgramEvent::Kind::kMemoErased:
      return event.slot == 0 ? "an earlier erase finished" : "memo " + n + " erased";
    case ProgramEvent::Kind::kEraseUndone:
      return "memo " + n + " back";
    case ProgramEvent::Kind::kDescriptionChanged:
      return "memo " + n + " renamed";
    case ProgramEvent::Kind::kSearchDone:
      return "search results shown";
  }
  // Reached only by a value outside the enumeration, since every enumerator returns above.
  return "event " + std::to_string(static_cast<int>(event.kind));
}

// Watching twice changes nothing, so an observer hears each event once and a single Unwatch
// removes it.
void ProgramEvents::Watch(ProgramObserver& observer) {
  if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
    observers_.push_back(&observer);
}

void ProgramEvents::Unwatch(ProgramObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void ProgramEvents::Tell(const ProgramEvent& event) const {
  // An observer may stop watching, or another start, while it is told.
  const std::vector<ProgramObserver*> told = observers_;
  for (ProgramObserver* observer : told) {
    // If A's Happened unwatches B, B is still in the copy but fails this lookup, which compares
    // addresses without touching the object.
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
      observer->Happened(event);
  }
}

}  // namespace parlotine
