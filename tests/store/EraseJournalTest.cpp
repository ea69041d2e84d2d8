// An erase cut short by a crash: the journal it writes first, and the start-up that finishes it.
#include "store/EraseJournal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "store/EraseTransaction.h"
#include "store/ErasedMemos.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using testing::ScratchDir;

std::string File(int n) {
  return "memo" + std::to_string(n) + ".wav";
}

// Memos "memo 1".."memo N" whose files hold "sound 1".."sound N", and the index of them.
class EraseJournalTest : public ::testing::Test {
 protected:
  SlotTable Fill(int count) {
    SlotTable table;
    for (int n = 1; n <= kSlotCount; ++n) {
      table.descriptions[n] = n <= count ? "memo " + std::to_string(n) : kEmptySlotText;
      table.dates[n] = n <= count ? "date " + std::to_string(n) : "";
      std::filesystem::remove(dir / File(n));
      if (n <= count) dir.Write(File(n), "sound " + std::to_string(n));
    }
    std::filesystem::remove(dir / ".erase-journal");
    WriteIndex(dir.Path(), table);
    return table;
  }
  // The table and files after the erase of slot c from count memos.
  static SlotTable Erased(const SlotTable& full, int count, int c) {
    SlotTable after = full;
    for (int n = c; n < kSlotCount; ++n) {
      after.descriptions[n] = full.descriptions[n + 1];
      after.dates[n] = full.dates[n + 1];
    }
    after.descriptions[count] = kEmptySlotText;
    after.dates[count].clear();
    after.descriptions[kSlotCount] = kEmptySlotText;
    after.dates[kSlotCount].clear();
    return after;
  }
  // As start-up has it: the index loaded, then the interrupted erase finished.
  SlotTable Restart() {
    SlotTable table;
    ReadIndex(dir.Path(), table);
    FinishInterruptedErase(dir.Path(), table);
    return table;
  }
  // Every filled slot has its own memo's file, and no memo file is left over.
  void ExpectFilesMatch(const SlotTable& table) {
    for (int n = 1; n <= kSlotCount; ++n) {
      if (table.IsEmpty(n)) {
        EXPECT_FALSE(dir.Has(File(n))) << n;
      } else {
        const std::string id = table.descriptions[n].substr(5);
        EXPECT_EQ(dir.Read(File(n)), "sound " + id) << "slot " << n;
      }
    }
  }

  ScratchDir dir;
};

TEST_F(EraseJournalTest, ReadsBackAndAJournalCutShortReadsAsNothing) {
  EraseJournal journal;
  journal.erased = "memo2.wav";
  journal.set_aside = ".erased-memo2.wav";
  journal.moves = {{"memo3.wav", "memo2.wav"}, {"memo4.wav", "memo3.wav"}};
  journal.index_before = std::string("one\r\n\x1a two\r\n", 12);
  journal.index_after = "one\r\n";
  const std::string bytes = EraseJournalBytes(journal);
  const auto back = ParseEraseJournal(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->erased, journal.erased);
  EXPECT_EQ(back->set_aside, journal.set_aside);
  EXPECT_EQ(back->moves, journal.moves);
  EXPECT_EQ(back->index_before, journal.index_before);
  EXPECT_EQ(back->index_after, journal.index_after);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(ParseEraseJournal(bytes.substr(0, cut))) << "cut at " << cut;
    EraseJournal read;
    EXPECT_EQ(ReadEraseJournalBytes(bytes.substr(0, cut), read), EraseJournalReading::kCutShort)
        << "cut at " << cut;
  }
  journal.index_before.reset();
  EXPECT_FALSE(ParseEraseJournal(EraseJournalBytes(journal))->index_before);
  journal.moves = {{"../memo3.wav", "memo2.wav"}};
  EXPECT_FALSE(ParseEraseJournal(EraseJournalBytes(journal))) << "a name outside the folder";
}

