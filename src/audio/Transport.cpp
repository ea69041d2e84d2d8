#include "audio/Transport.h"

#include "app/Navigation.h"
#include "store/FileMoves.h"
#include "store/FileOps.h"
#include "store/IndexFile.h"

namespace parlotine {

namespace {

constexpr const char* kUntitledMemo = "Untitled memo ";
constexpr const char* kQuickMemoName = "untitled quickMemo";

enum class Naming { Ask, Untitled };

// Keeps a slot out of reach of other recordings while its stop command waits for its name.
class SlotReservation {
 public:
  SlotReservation(ProgramState& state, int slot) : state_(state), slot_(slot) {
    state_.Reserved[slot_] = true;
  }
  ~SlotReservation() { state_.Reserved[slot_] = false; }
  SlotReservation(const SlotReservation&) = delete;
  SlotReservation& operator=(const SlotReservation&) = delete;

 private:
  ProgramState& state_;
  int slot_;
};

// A name in the data directory that no memo file can have and no file has yet.
std::string KeptRecordingFileName(const ProgramState& state, std::time_t started) {
  std::tm local{};
  localtime_r(&started, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = state.InstallDir + "/unsaved recording " + stamp;
  std::string name = base + ".wav";
  for (int n = 2; Exists(name); ++n)
    name = base + " (" + std::to_string(n) + ").wav";
  return name;
}

// Ends a recording or playback that failed to start: the buttons go back to idle and the
// window shows the current slot again; the caller then reports the device's text.
void BackToIdle(Program& program) {
  ProgramState& state = program.state;
  state.Recording = false;
  state.RecordingStarted = false;
  state.QuickRecording = false;
  program.face.SetRecordingLook(false);
  program.face.SetTransport(TransportRow::Idle());
  UpdateDisplay(program, state.CurrentSlot);
}

std::string AskForName(Program& program, int slot) {
  SlotReservation reserved(program.state, slot);
  DescriptionPrompt::Result answer;
  if (program.prompt) answer = program.prompt->Ask();
  if (!answer.ok || answer.text.empty()) return kUntitledMemo;
  return answer.text;
}

// Stores the recording that was stopped: the first free slot, its memo file, name, date and the
// index file. With every slot taken the recording is kept as a file of its own. cutShort is the
// device's text when the recording ended by itself (the sound server went away, the disk filled).
void StoreRecording(Program& program, Naming naming, const std::string& cutShort) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  const std::string stamp = state.RecordingStamp;
  const bool quick = state.QuickRecording;
  state.QuickRecording = false;
  if (quick) state.QuickMemo = false;

  const int k = state.FirstFreeSlot();
  if (k == 0) {
    const std::string kept = KeptRecordingFileName(state, program.clock.Now());
    device.SetFileName(kept);
    device.Save();
    if (device.Error() != 0) {
      program.boxes.Warning(device.ErrorMessage());
    } else {
      if (!cutShort.empty()) program.boxes.Warning(cutShort);
      program.boxes.Warning("All " + std::to_string(kSlotCount) +
                            " slots hold memos, so the recording was kept as the file \"" + kept +
                            "\"");
    }
    return;
  }

  state.CurrentSlot = k;
  state.CurrentFile = state.MemoFileName(k);
  // A file left under the slot's name is kept aside, never deleted: with an index that could
  // not be read, every memo would look like such a file. A failure is not reported.
  if (Exists(state.CurrentFile)) {
    try {
      SetAside(state.CurrentFile);
    } catch (const Failure&) {
    }
  }
  device.SetFileName(state.CurrentFile);
  device.Save();
  if (device.Error() != 0) {
    program.boxes.Warning(device.ErrorMessage());
    return;
  }

  state.Descriptions[k] = quick ? kQuickMemoName : kUntitledMemo;
  state.Dates[k] = stamp;
  const bool asking = !quick && naming == Naming::Ask;
  if (asking || !cutShort.empty()) {
    // The memo is in the index before a box waits for the user, so that a crash meanwhile does
    // not leave its file without a slot. Should the write fail, the one after naming reports it.
    try {
      WriteData(state);
    } catch (const Failure&) {
    }
  }
  if (!cutShort.empty()) program.boxes.Warning(cutShort);
  if (asking) state.Descriptions[k] = IndexSafeText(AskForName(program, k));
  // A recording made while the prompt was up may have moved the current slot on.
  state.CurrentSlot = k;
  UpdateDisplay(program, k);
  WriteData(state);
}

void Stop(Program& program, Naming naming) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  // A device that ended the recording by itself says why until it is stopped.
  std::string cutShort;
  if (state.RecordingStarted && device.Error() != 0) cutShort = device.ErrorMessage();
  state.Recording = false;
  program.face.SetRecordingLook(false);
  program.face.SetTransport(TransportRow::Idle());
  device.Stop();
  if (state.RecordingStarted) {
    state.RecordingStarted = false;
    StoreRecording(program, naming, cutShort);
  }
  // A recording started while the prompt was up must not be disturbed.
  if (!state.Recording) device.Rewind();
}

}  // namespace

