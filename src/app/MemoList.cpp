/*
 * Builds the rows of the memo list from the slot table and the transport, each with its shown
 * columns and a sentence to be spoken. MemoRows first finds the last slot to list and counts the
 * free ones, then makes one row per slot and ends with the row of free slots. SpokenSlot and
 * SpokenLength give the same wording for a single slot or length. MemoLengths supplies lengths by
 * path and remembers them until the file's stat data changes.
 */
#include "app/MemoList.h"

#include <sys/stat.h>

#include <algorithm>

#include "app/Progress.h"
#include "app/Search.h"
#include "app/ShownText.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// "a, b": the pieces of a spoken row, in the order each language reads them.
std::string Then(const std::string& first, const std::string& second) {
  return FillIn(PARLOTINE_TR("MemoList", "%1, %2"), {first, second});
}

// "1 minute", "5 minutes"; none for 0.
std::string Unit(long long count, const char* one, const char* many) {
  // One has a text of its own without a number; any other count, 0 included, takes its plural form
  // from TranslateCount.
  if (count == 1) return Translate("MemoList", one);
  return FillIn(TranslateCount("MemoList", many, count), {std::to_string(count)});
}

// "Memo 3, Call the bank, recorded 09:12 - 14 Dec 2026, 7 seconds": what is known of a filled
// slot, after the words that name it.
std::string SpokenFacts(std::string spoken, const MemoRow& row,
                        const std::optional<std::chrono::milliseconds>& length) {
  // Unknown pieces are left out rather than spoken as blanks, so a memo without description, date
  // or length is just its opening words.
  if (!row.description.empty()) spoken = Then(spoken, row.description);
  if (!row.date.empty())
    spoken = Then(spoken, FillIn(PARLOTINE_TR("MemoList", "recorded %1"), {row.date}));
  if (length) spoken = Then(spoken, SpokenLength(*length));
  return spoken;
}

MemoRow MemoRowFor(const ProgramState& state, int n, const MemoLengthOf& length_of) {
  MemoRow row;
  row.kind = MemoRow::Kind::kMemo;
  row.slot = n;
  row.number = std::to_string(n);
  row.description = ShownDescription(state.table.descriptions[n]);
  row.date = ShownText(state.table.dates[n]);
  // length_of may be empty, and may return none: the length column then stays blank and the spoken
  // text leaves it out.
  const std::optional<std::chrono::milliseconds> length = length_of ? length_of(n) : std::nullopt;
  if (length) row.length = Duration(*length);
  row.spoken = SpokenFacts(FillIn(PARLOTINE_TR("MemoList", "Memo %1"), {row.number}), row, length);
  return row;
}

MemoRow EmptySlotRow(int n) {
  MemoRow row;
  row.kind = MemoRow::Kind::kEmptySlot;
  row.slot = n;
  row.number = std::to_string(n);
  row.description = ShownDescription(kEmptySlotText);
  row.spoken = Then(FillIn(PARLOTINE_TR("MemoList", "Slot %1"), {row.number}), row.description);
  return row;
}

MemoRow RecordingRow(const ProgramState& state, int n, std::chrono::milliseconds recorded) {
  MemoRow row;
  row.kind = MemoRow::Kind::kRecording;
  row.slot = n;
  // Slot 0 stands for a recording that has no slot, so no number is shown or spoken.
  row.number = n > 0 ? std::to_string(n) : std::string();
  row.description = FillIn(PARLOTINE_TR("MemoList", "Recording… %1"), {Duration(recorded)});
  row.date = ShownText(state.recording_stamp);
  row.spoken =
      n > 0 ? FillIn(PARLOTINE_TR("MemoList", "Recording into slot %1, %2 so far"),
                     {row.number, SpokenLength(recorded)})
            : FillIn(PARLOTINE_TR("MemoList", "Recording, %1 so far"), {SpokenLength(recorded)});
  return row;
}

MemoRow FreeSlotsRow(int free, int after_last) {
  MemoRow row;
  row.kind = MemoRow::Kind::kFreeSlots;
  // The slot just after the last one listed, or 0 when the list already reaches kSlotCount.
  row.slot = after_last <= kSlotCount ? after_last : 0;
  if (free == 0) {
    row.description = PARLOTINE_TR("MemoList", "No slot free");
  } else if (free == 1) {
    row.description = PARLOTINE_TR("MemoList", "1 slot free");
  } else {
    row.description =
        FillIn(TranslateCount("MemoList", PARLOTINE_TR_N_NOOP("MemoList", "%1 slots free"), free),
               {std::to_string(free)});
  }
  row.spoken = row.description;
  return row;
}

}  // namespace