// The states a crash can leave, one after each step of the erase: the journal, the erased
// memo set aside, each rename, the index written.
TEST_F(EraseJournalTest, ACrashAfterAnyStepIsFinishedAtTheNextStart) {
  constexpr int kCount = 5;
  for (const int c : {1, 3, 5}) {
    const int renames = kCount - c;
    for (int steps = 0; steps <= renames + 2; ++steps) {
      SCOPED_TRACE("erase " + std::to_string(c) + ", crash after step " + std::to_string(steps));
      const SlotTable full = Fill(kCount);
      const SlotTable after = Erased(full, kCount, c);
      EraseJournal journal;
      journal.erased = File(c);
      journal.set_aside = ".erased-memo" + std::to_string(c) + ".wav";
      for (int i = c; i < kCount; ++i)
        journal.moves.emplace_back(File(i + 1), File(i));
      journal.index_before = dir.Read("DPHONE.DAT");
      journal.index_after = IndexBytes(after);
      WriteEraseJournal(dir.Path(), journal);
      int done = 0;
      if (done++ < steps) std::filesystem::rename(dir / File(c), dir / journal.set_aside);
      for (const auto& [from, to] : journal.moves) {
        if (done++ < steps) std::filesystem::rename(dir / from, dir / to);
      }
      if (done++ < steps) WriteIndex(dir.Path(), after);

      const SlotTable state = Restart();
      EXPECT_EQ(state.descriptions, after.descriptions);
      EXPECT_EQ(state.dates, after.dates);
      EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(after));
      ExpectFilesMatch(state);
      EXPECT_FALSE(dir.Has(".erase-journal"));
      EXPECT_FALSE(dir.Has(journal.set_aside));
      // Never deleted: kept under its description and date.
      const std::string kept =
          "Erased memos/memo " + std::to_string(c) + " - date " + std::to_string(c) + ".wav";
      EXPECT_EQ(dir.Read(kept), "sound " + std::to_string(c));
      std::filesystem::remove(dir / kept);
    }
  }
}

