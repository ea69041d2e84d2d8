#include "app/Transport.h"

#include <fcntl.h>

#include "app/Navigation.h"
#include "app/Progress.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

// A quick memo toggled off sooner than this holds no word: a key that bounced, a toggle sent
// twice. It takes no slot.
constexpr std::chrono::milliseconds kShortestQuickMemo{200};

enum class Naming { Ask, Untitled };

using Kind = ProgramEvent::Kind;
using Mode = TransportState::Mode;

// The events of a change of the transport. A play started afresh (restarted) ends the one before.
void TellChange(const Program& program, const TransportState& was, const TransportState& now,
                bool restarted) {
  const ProgramEvents& events = program.events;
  const bool new_play = now.IsPlaying() && (!was.IsPlaying() || restarted || was.slot != now.slot);
  if (was.IsRecording() && !now.IsRecording()) events.Tell({Kind::kRecordingEnded, was.slot});
  if (was.IsPlaying() && (!now.IsPlaying() || new_play)) events.Tell({Kind::kPlayEnded, was.slot});
  if (now.IsRecording() && !was.IsRecording()) events.Tell({Kind::kRecordingStarted, now.slot});
  if (new_play) events.Tell({Kind::kPlayStarted, now.slot});
  if (now.mode == Mode::kPaused && was.mode != Mode::kPaused)
    events.Tell({Kind::kPlayPaused, now.slot});
  if (now.mode == Mode::kPlaying && was.mode == Mode::kPaused && !new_play)
    events.Tell({Kind::kPlayResumed, now.slot});
}

// The transport changes only through here: the state, the buttons set as a whole row, the
// events, and the running figures.
void Enter(Program& program, const TransportState& next, const TransportRow& row,
           bool restarted = false, const std::string* after_figure = nullptr) {
  const TransportState was = program.state.transport;
  program.state.transport = next;
  program.view.SetTransport(row);
  TellChange(program, was, next, restarted);
  FollowTransport(program, after_figure);
}

void Enter(Program& program, const TransportState& next) {
  Enter(program, next, RowFor(next));
}

// Keeps a slot out of reach of other recordings while its stop command waits for its name.
class SlotReservation {
 public:
  SlotReservation(ProgramState& state, int slot) : state_(state), slot_(slot) {
    state_.reserved[slot_] = true;
  }
  ~SlotReservation() { state_.reserved[slot_] = false; }
  SlotReservation(const SlotReservation&) = delete;
  SlotReservation& operator=(const SlotReservation&) = delete;

 private:
  ProgramState& state_;
  int slot_;
};

// A name in the data directory that no memo file can have and no file has yet.
std::string KeptRecordingFileName(const ProgramState& state, std::time_t when) {
  return FreeFileName(state.data_dir, "unsaved recording " + FileNameStamp(when), ".wav");
}

// Ends a recording or playback that failed to start: the buttons go back to idle and the
// window shows the current slot again; the caller then reports the device's text.
void BackToIdle(Program& program) {
  ProgramState& state = program.state;
  state.quick_recording = false;
  Enter(program, TransportState::Idle());
  ShowSlot(program, state.current_slot);
}

// Writes the open recording under the device's file name; a failure is told in a warning, and
// the recording stays with the device.
bool SaveOrWarn(Program& program) {
  try {
    program.device.Save();
    return true;
  } catch (const DeviceError& failure) {
    program.boxes.Warning(failure.what());
  }
  return false;
}

std::string AskForName(Program& program, int slot) {
  SlotReservation reserved(program.state, slot);
  DescriptionPrompt::Result answer;
  if (program.prompt) answer = program.prompt->Ask();
  if (!answer.ok || answer.text.empty()) return kUntitledMemo;
  return answer.text;
}

