#pragma once
// The transport commands' fixture: a program over fakes of the window, the boxes, the device and
// the prompt, with a data directory of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Program.h"
#include "support/FakeMainView.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "support/FixedClock.h"
#include "support/ScratchDir.h"

namespace parlotine {

using testing::FakeMainView;
using testing::FakeMediaDevice;
using testing::FakeMessageBoxes;
using testing::FixedClock;
using testing::ScratchDir;
using Shown = FakeMessageBoxes::Shown;

class FakePrompt : public DescriptionPrompt {
 public:
  Result Ask() override {
    ++asked;
    if (whileAsking) {
      auto inner = std::move(whileAsking);
      inner();
    }
    // Ended by the program rather than closed by the user: OK, with what was typed.
    if (ended) return {true, answer.text};
    return answer;
  }
  void EndWithWhatIsTyped() override { ended = true; }
  Result answer{true, "a memo"};
  int asked = 0;
  bool ended = false;
  std::function<void()> whileAsking;
};

class TransportTest : public ::testing::Test {
 protected:
  TransportTest() {
    program.state.data_dir = dir.Path();
    program.state.table = SlotTable::AllEmpty();
    program.state.current_slot = 1;
    program.prompt = &prompt;
    dir.Write("blnk.wav", "template");
    ShowSlot(program, 1);
  }

  // Memos in slots 1..count, each with its memo file.
  void Fill(int count) {
    // Writes the table and files only; call Show afterwards to refresh the view.
    for (int n = 1; n <= count; ++n) {
      program.state.table.descriptions[n] = "memo " + std::to_string(n);
      program.state.table.dates[n] = "date " + std::to_string(n);
      dir.Write("memo" + std::to_string(n) + ".wav", "sound " + std::to_string(n));
    }
  }
  void Show(int slot) {
    program.state.current_slot = slot;
    ShowSlot(program, slot);
  }
  bool Run(void (*command)(Program&)) {
    return Guarded(boxes, [&] { command(program); });
  }
  std::string Stamp() const { return DateStamp(clock.now); }

  ScratchDir dir;
  FakeMainView view;
  FakeMessageBoxes boxes;
  FakeMediaDevice device;
  FixedClock clock;
  FakePrompt prompt;
  // Declared last: it is built from the members above, which must exist before it and outlive it.
  Program program{{}, view, boxes, device, clock, ProfileFile(dir / "PARLOTINE.INI")};
};

}  // namespace parlotine