TEST(ErasedMemoName, SaysWhatTheMemoWasInAFileName) {
  struct Row {
    const char* description;
    const char* date;
    std::string name;
  } rows[] = {
      {"Call the bank", "09:05 - 3 Mar 2004", "Call the bank - 09:05 - 3 Mar 2004"},
      {"a/b\tc", "", "a b c"},
      {"..hidden", "d", "hidden - d"},
      {"memo3", "", "memo3 erased"},
      {"", "", "Erased memo"},
      {" / ", "", "Erased memo"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ErasedMemoName(row.description, row.date), row.name) << row.description;
  // Long names are cut, never in the middle of a UTF-8 character.
  const std::string long_name = ErasedMemoName(std::string(199, 'x') + "\xc3\xa9", "");
  EXPECT_EQ(long_name, std::string(199, 'x'));
}

TEST_F(EraseJournalTest, AJournalOlderThanTheIndexChangesNothing) {
  const SlotTable full = Fill(3);
  EraseJournal journal;
  journal.erased = File(1);
  journal.set_aside = ".erased-memo1.wav";
  journal.moves = {{File(2), File(1)}, {File(3), File(2)}};
  journal.index_before = "an index from before";
  journal.index_after = IndexBytes(Erased(full, 3, 1));
  WriteEraseJournal(dir.Path(), journal);
  dir.Write(journal.set_aside, "the erased memo");
  const SlotTable state = Restart();
  // The index was written after the erase: it stands, and so do the files.
  EXPECT_EQ(state.descriptions, full.descriptions);
  ExpectFilesMatch(state);
  EXPECT_FALSE(dir.Has(".erase-journal"));
  EXPECT_FALSE(dir.Has(journal.set_aside));
}

TEST_F(EraseJournalTest, AJournalCutShortIsDroppedWithNothingMoved) {
  const SlotTable full = Fill(3);
  dir.Write(".erase-journal", "PARLOTINE ERASE 1\nerased memo1.wav\naside .erased-");
  EXPECT_EQ(KeepDamagedEraseJournal(dir.Path(), "2026-12-22 10.05.00"), "") << "no damage";
  const SlotTable state = Restart();
  EXPECT_EQ(state.descriptions, full.descriptions);
  ExpectFilesMatch(state);
  EXPECT_FALSE(dir.Has(".erase-journal"));
}

// A journal is checked before it is carried out: every name must be one the erase writes. One
// that fails is never carried out and never removed: it is kept aside under a name that says
// so, byte for byte, nothing it names is moved, and the next erase can write its own.
TEST_F(EraseJournalTest, AJournalThatFailsItsCheckIsKeptAsideAndNothingIsMoved) {
  const auto with = [](const std::function<void(EraseJournal&)>& change) {
    EraseJournal journal;
    journal.erased = "memo2.wav";
    journal.set_aside = ".erased-memo2.wav";
    journal.moves = {{"memo3.wav", "memo2.wav"}};
    journal.index_before = "an index";
    journal.index_after = "another index";
    change(journal);
    return EraseJournalBytes(journal);
  };
  using Moves = std::vector<std::pair<std::string, std::string>>;
  struct Row {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"a NUL in a move's name", with([](auto& j) {
         j.moves = Moves{{std::string("memo3.wav\0x", 11), "memo2.wav"}};
       })},
      {"a NUL in the erased name",
       with([](auto& j) { j.erased = std::string("memo2.wav\0", 10); })},
      {"a separator in a move's name", with([](auto& j) {
         j.moves = Moves{{"memo3.wav", "../memo2.wav"}};
       })},
      {"a separator in the set-aside name",
       with([](auto& j) { j.set_aside = "Erased memos/.erased-memo2.wav"; })},
      {"move DPHONE.DAT memo9.wav", with([](auto& j) {
         j.moves = Moves{{"DPHONE.DAT", "memo9.wav"}};
       })},
      {"the settings file moved", with([](auto& j) {
         j.moves = Moves{{"PARLOTINE.INI", "memo2.wav"}};
       })},
      {"the template as the erased memo", with([](auto& j) { j.erased = "blnk.wav"; })},
      {"the index as the set-aside name", with([](auto& j) { j.set_aside = "DPHONE.DAT"; })},
      {"another memo's set-aside name", with([](auto& j) { j.set_aside = ".erased-memo5.wav"; })},
      {"a slot past the last", with([](auto& j) { j.erased = "memo100.wav"; })},
      {"a leading zero", with([](auto& j) {
         j.moves = Moves{{"memo03.wav", "memo02.wav"}};
       })},
      {"a move that is no step down", with([](auto& j) {
         j.moves = Moves{{"memo5.wav", "memo2.wav"}};
       })},
      {"a move before the erased slot", with([](auto& j) {
         j.moves = Moves{{"memo2.wav", "memo1.wav"}};
       })},
      {"moves out of order", with([](auto& j) {
         j.moves = Moves{{"memo4.wav", "memo3.wav"}, {"memo3.wav", "memo2.wav"}};
       })},
      {"an undo without its hidden name", with([](auto& j) {
         j.undo = true;
         j.set_aside.clear();
         j.moves = Moves{{"memo2.wav", "memo3.wav"}};
       })},
      {"an undo's move down", with([](auto& j) { j.undo = true; })},
      {"an undo's move below its slot", with([](auto& j) {
         j.undo = true;
         j.moves = Moves{{"memo1.wav", "memo2.wav"}};
       })},
      {"an undo's moves rising", with([](auto& j) {
         j.undo = true;
         j.moves = Moves{{"memo2.wav", "memo3.wav"}, {"memo3.wav", "memo4.wav"}};
       })},
      {"an undo past the last slot", with([](auto& j) {
         j.undo = true;
         j.moves = Moves{{"memo99.wav", "memo100.wav"}};
       })},
      {"bytes after its end", with([](auto&) {}) + "x"},
      {"not a journal at all", std::string(200, 'x')},
  };
  const std::string stamp = "2026-12-22 10.05.00";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SlotTable full = Fill(3);
    dir.Write(".erase-journal", row.bytes);
    EraseJournal read;
    EXPECT_EQ(ReadEraseJournalBytes(row.bytes, read), EraseJournalReading::kDamaged);
    EXPECT_FALSE(ParseEraseJournal(row.bytes));

    // Never carried out, and left for the start to keep aside.
    SlotTable table;
    ReadIndex(dir.Path(), table);
    EXPECT_FALSE(FinishInterruptedErase(dir.Path(), table));
    EXPECT_EQ(table.descriptions, full.descriptions);
    ExpectFilesMatch(table);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(full));
    EXPECT_FALSE(dir.Has("memo9.wav"));
    EXPECT_EQ(dir.Read(".erase-journal"), row.bytes);

    const std::string kept = KeepDamagedEraseJournal(dir.Path(), stamp);
    EXPECT_EQ(kept, dir / (".erase-journal damaged " + stamp));
    EXPECT_EQ(ScratchDir::ReadFrom(kept), row.bytes);
    EXPECT_FALSE(dir.Has(".erase-journal"));
    EXPECT_EQ(KeepDamagedEraseJournal(dir.Path(), stamp), "") << "nothing left to keep";

    // The next erase writes its own journal.
    EXPECT_EQ(EraseSlot(dir.Path(), table, 1), dir / ".erased-memo1.wav");
    EXPECT_EQ(table.descriptions[1], "memo 2");
    EXPECT_EQ(dir.Read(File(1)), "sound 2");
    std::filesystem::remove(dir / ".erased-memo1.wav");
    std::filesystem::remove(kept);
  }
  // A second damaged one does not take the first one's name.
  Fill(3);
  dir.Write(".erase-journal damaged " + stamp, "the first");
  dir.Write(".erase-journal", "PARLOTINE ERASE 1\nerased DPHONE.DAT\n");
  EXPECT_EQ(KeepDamagedEraseJournal(dir.Path(), stamp),
            dir / (".erase-journal damaged " + stamp + " (2)"));
  EXPECT_EQ(dir.Read(".erase-journal damaged " + stamp), "the first");
}