// Stores the recording that was stopped: the first free slot, its memo file, name, date and the
// index file. With every slot taken the recording is kept as a file of its own. cut_short is the
// device's text when the recording ended by itself (the sound server went away, the disk filled).
void StoreRecording(Program& program, Naming naming, const std::optional<std::string>& cut_short) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  const std::string stamp = state.recording_stamp;
  const bool quick = state.quick_recording;
  state.quick_recording = false;
  if (quick) state.quick_memo = false;

  const int k = state.FirstFreeSlot();
  if (k == 0) {
    const std::string kept = KeptRecordingFileName(state, program.clock.Now());
    device.SetFileName(kept);
    if (SaveOrWarn(program)) {
      if (cut_short) program.boxes.Warning(*cut_short);
      program.boxes.Warning(
          FillIn(PARLOTINE_TR("Transport",
                              "All %1 slots hold memos, so the recording was kept as the file "
                              "\"%2\""),
                 {std::to_string(kSlotCount), kept}));
    }
    return;
  }

  state.current_slot = k;
  const std::string memo = state.MemoFileName(k);
  // A file left under the slot's name is kept aside, never deleted: with an index that could
  // not be read, every memo would look like such a file. A failure is not reported.
  if (Exists(memo)) {
    try {
      SetAside(memo);
    } catch (const Failure&) {
    }
  }
  device.SetFileName(memo);
  if (!SaveOrWarn(program)) return;

  state.table.descriptions[k] = quick ? kQuickMemoName : kUntitledMemo;
  state.table.dates[k] = stamp;
  program.events.Tell({Kind::kMemoStored, k});
  const bool asking = !quick && naming == Naming::Ask;
  if (asking || cut_short.has_value()) {
    // The memo is in the index before a box waits for the user, so that a crash meanwhile does
    // not leave its file without a slot. Should the write fail, the one after naming reports it.
    try {
      SaveIndex(state);
    } catch (const Failure&) {
    }
  }
  // The window shows the memo kept, "Untitled memo " until it is named, while a box waits: a
  // prompt cancelled leaves it so.
  if (asking || cut_short.has_value()) ShowSlot(program, k);
  if (cut_short.has_value()) program.boxes.Warning(*cut_short);
  bool typed = false;
  if (asking) {
    const std::string name = AskForName(program, k);
    typed = name != kUntitledMemo;
    SetDescription(state, k, name);
    program.events.Tell({Kind::kDescriptionChanged, k});
  }
  // A recording made while the prompt was up may have moved the current slot on.
  state.current_slot = k;
  ShowSlot(program, k);
  // The name typed is not lost with a write that fails: it stays in the table, to be written
  // with the next write that succeeds, and the user is told so.
  try {
    SaveIndex(state);
  } catch (const Failure& failure) {
    state.index_behind = true;
    if (!typed) throw;
    throw Failure(FillIn(PARLOTINE_TR("Transport",
                                      "The name \"%1\" could not be written to the index: %2. "
                                      "Parlotine keeps it and writes it with the next change of "
                                      "the index, or when it closes"),
                         {state.table.descriptions[k], failure.what()}));
  }
}

// A quick memo too short to keep: dropped without a word, and the device given the template
// again, as after a stop.
void DiscardRecording(Program& program) {
  ProgramState& state = program.state;
  state.quick_recording = false;
  state.quick_memo = false;
  ShowSlot(program, state.current_slot);
  // Closing lets the device remove the recording's file, so no later start finds it left over.
  program.device.Close();
  program.device.SetFileName(state.TemplateFileName());
  program.device.Open();
}

// cut_short: why the device ended the recording, as its notice said.
void StopAndStore(Program& program, Naming naming,
                  const std::optional<std::string>& cut_short = std::nullopt) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  const bool recorded = state.transport.IsRecording();
  const bool toggled_at_once = recorded && state.quick_recording && naming == Naming::Ask &&
                               device.Position() < kShortestQuickMemo;
  // Until the recording is stored, the date panel gives its stamp back, not the slot's date.
  const std::string stamp = state.recording_stamp;
  Enter(program, TransportState::Idle(), TransportRow::Idle(), false,
        recorded && !toggled_at_once ? &stamp : nullptr);
  // A device that ended the recording by itself says why as it is stopped.
  const std::optional<std::string> ended = device.Stop();
  if (toggled_at_once && !ended && !cut_short) {
    DiscardRecording(program);
    return;
  }
  if (recorded) StoreRecording(program, naming, ended ? ended : cut_short);
  // A recording started while the prompt was up must not be disturbed.
  if (!state.transport.IsRecording()) device.Rewind();
}

}  // namespace

void Record(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  // One recording at a time: another would close the device under the one that runs.
  if (state.transport.IsRecording()) return;
  if (state.current_slot == kSlotCount || state.FirstFreeSlot() == 0) {
    state.quick_memo = false;
    program.boxes.Information(
        FillIn(PARLOTINE_TR("Transport", "Only %1 entries allowed"), {std::to_string(kSlotCount)}));
    return;
  }
  // The figure of a playback the recording ends gives way to the recording's stamp.
  state.running_figure = false;
  Enter(program, TransportState::Recording(state.FirstFreeSlot()));
  state.recording_stamp = DateStamp(program.clock.Now());
  program.view.SetDatePanel(state.recording_stamp);
  ShowRecording(program);
  // From the tray while the prompt waits, as from the hotkey: a quick memo, which asks no name,
  // for a prompt cannot wait inside another.
  state.quick_recording = state.quick_memo || state.PromptWaits();
  device.Close();
  device.SetFileName(state.TemplateFileName());
  try {
    device.Open();
  } catch (...) {
    BackToIdle(program);
    throw;
  }
  try {
    device.StartRecording();
  } catch (const DeviceError&) {
    BackToIdle(program);
    device.Close();
    throw;
  }
  state.running_figure = true;
  FollowTransport(program);
}

