// What a screen reader is told as the real commands run: each change once, in the words the
// program uses elsewhere, and nothing for what did not change.
#include "app/Announcements.h"

#include <gtest/gtest.h>

#include "TransportTesting.h"
#include "app/Erase.h"
#include "app/Transport.h"
#include "app/Trash.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"

namespace parlotine {
namespace {

using namespace std::chrono_literals;

// A trash of a folder of the test's, which gives its files back; or one that is full, or one
// that takes a file without saying where it went.
class BinTrash : public Trash {
 public:
  Result MoveToTrash(const std::string& path) override {
    if (full) return {{}, "the trash is full"};
    const std::string to = bin.Path() + "/" + BaseName(path);
    MoveFile(path, to);
    return {says_where ? to : std::string(), {}};
  }
  std::string TakeBack(const std::string& trashed, const std::string& path) override {
    MoveFile(trashed, path);
    return {};
  }
  bool full = false;
  bool says_where = true;
  ScratchDir bin;
};

// The sentences said, as a screen reader's announcer would say them.
class Heard : public ProgramObserver {
 public:
  explicit Heard(const ProgramState& state)
      : state_(state), sentences_([](int slot) { return std::optional(slot * 1000ms + 7s); }) {}
  void Happened(const ProgramEvent& event) override {
    if (const auto sentence = sentences_.For(state_, event)) said.push_back(*sentence);
  }
  std::vector<std::string> said;

 private:
  const ProgramState& state_;
  Announcements sentences_;
};

class AnnouncementsTest : public TransportTest {
 protected:
  AnnouncementsTest() {
    program.trash = &trash;
    Fill(2);
    SaveIndex(program.state);
    program.events.Watch(heard);
    // The slot start-up shows, which the window's title comes with.
    ShowSlot(program, 1);
  }
  ~AnnouncementsTest() override { program.events.Unwatch(heard); }

 public:
  BinTrash trash;
  Heard heard{program.state};
};

struct Case {
  const char* name;
  std::function<void(AnnouncementsTest&, Program&)> before;  // not heard
  std::vector<void (*)(Program&)> commands;
  FakePrompt::Result named{true, "Call the bank"};
  std::vector<std::string> said;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"start-up says nothing of its own", {}, {}, {}, {}},
      {"steps say the slot",
       {},
       {NextSlot, NextSlot, PreviousSlot},
       {},
       {"Slot 2, memo 2, recorded date 2, 9 seconds", "Slot 3, Empty recording slot",
        "Slot 2, memo 2, recorded date 2, 9 seconds"}},
      {"a step at the first slot says nothing", {}, {PreviousSlot}, {}, {}},
      {"record, stop and name",
       {},
       {Record, Stop},
       {true, "Call the bank"},
       {"Recording started in slot 3", "Recording stopped", "Memo stored as \"Call the bank\""}},
      {"a name not given",
       {},
       {Record, Stop},
       {false, ""},
       {"Recording started in slot 3", "Recording stopped", "Memo stored as \"Untitled memo \""}},
      {"play, pause, go on, stop",
       {},
       {Play, Pause, Pause, Stop},
       {},
       {"Playing memo 1", "Paused", "Playing on", "Playback ended"}},
      {"play to its end",
       {},
       {Play, [](Program& p) { OnDeviceNotice(p, NotifyResult::Successful); }},
       {},
       {"Playing memo 1", "Playback ended"}},
      {"erase and undo",
       {},
       {Erase, UndoErase},
       {},
       {"Memo 1 erased. Ctrl+Z undoes it.", "Memo 1 is back"}},
      {"erasing the last memo shows the one before",
       [](AnnouncementsTest&, Program& p) { NextSlot(p); },
       {Erase},
       {},
       {"Memo 2 erased. Ctrl+Z undoes it.", "Slot 1, memo 1, recorded date 1, 8 seconds"}},
      {"a memo kept beside the memos, the trash being full, can still be taken back",
       [](AnnouncementsTest& t, Program&) { t.trash.full = true; },
       {Erase, UndoErase},
       {},
       {"Memo 1 erased. Ctrl+Z undoes it.", "Memo 1 is back"}},
      {"a memo the trash took without saying where offers no undo",
       [](AnnouncementsTest& t, Program&) { t.trash.says_where = false; },
       {Erase},
       {},
       {"Memo erased"}},
      {"the recording's own slot is not said to be recorded",
       {},
       {Record, NextSlot, NextSlot},
       {},
       {"Recording started in slot 3", "Slot 2, memo 2, recorded date 2, 9 seconds",
        "Slot 3, recording"}},
  };
  return cases;
}

class AnnouncementsCase : public AnnouncementsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AnnouncementsCase, SaysEachChangeOnce) {
  const Case& c = GetParam();
  if (c.before) c.before(*this, program);
  heard.said.clear();
  prompt.answer = c.named;
  for (const auto command : c.commands)
    ASSERT_TRUE(Run(command)) << boxes.shown.size();
  EXPECT_EQ(heard.said, c.said);
}

// The tray's "Undo erase" is worked out as the erase is told: the undo offered then is the one
// that holds once the erase is done, wherever the trash put the memo.
TEST_F(AnnouncementsTest, TheUndoOfferedAsTheEraseIsToldIsTheOneThatHolds) {
  class Offered : public ProgramObserver {
   public:
    explicit Offered(const Program& program) : program_(program) {}
    void Happened(const ProgramEvent& event) override {
      if (event.kind == ProgramEvent::Kind::kMemoErased) told.push_back(UndoAllowed(program_));
    }
    std::vector<bool> told;

   private:
    const Program& program_;
  } offered(program);
  program.events.Watch(offered);
  std::vector<bool> after;
  for (const bool says_where : {true, false}) {
    trash.says_where = says_where;
    ASSERT_TRUE(Run(Erase));
    after.push_back(UndoAllowed(program));
  }
  program.events.Unwatch(offered);
  EXPECT_EQ(after, (std::vector<bool>{true, false}));
  EXPECT_EQ(offered.told, after);
}

INSTANTIATE_TEST_SUITE_P(Commands, AnnouncementsCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* at = info.param.name; *at != '\0'; ++at)
                             name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
                           return name;
                         });

}  // namespace
}  // namespace parlotine