// A journal as the erase writes it passes the check: it is carried out, and never kept aside.
TEST_F(EraseJournalTest, AJournalAsTheEraseWritesItPassesTheCheck) {
  const SlotTable full = Fill(5);
  EraseJournal journal;
  journal.erased = File(2);
  journal.set_aside = ".erased-memo2.wav";
  journal.moves = {{File(3), File(2)}, {File(5), File(4)}};  // slot 4 held no file
  std::filesystem::rename(dir / File(4), dir / "elsewhere");
  journal.index_before = dir.Read("DPHONE.DAT");
  journal.index_after = IndexBytes(Erased(full, 5, 2));
  const std::string bytes = EraseJournalBytes(journal);
  EraseJournal read;
  EXPECT_EQ(ReadEraseJournalBytes(bytes, read), EraseJournalReading::kWhole);
  EXPECT_EQ(read.moves, journal.moves);
  for (const auto& change : std::vector<std::function<void(EraseJournal&)>>{
           [](auto& j) { j.set_aside.clear(); },
           [](auto& j) { j.moves.clear(); },
           [](auto& j) { j.index_before.reset(); },
           [](auto& j) {
             j.erased = "memo99.wav";
             j.set_aside = ".erased-memo99.wav";
             j.moves.clear();
           },
           [](auto& j) {
             j.moves = {{"memo99.wav", "memo98.wav"}};
           },
       }) {
    EraseJournal other = journal;
    change(other);
    EXPECT_EQ(ReadEraseJournalBytes(EraseJournalBytes(other), read), EraseJournalReading::kWhole);
  }
  WriteEraseJournal(dir.Path(), journal);
  EXPECT_EQ(KeepDamagedEraseJournal(dir.Path(), "2026-12-22 10.05.00"), "");
  EXPECT_TRUE(dir.Has(".erase-journal"));
  SlotTable table;
  ReadIndex(dir.Path(), table);
  EXPECT_TRUE(FinishInterruptedErase(dir.Path(), table));
  EXPECT_FALSE(dir.Has(".erase-journal"));
  EXPECT_EQ(dir.Read(File(2)), "sound 3");
  EXPECT_EQ(dir.Read(File(4)), "sound 5");
}

// The real erase, killed with SIGKILL at moments spread over its length: after each kill the
// next start leaves either every memo or every memo but the erased one, each with its file.
TEST_F(EraseJournalTest, KilledAtAnyMomentTheEraseIsWholeOrNotAtAll) {
  constexpr int kCount = 30;
  constexpr int kKills = 40;
  // Runs the erase of slot 1 in a child, killed after the delay (none: let it finish). Returns
  // how long it ran.
  const auto eraseInChild = [&](std::optional<std::chrono::microseconds> delay) {
    const SlotTable full = Fill(kCount);
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      SlotTable table = full;
      close(ready[0]);
      const char go = 1;
      (void)!write(ready[1], &go, 1);
      // As the erase command does without a trash: the erased memo is kept, never deleted.
      const std::string erased = EraseSlot(dir.Path(), table, 1);
      KeepInErasedMemos(dir.Path(), erased, "memo 1");
      _exit(0);
    }
    close(ready[1]);
    char go;
    EXPECT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    if (delay) {
      std::this_thread::sleep_for(*delay);
      kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  };
  const auto length = std::max(eraseInChild(std::nullopt), std::chrono::microseconds(200));
  const SlotTable full = Fill(kCount);
  const SlotTable after = Erased(full, kCount, 1);
  int cut_short = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    eraseInChild(length * kill / kKills);
    cut_short += dir.Has(".erase-journal");
    const SlotTable state = Restart();
    const bool erased = state.descriptions[1] == "memo 2";
    EXPECT_EQ(state.descriptions, erased ? after.descriptions : full.descriptions);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(state));
    ExpectFilesMatch(state);
    EXPECT_FALSE(dir.Has(".erase-journal"));
    // The erased memo's file may outlive the journal by a moment; it goes with the next erase,
    // which first links it into "Erased memos" and then drops its hidden name. Killed between
    // the two, the hidden name stays beside the kept memo: the same file, never the only one.
    if (!erased && dir.Has(".erased-memo1.wav")) {
      struct stat st {};
      ASSERT_EQ(stat((dir / ".erased-memo1.wav").c_str(), &st), 0);
      EXPECT_GE(st.st_nlink, 2u) << "an erased memo kept only under its hidden name";
    }
  }
  RecordProperty("KillsInTheMiddle", cut_short);
  std::printf("%d of %d kills came in the middle of the erase (it takes about %lld us)\n",
              cut_short, kKills, static_cast<long long>(length.count()));
}

