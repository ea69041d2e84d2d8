// A launch's command line and what it hands over: to a running Parlotine, to none, to one that
// ends meanwhile, to one that does not answer.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/ApplicationService.h"
#include "app/Launch.h"
#include "store/Failure.h"

namespace parlotine {
namespace {

using Commands = std::vector<LaunchCommand>;

// What another process hands over as its startup id or activation token is passed on to the
// desktop only when a desktop could have made it.
TEST(LaunchTest, OnlyIdsADesktopMakesArePassedOn) {
  struct Case {
    std::string id;
    bool usable;
  };
  // An id may have 1 to 255 bytes: one letter and 255 of them pass, none and 256 fail. A space, a
  // line break, a NUL or a byte over 127 each spoils it. The NUL case gives its length, 3 + 1 + 6
  // = 10, because a plain literal would end at the NUL and pass as "nul".
  for (const Case& c : {
           Case{"kwin-4211-23-parlotine_TIME1234", true},
           Case{"gnome-shell/Parlotine/2813-0-host_TIME99", true},
           Case{"a", true},
           Case{std::string(255, 'x'), true},
           Case{"", false},
           Case{std::string(256, 'x'), false},
           Case{"two words", false},
           Case{"line\nbreak", false},
           Case{std::string("nul\0inside", 10), false},
           Case{"caf\xc3\xa9", false},
       }) {
    EXPECT_EQ(UsableLaunchId(c.id), c.usable) << c.id;
  }
}

TEST(LaunchTest, TheStartupMessageQuotesTheId) {
  EXPECT_EQ(StartupRemoveMessage("kwin-1_TIME2"), "remove: ID=\"kwin-1_TIME2\"");
  // A quote or a backslash inside the id gets a backslash in front, so that neither can end the
  // quoted value early: a"b\c goes out as a\"b\\c.
  EXPECT_EQ(StartupRemoveMessage(R"(a"b\c)"), R"(remove: ID="a\"b\\c")");
}

// The window program gets the launcher's options in one word: every combination comes back as it
// went, and a word of other letters, or one letter twice, is none.
TEST(LaunchTest, TheOptionsReachTheWindowProgramAsTheyWere) {
  for (int bits = 0; bits < 16; ++bits) {
    // The four values stand in the order of the fields: show, toggle_recording, minimized, memos.
    // So bits 5 is show with minimized, and bits 0 is a launch without options, whose word must be
    // readable too.
    const LaunchOptions options{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    const std::optional<LaunchOptions> back = LaunchOptionsOf(LaunchWord(options));
    // An assertion that ends the test, since the lines below dereference the result.
    ASSERT_TRUE(back.has_value()) << bits;
    EXPECT_EQ(back->show, options.show) << bits;
    EXPECT_EQ(back->toggle_recording, options.toggle_recording) << bits;
    EXPECT_EQ(back->minimized, options.minimized) << bits;
    EXPECT_EQ(back->memos, options.memos) << bits;
  }
  EXPECT_FALSE(LaunchOptionsOf("x").has_value());
  EXPECT_FALSE(LaunchOptionsOf("tt").has_value());
  EXPECT_FALSE(LaunchOptionsOf("--show").has_value());
}

TEST(LaunchTest, WhatEachCommandLineHandsOverAndWhereItStarts) {
  struct Case {
    // Only a label for the trace: nothing parses it, so it has to be kept in step with the options
    // by hand.
    const char* line;
    LaunchOptions options;
    Commands handed;
    bool minimized;
  };
  const LaunchCommand show = LaunchCommand::kShow;
  const LaunchCommand toggle = LaunchCommand::kToggleRecording;
  const LaunchCommand memos = LaunchCommand::kShowMemos;
  // The commands come in a fixed order, toggle, show, memos, whatever the order on the line:
  // "--memos --show" gives show first. No options at all means show, while --minimized alone hands
  // over nothing. Only --show overrides --minimized for the window; with --toggle-recording or
  // --memos the program still starts minimized.
  for (const Case& c : {
           Case{"parlotine", {}, {show}, false},
           Case{"--show", {.show = true}, {show}, false},
           Case{"--toggle-recording", {.toggle_recording = true}, {toggle}, false},
           Case{"--toggle-recording --show", {true, true, false}, {toggle, show}, false},
           Case{"--minimized", {.minimized = true}, {}, true},
           Case{"--minimized --show", {.show = true, .minimized = true}, {show}, false},
           Case{"--minimized --toggle-recording", {false, true, true}, {toggle}, true},
           Case{"--memos", {.memos = true}, {memos}, false},
           Case{"--memos --show", {.show = true, .memos = true}, {show, memos}, false},
           Case{"--memos --toggle-recording", {false, true, false, true}, {toggle, memos}, false},
           Case{"--memos --minimized", {.minimized = true, .memos = true}, {memos}, true},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HandedOver(c.options), c.handed);
    EXPECT_EQ(StartsMinimized(c.options), c.minimized);
  }
}

// Answers TakeName from a script and notes what was handed over.
class ScriptedService : public ApplicationService {
 public:
  // The last answer stays in the script and is given again for each further claim, so one entry is
  // enough for a name that remains held. A test has to fill the script first, as front() needs an
  // element.
  Claim TakeName() override {
    ++claims;
    Claim claim = answers.front();
    if (answers.size() > 1) answers.pop_front();
    return claim;
  }
  void HandOver(const Commands& commands) override {
    // Noted before the refusal is thrown, so a failed attempt shows up in the list as well.
    handed.push_back(commands);
    if (refuse) throw Failure("the running Parlotine does not answer");
  }
  void Serve(std::function<void(LaunchCommand)>) override {}

  std::deque<Claim> answers;
  bool refuse = false;
  int claims = 0;
  std::vector<Commands> handed;
};

TEST(LaunchTest, TheFirstLaunchAndOneWithoutABusRunTheProgram) {
  // With no service there is no other Parlotine to be found, so the launch goes on exactly as if
  // it had got the name: the result is true and nothing is handed over.
  for (auto claim : {ApplicationService::Claim::kTaken, ApplicationService::Claim::kNoService}) {
    ScriptedService service;
    service.answers = {claim};
    EXPECT_TRUE(TakeNameOrHandOver(service, {.toggle_recording = true}));
    EXPECT_TRUE(service.handed.empty());
  }
}

TEST(LaunchTest, ASecondLaunchHandsItsCommandOverAndEnds) {
  ScriptedService service;
  service.answers = {ApplicationService::Claim::kHeld};
  EXPECT_FALSE(TakeNameOrHandOver(service, {.toggle_recording = true}));
  EXPECT_EQ(service.handed, std::vector<Commands>{{LaunchCommand::kToggleRecording}});

  ScriptedService autostart;
  autostart.answers = {ApplicationService::Claim::kHeld};
  EXPECT_FALSE(TakeNameOrHandOver(autostart, {.minimized = true}));
  // No call at all is expected here. A call with an empty command list would leave one empty entry
  // and fail this check.
  EXPECT_TRUE(autostart.handed.empty()) << "a second start at login leaves the first alone";
}

TEST(LaunchTest, AParlotineThatEndedMeanwhileLeavesTheNameToThisLaunch) {
  ScriptedService service;
  // The first claim finds the name held, the handing over throws, and the second claim gets the
  // name. The failure is swallowed and this launch becomes the running program.
  service.answers = {ApplicationService::Claim::kHeld, ApplicationService::Claim::kTaken};
  service.refuse = true;
  EXPECT_TRUE(TakeNameOrHandOver(service, {}));
  EXPECT_EQ(service.claims, 2);
}

TEST(LaunchTest, ARunningParlotineThatDoesNotAnswerIsAFailure) {
  ScriptedService service;
  // The single answer repeats, so the name is still held at the second claim. Then the failure
  // goes to the caller, and the count of two shows that there is no third try.
  service.answers = {ApplicationService::Claim::kHeld};
  service.refuse = true;
  EXPECT_THROW(TakeNameOrHandOver(service, {.show = true}), Failure);
  EXPECT_EQ(service.claims, 2);
}

// Answers Runs from a script and notes what was handed over.
class ScriptedRunning : public RunningProgram {
 public:
  // Works like the script above: the last answer is repeated, and there must be at least one.
  bool Runs() override {
    ++asked;
    const bool runs = answers.front();
    if (answers.size() > 1) answers.pop_front();
    return runs;
  }
  void HandOver(const Commands& commands) override {
    handed.push_back(commands);
    if (refuse) throw Failure("the running Parlotine does not answer");
  }

  std::deque<bool> answers;
  bool refuse = false;
  int asked = 0;
  std::vector<Commands> handed;
};

TEST(LaunchTest, BeforeAnyWindowALaunchHandsOverToTheParlotineThatRuns) {
  struct Case {
    const char* what;
    std::deque<bool> runs;
    bool refuse;
    LaunchOptions options;
    // True means that this launch is done and must end, even where there was no command to hand
    // over, as with --minimized.
    bool handed_over;
    // Holds attempts, taken or refused. In the last case the toggle is listed although the other
    // program refused it: asked again, that program no longer runs, so the result is false and
    // this launch carries on.
    std::vector<Commands> handed;
  };
  const LaunchCommand toggle = LaunchCommand::kToggleRecording;
  for (const Case& c : {
           Case{"none runs: this launch goes on",
                {false},
                false,
                {.toggle_recording = true},
                false,
                {}},
           Case{"one runs and takes the command",
                {true},
                false,
                {.toggle_recording = true},
                true,
                {{toggle}}},
           Case{"one runs and --show brings it back",
                {true},
                false,
                {.show = true},
                true,
                {{LaunchCommand::kShow}}},
           Case{"a second start at login leaves the first alone",
                {true},
                false,
                {.minimized = true},
                true,
                {}},
           Case{"it ended meanwhile: this launch goes on",
                {true, false},
                true,
                {.toggle_recording = true},
                false,
                {{toggle}}},
       }) {
    SCOPED_TRACE(c.what);
    ScriptedRunning running;
    running.answers = c.runs;
    running.refuse = c.refuse;
    EXPECT_EQ(HandOverToRunning(running, c.options), c.handed_over);
    EXPECT_EQ(running.handed, c.handed);
  }
}

TEST(LaunchTest, ARunningParlotineThatDoesNotTakeTheCommandBeforeAnyWindowIsAFailure) {
  ScriptedRunning running;
  running.answers = {true};
  running.refuse = true;
  EXPECT_THROW(HandOverToRunning(running, {.toggle_recording = true}), Failure);
  // Asked once before handing over and once after the refusal; still running the second time is
  // what turns the refusal into a failure.
  EXPECT_EQ(running.asked, 2);
}

}  // namespace
}  // namespace parlotine