void Stop(Program& program) {
  StopAndStore(program, Naming::Ask);
}

void StoreRecordingOnClose(Program& program) {
  // A prompt waiting for a name keeps what was typed into it: the program is ending, not the
  // user cancelling.
  if (program.state.PromptWaits() && program.prompt) program.prompt->EndWithWhatIsTyped();
  if (program.state.transport.IsRecording()) {
    StopAndStore(program, Naming::Untitled);
    return;
  }
  // A name whose write failed was promised to the index: this is its last chance.
  if (program.state.index_behind) SaveIndex(program.state);
}

bool RefusedWhileRecording(Program& program) {
  if (!program.state.transport.IsRecording()) return false;
  program.boxes.Information(PARLOTINE_TR("Transport", "Stop the recording before playing a memo"));
  return true;
}

void Play(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  const int slot = state.current_slot;
  if (RefusedWhileRecording(program)) return;
  if (state.table.IsEmpty(slot)) {
    program.boxes.Information(PARLOTINE_TR("Transport", "There is no memo to replay"));
    return;
  }
  Enter(program, TransportState::Playing(slot), TransportRow::Playing(), /*restarted=*/true);
  const std::string file = state.MemoFileName(slot);
  if (!IsFile(file)) {
    program.boxes.Information(PARLOTINE_TR("Transport", "Unable to locate audio file"));
    Enter(program, TransportState::Idle());
    return;
  }
  // A named pipe would hold the device's open until someone wrote into it.
  if (!IsRegularFile(file)) {
    Enter(program, TransportState::Idle());
    OpenFile(file, O_RDONLY);  // raises, naming what it is
  }
  device.SetFileName(file);
  device.Close();
  try {
    device.Open();
  } catch (...) {
    Enter(program, TransportState::Idle());
    throw;
  }
  device.SetNotify(true);
  try {
    device.Play();
  } catch (const DeviceError&) {
    Enter(program, TransportState::Idle());
    throw;
  }
  state.playing_length = MemoLength(file).value_or(std::chrono::milliseconds(0));
  state.running_figure = true;
  FollowTransport(program);
}

void Pause(Program& program) {
  ProgramState& state = program.state;
  // A recording has nothing to pause.
  if (state.transport.IsRecording()) return;
  program.device.SetNotify(false);
  // Pausing and going on show the same row. With nothing playing the state stays as it is, and
  // the device says why it cannot pause.
  TransportState next = state.transport;
  if (next.mode == Mode::kPlaying)
    next.mode = Mode::kPaused;
  else if (next.mode == Mode::kPaused)
    next.mode = Mode::kPlaying;
  Enter(program, next, TransportRow::Paused());
  program.device.Pause();
  FollowTransport(program);
}

void EndPlayback(Program& program) {
  if (program.state.transport.IsPlaying()) Enter(program, TransportState::Idle());
}

void OnDeviceNotice(Program& program, NotifyResult result,
                    const std::optional<std::string>& failure) {
  // A play's end; a recording never ends with success.
  if (result == NotifyResult::Successful && !program.state.transport.IsRecording())
    Enter(program, TransportState::Idle());
  if (result != NotifyResult::Failure || !failure) return;
  // A recording the device ended by itself (the sound server went away, the disk filled): the
  // window shows it stopped at once, and what came before is stored as at stop, with the
  // device's text.
  if (program.state.transport.IsRecording()) {
    StopAndStore(program, Naming::Ask, failure);
    return;
  }
  // A playback the device had to end (the sound server went away, the file could not be read):
  // the buttons go back to idle and the device's text is shown.
  Enter(program, TransportState::Idle());
  throw DeviceError(*failure);
}

void Activate(Program& program) {
  program.device.SetWait(false);
  // A recording or a play started before the window first took the focus (by the hotkey, with
  // the window started in the background) goes on, and its buttons stay as they are.
  const ProgramState& state = program.state;
  if (state.transport.IsRecording() || state.transport.IsPlaying()) return;
  Enter(program, TransportState::Idle(), TransportRow::Activated());
}

}  // namespace parlotine
