#include "app/Transport.h"

#include <fcntl.h>

#include "app/Navigation.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"
#include "store/Translate.h"

namespace parlotine {

namespace {

constexpr const char* kUntitledMemo = "Untitled memo ";
constexpr const char* kQuickMemoName = "untitled quickMemo";

enum class Naming { Ask, Untitled };

// The buttons are only ever set as whole rows, through here, so that the program knows whether
// a play is under way.
void ShowRow(Program& program, const TransportRow& row) {
  program.state.playing = row == TransportRow::Playing() || row == TransportRow::Paused();
  program.view.SetTransport(row);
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
  state.recording = false;
  state.recording_started = false;
  state.quick_recording = false;
  program.view.SetRecordingLook(false);
  ShowRow(program, TransportRow::Idle());
  ShowSlot(program, state.current_slot);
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
void StoreRecording(Program& program, Naming naming, const std::string& cut_short) {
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
    device.Save();
    if (device.Error() != 0) {
      program.boxes.Warning(device.ErrorMessage());
    } else {
      if (!cut_short.empty()) program.boxes.Warning(cut_short);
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
  device.Save();
  if (device.Error() != 0) {
    program.boxes.Warning(device.ErrorMessage());
    return;
  }

  state.table.descriptions[k] = quick ? kQuickMemoName : kUntitledMemo;
  state.table.dates[k] = stamp;
  const bool asking = !quick && naming == Naming::Ask;
  if (asking || !cut_short.empty()) {
    // The memo is in the index before a box waits for the user, so that a crash meanwhile does
    // not leave its file without a slot. Should the write fail, the one after naming reports it.
    try {
      SaveIndex(state);
    } catch (const Failure&) {
    }
  }
  if (!cut_short.empty()) program.boxes.Warning(cut_short);
  if (asking) SetDescription(state, k, AskForName(program, k));
  // A recording made while the prompt was up may have moved the current slot on.
  state.current_slot = k;
  ShowSlot(program, k);
  SaveIndex(state);
}

void StopAndStore(Program& program, Naming naming) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  // A device that ended the recording by itself says why until it is stopped.
  std::string cut_short;
  if (state.recording_started && device.Error() != 0) cut_short = device.ErrorMessage();
  state.recording = false;
  program.view.SetRecordingLook(false);
  ShowRow(program, TransportRow::Idle());
  device.Stop();
  if (state.recording_started) {
    state.recording_started = false;
    StoreRecording(program, naming, cut_short);
  }
  // A recording started while the prompt was up must not be disturbed.
  if (!state.recording) device.Rewind();
}

}  // namespace

void Record(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  if (state.current_slot == kSlotCount || state.FirstFreeSlot() == 0) {
    state.quick_memo = false;
    program.view.SetRecordingLook(state.recording);
    program.boxes.Information(
        FillIn(PARLOTINE_TR("Transport", "Only %1 entries allowed"), {std::to_string(kSlotCount)}));
    return;
  }
  state.recording = true;
  ShowRow(program, TransportRow::Recording());
  state.recording_stamp = DateStamp(program.clock.Now());
  program.view.SetDatePanel(state.recording_stamp);
  // Only shown, never stored: the stored names stay English.
  program.view.SetDescriptionPanel(PARLOTINE_TR("Transport", "Untitled recording"));
  state.recording_started = true;
  state.quick_recording = state.quick_memo;
  device.Close();
  device.SetFileName(state.TemplateFileName());
  try {
    device.Open();
  } catch (...) {
    BackToIdle(program);
    throw;
  }
  device.StartRecording();
  if (device.Error() != 0) {
    const std::string text = device.ErrorMessage();
    BackToIdle(program);
    device.Close();
    throw DeviceError(text);
  }
  program.view.SetRecordingLook(true);
}

void Stop(Program& program) {
  StopAndStore(program, Naming::Ask);
}

void StoreRecordingOnClose(Program& program) {
  if (program.state.recording || program.state.recording_started)
    StopAndStore(program, Naming::Untitled);
}

void Play(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  if (state.table.IsEmpty(state.current_slot)) {
    program.boxes.Information(PARLOTINE_TR("Transport", "There is no memo to replay"));
    return;
  }
  ShowRow(program, TransportRow::Playing());
  const std::string file = state.data_dir + "/memo" + program.view.SlotLabel() + ".wav";
  if (!IsFile(file)) {
    program.boxes.Information(PARLOTINE_TR("Transport", "Unable to locate audio file"));
    ShowRow(program, TransportRow::Idle());
    return;
  }
  // A named pipe would hold the device's open until someone wrote into it.
  if (!IsRegularFile(file)) {
    ShowRow(program, TransportRow::Idle());
    OpenFile(file, O_RDONLY);  // raises, naming what it is
  }
  device.SetFileName(file);
  device.Close();
  try {
    device.Open();
  } catch (...) {
    ShowRow(program, TransportRow::Idle());
    throw;
  }
  device.SetNotify(true);
  device.Play();
  if (device.Error() != 0) {
    const std::string text = device.ErrorMessage();
    ShowRow(program, TransportRow::Idle());
    throw DeviceError(text);
  }
}

void Pause(Program& program) {
  program.device.SetNotify(false);
  ShowRow(program, TransportRow::Paused());
  program.device.Pause();
}

void OnDeviceNotice(Program& program, NotifyResult result) {
  if (result == NotifyResult::Successful) ShowRow(program, TransportRow::Idle());
  if (result != NotifyResult::Failure || program.device.Error() == 0) return;
  // A recording the device ended by itself (the sound server went away, the disk filled): the
  // window shows it stopped at once, and what came before is stored as at stop, with the
  // device's text.
  if (program.state.recording_started) {
    StopAndStore(program, Naming::Ask);
    return;
  }
  // A playback the device had to end (the sound server went away, the file could not be read):
  // the buttons go back to idle and the device's text is shown.
  if (!program.state.recording) {
    const std::string text = program.device.ErrorMessage();
    ShowRow(program, TransportRow::Idle());
    throw DeviceError(text);
  }
}

void Activate(Program& program) {
  program.device.SetWait(false);
  // A recording or a play started before the window first took the focus (by the hotkey, with
  // the window started in the background) goes on, and its buttons stay as they are.
  const ProgramState& state = program.state;
  if (state.recording || state.recording_started || state.playing) return;
  ShowRow(program, TransportRow::Activated());
}

}  // namespace parlotine