void BitBtn5Click(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  if (state.CurrentSlot == kSlotCount || state.FirstFreeSlot() == 0) {
    state.QuickMemo = false;
    program.face.SetRecordingLook(state.Recording);
    program.boxes.Information("Only " + std::to_string(kSlotCount) + " entries allowed");
    return;
  }
  state.Recording = true;
  program.face.SetTransport(TransportRow::Recording());
  state.RecordingStamp = DateStamp(program.clock.Now());
  program.face.SetDatePanel(state.RecordingStamp);
  program.face.SetDescriptionPanel("Untitled recording");
  state.RecordingStarted = true;
  state.QuickRecording = state.QuickMemo;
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
    throw EMCIDeviceError(text);
  }
  program.face.SetRecordingLook(true);
}

void BitBtn4Click(Program& program) {
  Stop(program, Naming::Ask);
}

void StoreRecordingOnClose(Program& program) {
  if (program.state.Recording || program.state.RecordingStarted) Stop(program, Naming::Untitled);
}

void BitBtn2Click(Program& program) {
  ProgramState& state = program.state;
  MediaDevice& device = program.device;
  if (state.IsEmptySlot(state.CurrentSlot)) {
    program.boxes.Information("There is no memo to replay");
    return;
  }
  program.face.SetTransport(TransportRow::Playing());
  const std::string file = state.InstallDir + "/memo" + program.face.SlotLabel() + ".wav";
  if (!IsFile(file)) {
    program.boxes.Information("Unable to locate audio file");
    program.face.SetTransport(TransportRow::Idle());
    return;
  }
  device.SetFileName(file);
  device.Close();
  try {
    device.Open();
  } catch (...) {
    program.face.SetTransport(TransportRow::Idle());
    throw;
  }
  device.SetNotify(true);
  device.Play();
  if (device.Error() != 0) {
    const std::string text = device.ErrorMessage();
    program.face.SetTransport(TransportRow::Idle());
    throw EMCIDeviceError(text);
  }
}

void BitBtn3Click(Program& program) {
  program.device.SetNotify(false);
  program.face.SetTransport(TransportRow::Paused());
  program.device.Pause();
}

void MediaPlayer1Notify(Program& program, NotifyResult result) {
  if (result == NotifyResult::Successful) program.face.SetTransport(TransportRow::Idle());
  // A playback the device had to end (the sound server went away, the file could not be read):
  // the buttons go back to idle and the device's text is shown. A recording that ended so is
  // reported by its stop, which stores it.
  if (result == NotifyResult::Failure && !program.state.Recording && program.device.Error() != 0) {
    const std::string text = program.device.ErrorMessage();
    program.face.SetTransport(TransportRow::Idle());
    throw EMCIDeviceError(text);
  }
}

void FormActivate(Program& program) {
  program.device.SetWait(false);
  program.face.SetTransport(TransportRow::Activated());
  program.state.Recording = false;
}

}  // namespace parlotine