// An undo's journal reads back as it was written; cut short anywhere, it reads as cut short.
TEST_F(EraseJournalTest, AnUndosJournalReadsBackAndPassesTheCheck) {
  EraseJournal journal;
  journal.undo = true;
  journal.erased = "memo2.wav";
  journal.set_aside = ".erased-memo2.wav";
  journal.moves = {{"memo4.wav", "memo5.wav"}, {"memo2.wav", "memo3.wav"}};
  journal.index_before = "before";
  journal.index_after = "after";
  const std::string bytes = EraseJournalBytes(journal);
  const auto back = ParseEraseJournal(bytes);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->undo);
  EXPECT_EQ(back->erased, journal.erased);
  EXPECT_EQ(back->set_aside, journal.set_aside);
  EXPECT_EQ(back->moves, journal.moves);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    EraseJournal read;
    EXPECT_EQ(ReadEraseJournalBytes(bytes.substr(0, cut), read), EraseJournalReading::kCutShort)
        << "cut at " << cut;
  }
  journal.moves = {{"memo98.wav", "memo99.wav"}};
  EXPECT_TRUE(ParseEraseJournal(EraseJournalBytes(journal)));
  journal.moves.clear();
  EXPECT_TRUE(ParseEraseJournal(EraseJournalBytes(journal)));
  EXPECT_FALSE(ParseEraseJournal(EraseJournalBytes(journal)).value().set_aside.empty());
}

// Erase and then undo: every file, the table and the index are as before the erase, byte for
// byte; for the first, a middle and the last memo.
TEST_F(EraseJournalTest, AnUndoPutsEverythingBackAsItWas) {
  constexpr int kCount = 5;
  for (const int c : {1, 3, 5}) {
    SCOPED_TRACE("slot " + std::to_string(c));
    const SlotTable full = Fill(kCount);
    const std::string index = dir.Read("DPHONE.DAT");
    SlotTable table = full;
    ASSERT_EQ(EraseSlot(dir.Path(), table, c), dir / SetAsideErasedName(c));
    UndoEraseSlot(dir.Path(), table, c, full.descriptions[c], full.dates[c]);
    EXPECT_EQ(table.descriptions, full.descriptions);
    EXPECT_EQ(table.dates, full.dates);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
    ExpectFilesMatch(table);
    EXPECT_FALSE(dir.Has(SetAsideErasedName(c)));
    EXPECT_FALSE(dir.Has(".erase-journal"));
  }
}

// Refused with nothing changed: no memo file to bring back, a file in the way, a full table.
TEST_F(EraseJournalTest, AnUndoThatCannotBeDoneChangesNothing) {
  const struct {
    const char* name;
    std::function<void(SlotTable&)> spoil;
  } rows[] = {
      {"its file gone", [&](SlotTable&) { std::filesystem::remove(dir / ".erased-memo2.wav"); }},
      {"a file under the last memo's new name", [&](SlotTable&) { dir.Write(File(4), "stray"); }},
      {"a link under its hidden name",
       [&](SlotTable&) {
         std::filesystem::rename(dir / ".erased-memo2.wav", dir / "elsewhere");
         std::filesystem::create_symlink(dir / "elsewhere", dir / ".erased-memo2.wav");
       }},
      {"slot 99 taken", [&](SlotTable& table) { table.descriptions[kSlotCount] = "a memo"; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(dir / "elsewhere");
    std::filesystem::remove(dir / ".erased-memo2.wav");
    const SlotTable full = Fill(4);
    SlotTable table = full;
    EraseSlot(dir.Path(), table, 2);
    row.spoil(table);
    const SlotTable before = table;
    const std::string index = dir.Read("DPHONE.DAT");
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      if (entry.is_regular_file())
        files[entry.path().filename()] = dir.Read(entry.path().filename());
    }
    EXPECT_ANY_THROW(UndoEraseSlot(dir.Path(), table, 2, "memo 2", "date 2"));
    EXPECT_EQ(table.descriptions, before.descriptions);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), index);
    for (const auto& [name, bytes] : files)
      EXPECT_EQ(dir.Read(name), bytes) << name;
    EXPECT_FALSE(dir.Has(".erase-journal"));
  }
}

