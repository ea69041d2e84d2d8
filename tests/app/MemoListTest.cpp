/*
 * Checks how the slot table becomes the rows of the memo list, how a length is put into words, how
 * lengths read from wave headers are remembered, and how stored bytes become UTF-8 for display.
 * The row cases need no files: each fills a ProgramState, supplies lengths through a lookup
 * function and compares the rows flattened to text. The test of remembered lengths uses real files
 * in a scratch directory, because it depends on a file being replaced. The translator is set
 * outside the state handed to MemoRows, so the test that sets it must clear it again or the
 * English texts expected elsewhere would change.
 */
#include "app/MemoList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>

#include "app/ShownText.h"
#include "store/Translate.h"
#include "support/ScratchDir.h"
#include "support/WaveBytes.h"

namespace parlotine {
namespace {

using std::chrono::milliseconds;
using Kind = MemoRow::Kind;

// A slot's state in a case: its stored description and date, and the length its file has
// (none: no playable wave).
struct Slot {
  std::string description;
  std::string date;
  std::optional<milliseconds> length;
};

struct RowsCase {
  const char* name;
  std::map<int, Slot> slots;  // every other slot is empty
  int recording = -1;         // the slot a recording goes to; -1: none runs
  milliseconds recorded{0};
  std::string filter;
  std::vector<std::string> rows;  // "slot|number|description|date|length|spoken" each
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case's name in
// place of the raw bytes of the struct.
void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.name;
}

// Joins the fields with bars, so a missing one shows as two bars together: "4||96 slots free|||96
// slots free" is slot 4 with no number, no date and no length.
std::string Line(const MemoRow& row) {
  return std::to_string(row.slot) + "|" + row.number + "|" + row.description + "|" + row.date +
         "|" + row.length + "|" + row.spoken;
}

class MemoRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(MemoRowsTest, ListsTheSlotsAsShown) {
  const RowsCase& c = GetParam();
  ProgramState state;
  state.table = SlotTable::AllEmpty();
  for (const auto& [n, slot] : c.slots) {
    state.table.descriptions[n] = slot.description;
    state.table.dates[n] = slot.date;
  }
  // The table is left alone, so the slot being recorded into still has the empty text there. Its
  // row has to come from the transport, and its date from this stamp.
  if (c.recording >= 0) {
    state.transport = TransportState::Recording(c.recording);
    state.recording_stamp = "11:30 - 2 Jan 2027";
  }
  // A slot the case doesn't list and a listed one without a playable wave both give no length,
  // which must show as an empty field and not as 0:00.
  const MemoLengthOf length_of = [&c](int n) -> std::optional<milliseconds> {
    const auto slot = c.slots.find(n);
    return slot == c.slots.end() ? std::nullopt : slot->second.length;
  };
  std::vector<std::string> lines;
  for (const MemoRow& row : MemoRows(state, length_of, c.recorded, c.filter))
    lines.push_back(Line(row));
  EXPECT_EQ(lines, c.rows);
}

// Lengths are cut to whole seconds: 7400 ms shows as 0:07, 65000 ms as 1:05, and 3723000 ms, which
// is 3600 + 120 + 3 seconds, as 1:02:03. The single byte e9 in the third description is not valid
// UTF-8, so it must be shown as Windows-1252.
const Slot kBank{"Call the bank", "09:12 - 14 Dec 2026", milliseconds(7400)};
const Slot kDentist{"Dentist", "10:01 - 15 Dec 2026", milliseconds(65000)};
const Slot kCafe1252{"caf\xe9", "08:00 - 1 Jan 2027", milliseconds(1000)};
const Slot kQuick{"untitled quickMemo", "12:00 - 1 Jan 2027", milliseconds(3723000)};

std::map<int, Slot> AllFilled() {
  std::map<int, Slot> slots;
  // Slots count from 1, so the loop includes kSlotCount. A length of zero is still a length and
  // shows as 0:00.
  for (int n = 1; n <= kSlotCount; ++n)
    slots[n] = {"memo " + std::to_string(n), "", milliseconds(0)};
  return slots;
}

// Up to the last slot in use each slot has a row, gaps included; one row for the free slots
// follows, carrying the number of the slot after the last one in use, or 0 when none is free. Its
// count includes the gaps: with 1 and 3 filled it stands at slot 4 and says 97. A recording uses
// up its slot. A filter hides gaps and the recording but never changes that last row: with 1, 2
// and 4 filled and 5 recording, it stays at slot 6 with 95 free.
INSTANTIATE_TEST_SUITE_P(
    Slots, MemoRowsTest,
    ::testing::Values(
        RowsCase{"NoMemo", {}, -1, {}, {}, {"1||99 slots free|||99 slots free"}},
        RowsCase{"ThreeMemos",
                 {{1, kBank}, {2, kDentist}, {3, kQuick}},
                 -1,
                 {},
                 {},
                 {"1|1|Call the bank|09:12 - 14 Dec 2026|0:07|Memo 1, Call the bank, recorded "
                  "09:12 - 14 Dec 2026, 7 seconds",
                  "2|2|Dentist|10:01 - 15 Dec 2026|1:05|Memo 2, Dentist, recorded 10:01 - 15 "
                  "Dec 2026, 1 minute, 5 seconds",
                  "3|3|untitled quickMemo|12:00 - 1 Jan 2027|1:02:03|Memo 3, untitled "
                  "quickMemo, recorded 12:00 - 1 Jan 2027, 1 hour, 2 minutes, 3 seconds",
                  "4||96 slots free|||96 slots free"}},
        RowsCase{"AnEightBitDescriptionShowsAsWindows1252",
                 {{1, kCafe1252}},
                 -1,
                 {},
                 {},
                 {"1|1|caf\xc3\xa9|08:00 - 1 Jan 2027|0:01|Memo 1, caf\xc3\xa9, recorded 08:00 - "
                  "1 Jan 2027, 1 second",
                  "2||98 slots free|||98 slots free"}},
        RowsCase{"NoPlayableWaveNoLengthNoDateNoName",
                 {{1, {"", "", std::nullopt}}, {2, {"Lost", "09:00 - 1 Jan 2027", std::nullopt}}},
                 -1,
                 {},
                 {},
                 {"1|1||||Memo 1",
                  "2|2|Lost|09:00 - 1 Jan 2027||Memo 2, Lost, recorded 09:00 - "
                  "1 Jan 2027",
                  "3||97 slots free|||97 slots free"}},
        RowsCase{"TheRecordingUnderWay",
                 {{1, kBank}, {2, kDentist}},
                 3,
                 milliseconds(7900),
                 {},
                 {"1|1|Call the bank|09:12 - 14 Dec 2026|0:07|Memo 1, Call the bank, recorded "
                  "09:12 - 14 Dec 2026, 7 seconds",
                  "2|2|Dentist|10:01 - 15 Dec 2026|1:05|Memo 2, Dentist, recorded 10:01 - 15 "
                  "Dec 2026, 1 minute, 5 seconds",
                  "3|3|Recording… 0:07|11:30 - 2 Jan 2027||Recording into slot 3, 7 seconds so "
                  "far",
                  "4||96 slots free|||96 slots free"}},
        RowsCase{"ARecordingIntoAnEmptySlotBetweenMemos",
                 {{1, kBank}, {3, kDentist}},
                 2,
                 milliseconds(0),
                 {},
                 {"1|1|Call the bank|09:12 - 14 Dec 2026|0:07|Memo 1, Call the bank, recorded "
                  "09:12 - 14 Dec 2026, 7 seconds",
                  "2|2|Recording… 0:00|11:30 - 2 Jan 2027||Recording into slot 2, 0 seconds so "
                  "far",
                  "3|3|Dentist|10:01 - 15 Dec 2026|1:05|Memo 3, Dentist, recorded 10:01 - 15 "
                  "Dec 2026, 1 minute, 5 seconds",
                  "4||96 slots free|||96 slots free"}},
        RowsCase{"AnEmptySlotBetweenMemos",
                 {{1, kBank}, {3, kDentist}},
                 -1,
                 {},
                 {},
                 {"1|1|Call the bank|09:12 - 14 Dec 2026|0:07|Memo 1, Call the bank, recorded "
                  "09:12 - 14 Dec 2026, 7 seconds",
                  "2|2|Empty recording slot|||Slot 2, Empty recording slot",
                  "3|3|Dentist|10:01 - 15 Dec 2026|1:05|Memo 3, Dentist, recorded 10:01 - 15 "
                  "Dec 2026, 1 minute, 5 seconds",
                  "4||97 slots free|||97 slots free"}},
        RowsCase{
            "OneSlotFree",
            [] {
              auto slots = AllFilled();
              // Slot 99 becomes the only empty one, so the last row stands there and uses the
              // singular. The filter keeps the expected list short, as only one description
              // contains "memo 98".
              slots.erase(99);
              return slots;
            }(),
            -1,
            {},
            "memo 98",
            {"98|98|memo 98||0:00|Memo 98, memo 98, 0 seconds", "99||1 slot free|||1 slot free"}},
        RowsCase{
            "NoSlotFree",
            AllFilled(),
            -1,
            {},
            "memo 99",
            {"99|99|memo 99||0:00|Memo 99, memo 99, 0 seconds", "0||No slot free|||No slot free"}},
        RowsCase{"TheFilterFindsWhatIsShown",
                 {{1, kBank}, {2, kCafe1252}, {4, {"Caf\xc3\xa9 Paris", "", std::nullopt}}},
                 5,
                 milliseconds(1000),
                 "caf\xc3\xa9",
                 {"2|2|caf\xc3\xa9|08:00 - 1 Jan 2027|0:01|Memo 2, caf\xc3\xa9, recorded 08:00 - "
                  "1 Jan 2027, 1 second",
                  "4|4|Caf\xc3\xa9 Paris|||Memo 4, Caf\xc3\xa9 Paris",
                  "6||95 slots free|||95 slots free"}},
        RowsCase{"TheFilterFoldsOnlyAToZ",
                 {{1, kBank}, {2, {"CALL MUM", "", std::nullopt}}, {3, {"CAF\xc3\x89", "", {}}}},
                 -1,
                 {},
                 "call",
                 {"1|1|Call the bank|09:12 - 14 Dec 2026|0:07|Memo 1, Call the bank, recorded "
                  "09:12 - 14 Dec 2026, 7 seconds",
                  "2|2|CALL MUM|||Memo 2, CALL MUM", "4||96 slots free|||96 slots free"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list shows the program's own English names in the user's language; the index keeps them.
std::string German(const char* /*context*/, const char* text) {
  if (std::strcmp(text, "untitled quickMemo") == 0) return "unbenanntes Schnellmemo";
  if (std::strcmp(text, "Empty recording slot") == 0) return "Leerer Aufnahmeplatz";
  if (std::strcmp(text, "Memo %1") == 0) return "Memo %1";
  // Other texts stay English, among them the one for the free slots.
  return text;
}

TEST(MemoRows, ShowTheProgramsOwnNamesInTheUsersLanguage) {
  SetTranslator(&German);
  ProgramState state;
  state.table = SlotTable::AllEmpty();
  state.table.descriptions[1] = kQuickMemoName;
  // One character more than the program's own name makes it the user's text, which must not be
  // translated. Only a description equal to the whole name is.
  state.table.descriptions[3] = "untitled quickMemo!";
  const std::vector<MemoRow> rows = MemoRows(state, {}, {});
  // Cleared before the first assertion, since a failing ASSERT leaves the test at once and would
  // keep German in force for the tests after it.
  SetTranslator(nullptr);
  // Memo 1, the gap at slot 2, memo 3 and the row for the free slots.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].description, "unbenanntes Schnellmemo");
  EXPECT_EQ(rows[1].description, "Leerer Aufnahmeplatz");
  EXPECT_EQ(rows[2].description, "untitled quickMemo!");
  EXPECT_EQ(state.table.descriptions[1], "untitled quickMemo");
  // What the list shows is what the filter finds.
  SetTranslator(&German);
  // "schnell" is found in "unbenanntes Schnellmemo", with case ignored, but not in the stored
  // "untitled quickMemo".
  const std::vector<MemoRow> found = MemoRows(state, {}, {}, "schnell");
  SetTranslator(nullptr);
  // The found memo and the row for the free slots, which the filter leaves in.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].slot, 1);
}

// Units that are zero are left out, so 3601000 ms has no minutes, but a length of no full second
// still says "0 seconds". Parts of a second are cut, not rounded, and a negative length counts as
// zero.
TEST(SpokenLength, SaysEachUnitInWords) {
  EXPECT_EQ(SpokenLength(milliseconds(0)), "0 seconds");
  EXPECT_EQ(SpokenLength(milliseconds(999)), "0 seconds");
  EXPECT_EQ(SpokenLength(milliseconds(1000)), "1 second");
  EXPECT_EQ(SpokenLength(milliseconds(60000)), "1 minute");
  EXPECT_EQ(SpokenLength(milliseconds(600000)), "10 minutes");
  EXPECT_EQ(SpokenLength(milliseconds(3601000)), "1 hour, 1 second");
  EXPECT_EQ(SpokenLength(milliseconds(-5)), "0 seconds");
}

TEST(MemoLengths, ReadsEachHeaderOnceUntilTheFileChanges) {
  testing::ScratchDir dir;
  // The waves hold 22050 samples a second, so half as many below make 500 ms.
  dir.Write("memo1.wav", testing::MemoWave(22050));  // one second
  dir.Write("memo2.wav", testing::MemoWave(11025));
  dir.Write("memo3.wav", "no wave");
  MemoLengths lengths;
  EXPECT_EQ(lengths.Of(dir / "memo1.wav"), milliseconds(1000));
  EXPECT_EQ(lengths.Of(dir / "memo2.wav"), milliseconds(500));
  EXPECT_EQ(lengths.Of(dir / "memo3.wav"), std::nullopt);
  EXPECT_EQ(lengths.Of(dir / "memo9.wav"), std::nullopt);
  // The three files that exist were each opened once, the one that is no wave included; the
  // missing one does not count.
  EXPECT_EQ(lengths.HeadersRead(), 3);
  EXPECT_EQ(lengths.Of(dir / "memo1.wav"), milliseconds(1000));
  // That a file has no length is remembered too, otherwise a broken memo would be read again each
  // time the list is built.
  EXPECT_EQ(lengths.Of(dir / "memo3.wav"), std::nullopt);
  EXPECT_EQ(lengths.HeadersRead(), 3);
  // An erase moves memo 2 onto memo 1's name: another file, read afresh.
  std::filesystem::rename(dir / "memo2.wav", dir / "memo1.wav");
  EXPECT_EQ(lengths.Of(dir / "memo1.wav"), milliseconds(500));
  EXPECT_EQ(lengths.HeadersRead(), 4);
}

TEST(ShownText, Utf8AsItIsAnythingElseAsWindows1252) {
  EXPECT_EQ(ShownText(""), "");
  EXPECT_EQ(ShownText("caf\xc3\xa9"), "caf\xc3\xa9");
  // e9 would open a three-byte sequence in UTF-8, and nothing follows it here, so the whole text
  // is taken as Windows-1252.
  EXPECT_EQ(ShownText("caf\xe9"), "caf\xc3\xa9");
  // In Windows-1252 these bytes are the euro sign and the trade mark sign, U+20AC and U+2122, not
  // control characters as in Latin-1.
  EXPECT_EQ(ShownText("\x80\x99"), "\xe2\x82\xac\xe2\x84\xa2");
  // Windows-1252 has no character for 81, so the byte is kept as the code point U+0081 instead of
  // being dropped.
  EXPECT_EQ(ShownText("\x81"), "\xc2\x81");
  EXPECT_TRUE(IsUtf8("\xf0\x9f\x8e\xa4"));
  EXPECT_TRUE(IsUtf8("\xef\xbf\xbe"));       // a noncharacter is still UTF-8
  EXPECT_FALSE(IsUtf8("\xc0\xaf"));          // overlong
  EXPECT_FALSE(IsUtf8("\xe0\x80\xaf"));      // overlong
  EXPECT_FALSE(IsUtf8("\xed\xa0\x80"));      // a surrogate
  EXPECT_FALSE(IsUtf8("\xf4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_FALSE(IsUtf8("\xe2\x82"));          // cut off
  // f5 can't begin any sequence, as even its lowest value would lie past U+10FFFF.
  EXPECT_FALSE(IsUtf8("\xf5\x80\x80\x80"));
}

}  // namespace
}  // namespace parlotine
