/*
 * Checks what the user can do from the window: which commands each transport state leaves enabled,
 * which keys stand for them, and where the first-slot and last-slot commands lead. The state test
 * runs real commands through the fixture, then builds the facts from the program state, the
 * transport row last given to the view and the answer of UndoAllowed. The commands found disabled
 * are joined into one string of names and compared whole, so a command wrongly on fails as surely
 * as one wrongly off. The names follow the order of kAllCommands, so reordering it changes the
 * expected strings.
 */
#include "app/Commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TransportTesting.h"
#include "app/Erase.h"
#include "app/Transport.h"

namespace parlotine {
namespace {

// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// command is added. Until it has a name, it is listed as "?".
const char* Name(Command command) {
  switch (command) {
    case Command::kRecord:
      return "record";
    case Command::kStop:
      return "stop";
    case Command::kPlay:
      return "play";
    case Command::kPause:
      return "pause";
    case Command::kErase:
      return "erase";
    case Command::kUndoErase:
      return "undo";
    case Command::kNextSlot:
      return "next";
    case Command::kPreviousSlot:
      return "prev";
    case Command::kFirstSlot:
      return "first";
    case Command::kLastSlot:
      return "last";
    case Command::kEditDescription:
      return "edit";
    case Command::kSearch:
      return "search";
    case Command::kAllMemos:
      return "memos";
    case Command::kSetup:
      return "setup";
    case Command::kOpenFolder:
      return "folder";
    case Command::kCopyMemo:
      return "copy";
    case Command::kShow:
      return "show";
    case Command::kQuit:
      return "quit";
  }
  return "?";
}

// The commands that are off, by name: every other one is enabled.
std::string Disabled(const CommandFacts& facts) {
  std::string off;
  for (Command command : kAllCommands) {
    // The space goes before every name but the first, so two disabled commands give "pause stop"
    // with nothing trailing.
    if (!Enabled(command, facts)) off += (off.empty() ? "" : " ") + std::string(Name(command));
  }
  return off;
}

using CommandsTest = TransportTest;

// What each state enables, with the commands themselves bringing the program there: the facts
// are the row the transport gave the window, and the state.
TEST_F(CommandsTest, WhatEachTransportStateEnables) {
  // Three memos are filled and slot 1 is shown before the steps. Stepping on while recording makes
  // slot 2 current, which is why "prev first" is missing from that row but present in the plain
  // recording row.
  const struct {
    const char* name;
    std::vector<void (*)(Program&)> steps;
    std::string disabled;
  } cases[] = {
      {"idle at slot 1 of 3", {Activate}, "pause stop undo prev first"},
      {"idle at slot 2", {Activate, NextSlot}, "pause stop undo"},
      {"idle at the last memo", {Activate, NextSlot, NextSlot}, "pause stop undo next last"},
      {"recording", {Activate, Record}, "play pause record erase undo prev first copy quit"},
      {"recording, stepped on",
       {Activate, Record, NextSlot},
       "play pause record erase undo copy quit"},
      {"playing", {Activate, Play}, "play record undo prev first quit"},
      {"paused", {Activate, Play, Pause}, "play record undo prev first quit"},
      {"idle after a play", {Activate, Play, Stop}, "pause stop undo prev first"},
      {"erased: undo offered", {Activate, Erase}, "pause stop prev first"},
      {"erased, then recording: no undo",
       {Activate, Erase, Record},
       "play pause record erase undo prev first copy quit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files stored or moved by the row before must not count in this one. The template goes with
    // the folder and has to be written again.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
    dir.Write("blnk.wav", "template");
    program.state = {};
    program.state.data_dir = dir.Path();
    program.state.table = SlotTable::AllEmpty();
    program.state.quick_memo = true;  // stop stores without the prompt
    Fill(3);
    Show(1);
    for (auto step : c.steps)
      ASSERT_TRUE(Run(step));
    EXPECT_EQ(Disabled(FactsOf(program.state, view.transport, UndoAllowed(program))), c.disabled);
    // Resetting the program state does not reach the device, so a recording is ended by the
    // command before the next row.
    if (program.state.transport.IsRecording()) Run(Stop);
  }
}

TEST(CommandKeys, EveryKeyOfTheWindowAndTheHotkeyLeftOut) {
  std::string all;
  for (const CommandKey& key : WindowKeys(FunctionKey::kNone))
    all += key.key + "=" + Name(key.command) + " ";
  // Space stands twice, for play and for pause, and the two are told apart by which one is
  // enabled.
  EXPECT_EQ(all,
            "Space=play Space=pause R=record S=stop Right=next PgDown=next Left=prev PgUp=prev "
            "Home=first End=last F2=edit Ctrl+F=search Del=erase Ctrl+Z=undo Ctrl+L=memos "
            "Ctrl+C=copy Ctrl+,=setup Ctrl+Q=quit ");

  // With F2 as the hotkey, edit loses its only key and the list is empty, while next keeps both of
  // its keys.
  const struct {
    FunctionKey hotkey;
    Command command;
    std::vector<std::string> keys;
  } cases[] = {
      {FunctionKey::kNone, Command::kEditDescription, {"F2"}},
      {FunctionKey::kF5, Command::kEditDescription, {"F2"}},
      {FunctionKey::kF2, Command::kEditDescription, {}},
      {FunctionKey::kF2, Command::kNextSlot, {"Right", "PgDown"}},
      {FunctionKey::kNone, Command::kShow, {}},
      {FunctionKey::kNone, Command::kOpenFolder, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Name(c.command)) + " with hotkey " + FunctionKeyName(c.hotkey));
    EXPECT_EQ(KeysOf(c.command, c.hotkey), c.keys);
  }
  // No key is any hotkey's, as the hotkey has gone from the table.
  for (int n = 1; n <= kFunctionKeyCount; ++n) {
    const FunctionKey hotkey = FunctionKeyOfNumber(n);
    for (const CommandKey& key : WindowKeys(hotkey))
      EXPECT_NE(key.key, FunctionKeyName(hotkey));
  }
}

// Last means the last memo, slot 4 here, not the last slot of the table. Starting at slot 2 makes
// both commands really move.
TEST_F(CommandsTest, HomeAndEndGoToTheFirstAndTheLastSlot) {
  Fill(4);
  Show(2);
  ASSERT_TRUE(Run(LastSlot));
  EXPECT_EQ(program.state.current_slot, 4);
  EXPECT_EQ(view.label, "4");
  ASSERT_TRUE(Run(FirstSlot));
  EXPECT_EQ(program.state.current_slot, 1);
  EXPECT_EQ(view.label, "1");
  EXPECT_TRUE(view.next);
  EXPECT_FALSE(view.prev);
}

}  // namespace
}  // namespace parlotine