std::string SpokenSlot(const ProgramState& state, int slot, const MemoLengthOf& length_of) {
  if (state.table.IsEmpty(slot)) return EmptySlotRow(slot).spoken;
  // Passed no length_of, since the length is asked for below: otherwise it would be looked up
  // twice, the first time for a spoken text that is not used.
  const MemoRow row = MemoRowFor(state, slot, nullptr);
  const std::optional<std::chrono::milliseconds> length =
      length_of ? length_of(slot) : std::nullopt;
  return SpokenFacts(FillIn(PARLOTINE_TR("MemoList", "Slot %1"), {row.number}), row, length);
}

std::string SpokenLength(std::chrono::milliseconds length) {
  // Whole seconds, rounded down, with a negative length taken as 0. 3,725,000 ms is 3725 seconds:
  // 1 hour, 62 % 60 = 2 minutes, 5 seconds.
  const long long total = std::max<long long>(0, length.count() / 1000);
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  std::string words;
  const auto add = [&words](const std::string& piece) {
    words = words.empty() ? piece : Then(words, piece);
  };
  if (hours > 0)
    add(Unit(hours, PARLOTINE_TR_NOOP("MemoList", "1 hour"),
             PARLOTINE_TR_N_NOOP("MemoList", "%1 hours")));
  if (minutes > 0)
    add(Unit(minutes, PARLOTINE_TR_NOOP("MemoList", "1 minute"),
             PARLOTINE_TR_N_NOOP("MemoList", "%1 minutes")));
  // A zero part is left out, except that a length under one second still needs words and becomes
  // "0 seconds".
  if (seconds > 0 || total == 0)
    add(Unit(seconds, PARLOTINE_TR_NOOP("MemoList", "1 second"),
             PARLOTINE_TR_N_NOOP("MemoList", "%1 seconds")));
  return words;
}

std::vector<MemoRow> MemoRows(const ProgramState& state, const MemoLengthOf& length_of,
                              std::chrono::milliseconds recorded, const std::string& filter) {
  const SlotTable& table = state.table;
  // -1 means no recording, 0 a recording without a slot, and a positive number the slot it goes
  // to.
  const int recording = state.transport.IsRecording() ? state.transport.slot : -1;
  // Starts at the recording's slot so that its row is listed even past the last memo. With memos
  // in 1 and 3 and a recording into 5, rows 1 to 5 are made, 2 and 4 as empty slots, and the last
  // row gets slot 6.
  int last = std::max(recording, 0);
  int free = 0;
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!table.IsEmpty(n)) {
      last = std::max(last, n);
    } else if (n != recording) {
      // The slot being recorded into is still empty in the table but is not counted as free.
      ++free;
    }
  }
  std::vector<MemoRow> rows;
  // Room for two rows beyond the slots: a recording without a slot, and the free slots.
  rows.reserve(static_cast<std::size_t>(last) + 2);
  // A filter leaves only memos whose shown description matches; empty slots and the recording are
  // hidden.
  const bool filtered = !filter.empty();
  for (int n = 1; n <= last; ++n) {
    if (n == recording) {
      if (!filtered) rows.push_back(RecordingRow(state, n, recorded));
    } else if (table.IsEmpty(n)) {
      if (!filtered) rows.push_back(EmptySlotRow(n));
    } else if (!filtered || HoldsSearchText(ShownDescription(table.descriptions[n]), filter)) {
      rows.push_back(MemoRowFor(state, n, length_of));
    }
  }
  // A recording with no slot to go to (every one taken since it started) is listed after the
  // memos.
  if (recording == 0 && !filtered) rows.push_back(RecordingRow(state, 0, recorded));
  // Added under a filter too, with counts taken from the whole table, so searching does not change
  // the number of free slots.
  rows.push_back(FreeSlotsRow(free, last + 1));
  return rows;
}

std::optional<std::chrono::milliseconds> MemoLengths::Of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    // Forgotten, so that a file that later appears under this path is read afresh.
    seen_.erase(path);
    return std::nullopt;
  }
  // Device, inode, size and modification time in nanoseconds identify the contents. The path alone
  // would not do, as another file may come to stand under it.
  const Seen now{static_cast<unsigned long long>(st.st_dev),
                 static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                 static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
                 std::nullopt};
  if (const auto known = seen_.find(path); known != seen_.end()) {
    const Seen& was = known->second;
    if (was.device == now.device && was.inode == now.inode && was.size == now.size &&
        was.changed_ns == now.changed_ns)
      return was.length;
  }
  ++headers_read_;
  // Stored even when no length comes of it, so an unreadable header is not read again at each
  // call. The stat was taken before the reading, so a later change that shows in it makes the next
  // call read again.
  Seen& kept = seen_[path] = now;
  kept.length = MemoLength(path);
  return kept.length;
}

}  // namespace parlotine