// The states a crash can leave in an undo, one after each of its steps: the journal, each
// rename up, the memo back under its name, the index written. The next start finishes it.
TEST_F(EraseJournalTest, ACrashInAnUndoIsFinishedAtTheNextStart) {
  constexpr int kCount = 5;
  for (const int c : {1, 3, 5}) {
    const int renames = kCount - c;
    for (int steps = 0; steps <= renames + 2; ++steps) {
      SCOPED_TRACE("undo " + std::to_string(c) + ", crash after step " + std::to_string(steps));
      std::filesystem::remove_all(dir / "Erased memos");
      const SlotTable full = Fill(kCount);
      SlotTable erased = full;
      EraseSlot(dir.Path(), erased, c);
      EraseJournal journal;
      journal.undo = true;
      journal.erased = File(c);
      journal.set_aside = SetAsideErasedName(c);
      for (int i = kCount - 1; i >= c; --i)
        journal.moves.emplace_back(File(i), File(i + 1));
      journal.index_before = dir.Read("DPHONE.DAT");
      journal.index_after = IndexBytes(full);
      WriteEraseJournal(dir.Path(), journal);
      int done = 0;
      for (const auto& [from, to] : journal.moves) {
        if (done++ < steps) std::filesystem::rename(dir / from, dir / to);
      }
      if (done++ < steps) std::filesystem::rename(dir / journal.set_aside, dir / File(c));
      if (done++ < steps) WriteIndex(dir.Path(), full);

      const SlotTable state = Restart();
      EXPECT_EQ(state.descriptions, full.descriptions);
      EXPECT_EQ(state.dates, full.dates);
      EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(full));
      ExpectFilesMatch(state);
      EXPECT_FALSE(dir.Has(".erase-journal"));
      EXPECT_FALSE(dir.Has(journal.set_aside));
      EXPECT_FALSE(std::filesystem::exists(dir / "Erased memos"));
    }
  }
}

// The real undo, killed with SIGKILL at moments spread over its length: after each kill the next
// start leaves either every memo back or the erase as it was, the erased memo still under its
// hidden name.
TEST_F(EraseJournalTest, KilledAtAnyMomentTheUndoIsWholeOrNotAtAll) {
  constexpr int kCount = 30;
  constexpr int kKills = 40;
  const auto undoInChild = [&](std::optional<std::chrono::microseconds> delay) {
    std::filesystem::remove(dir / SetAsideErasedName(1));
    const SlotTable full = Fill(kCount);
    SlotTable erased = full;
    EraseSlot(dir.Path(), erased, 1);
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      SlotTable table = erased;
      close(ready[0]);
      const char go = 1;
      (void)!write(ready[1], &go, 1);
      UndoEraseSlot(dir.Path(), table, 1, "memo 1", "date 1");
      _exit(0);
    }
    close(ready[1]);
    char go;
    EXPECT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    if (delay) {
      std::this_thread::sleep_for(*delay);
      kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  };
  const auto length = std::max(undoInChild(std::nullopt), std::chrono::microseconds(200));
  const SlotTable full = Fill(kCount);
  const SlotTable after = Erased(full, kCount, 1);
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    undoInChild(length * kill / kKills);
    const SlotTable state = Restart();
    const bool undone = state.descriptions[1] == "memo 1";
    EXPECT_EQ(state.descriptions, undone ? full.descriptions : after.descriptions);
    EXPECT_EQ(dir.Read("DPHONE.DAT"), IndexBytes(state));
    ExpectFilesMatch(state);
    EXPECT_FALSE(dir.Has(".erase-journal"));
    EXPECT_EQ(dir.Has(SetAsideErasedName(1)), !undone) << "the erased memo is in one place";
    if (!undone) {
      EXPECT_EQ(dir.Read(SetAsideErasedName(1)), "sound 1");
    }
  }
}

}  // namespace
}  // namespace parlotine
