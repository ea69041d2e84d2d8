#include "powercut/PowerCutScenario.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/Erase.h"
#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "app/Transport.h"
#include "powercut/RecordingDevice.h"
#include "store/IndexFile.h"
#include "store/Settings.h"
#include "store/WaveFile.h"
#include "support/FakeMainView.h"
#include "support/FakeMessageBoxes.h"
#include "support/FixedClock.h"

namespace parlotine::testing {

namespace {

constexpr std::time_t kStart = 1078304700;  // 3 Mar 2004, 09:05

class AnsweredPrompt : public DescriptionPrompt {
 public:
  Result Ask() override { return {true, answer}; }
  void EndWithWhatIsTyped() override {}
  std::string answer;
};

// Distinct samples for each memo (stored ones up to 98, recorded ones from 101), so that each is
// known by its sound alone.
std::string Sound(int memo, std::size_t size) {
  std::string samples(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    samples[i] = static_cast<char>((i * (2 * memo + 1) + static_cast<std::size_t>(memo) * 7) % 251);
  return samples;
}

std::string WaveOf(const std::string& samples) {
  const auto header = WaveHeaderBytes(kRecordingFormat, static_cast<std::uint32_t>(samples.size()));
  return std::string(header.begin(), header.end()) + samples;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

std::string SamplesOf(const std::string& path) {
  const WaveReadResult wave = ReadWaveFile(path);
  if (!wave.layout) return {};
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return bytes.substr(wave.layout->data_offset, wave.layout->data_size);
}

TracedScenario RunScenario(const std::string& root, int memos) {
  TracedScenario scenario;
  scenario.name = memos == 0 ? "first start" : std::to_string(memos) + " memos stored";
  scenario.data_dir = root + "/data";
  scenario.settings_file = root + "/config/parlotine/" + kSettingsFileName;
  std::filesystem::create_directories(scenario.data_dir);
  std::filesystem::create_directories(ParentDirectory(scenario.settings_file));
  WriteFile(scenario.settings_file,
            "[DIRECTORY]\r\nINSTALL=" + scenario.data_dir + "\r\n[SETUP]\r\nHOTKEY=F5\r\n");

  // What must survive from this point of the trace on.
  Survivors survivors;
  const auto mark = [&] { scenario.marks.emplace_back(TracedEvents().size(), survivors); };
  survivors.hotkeys = {"F5"};
  if (memos > 0) {
    SlotTable table = SlotTable::AllEmpty();
    for (int n = 1; n <= memos; ++n) {
      table.descriptions[n] = "memo " + std::to_string(n);
      table.dates[n] = "09:" + std::to_string(10 + n % 50) + " - 1 Mar 2004";
      const std::string samples = Sound(n, 1000 + 500 * static_cast<std::size_t>(n % 7));
      WriteFile(MemoFileName(scenario.data_dir, n), WaveOf(samples));
      survivors.listed.push_back({samples, {table.descriptions[n]}});
    }
    WriteFile(IndexFileName(scenario.data_dir), IndexBytes(table));
  }
  scenario.start = ReadFolder(root);

  std::time_t now = kStart;
  FakeMainView view;
  FakeMessageBoxes boxes;
  RecordingDevice device(now);
  FixedClock clock(now);
  AnsweredPrompt prompt;
  Program program{{}, view, boxes, device, clock, ProfileFile(scenario.settings_file)};
  program.prompt = &prompt;
  const auto run = [&](auto&& command) {
    if (!Guarded(boxes, command))
      throw std::runtime_error("the scenario failed: " + boxes.shown.back().text);
  };
  // A recording of chunks of samples, flushed after each as the device does every second.
  const auto record = [&](int memo, int chunks) {
    run([&] { Record(program); });
    std::string samples;
    for (int i = 0; i < chunks; ++i) {
      const std::string chunk = Sound(memo, 6000).substr(static_cast<std::size_t>(i) * 2000, 2000);
      device.Feed(chunk);
      samples += chunk;
      now += 1;
      device.Flush();
      survivors.recorded = samples;
      mark();
    }
    return samples;
  };

  StartFileTrace(root);
  mark();
  run([&] { StartUp(program); });
  mark();

  // A recording named in the prompt.
  prompt.answer = "Call the bank";
  std::string samples = record(101, 3);
  run([&] { Stop(program); });
  survivors.recorded.clear();
  survivors.listed.push_back({samples, {prompt.answer}});
  mark();

  // The second memo of the data directory (or the one just made) is erased.
  const std::size_t erased = survivors.listed.size() > 1 ? 1 : 0;
  program.state.current_slot = static_cast<int>(erased) + 1;
  ShowSlot(program, program.state.current_slot);
  survivors.kept.push_back(survivors.listed[erased].samples);
  const Survivors::Memo gone = survivors.listed[erased];
  survivors.listed.erase(survivors.listed.begin() + static_cast<std::ptrdiff_t>(erased));
  mark();
  run([&] { Erase(program); });
  survivors.dropped.push_back(gone.samples);
  mark();

  // The erase undone: the memo comes back out of "Erased memos" into its slot, with its name.
  survivors.dropped.pop_back();
  mark();
  run([&] { UndoErase(program); });
  if (program.state.table.descriptions[static_cast<int>(erased) + 1] != *gone.descriptions.begin())
    throw std::runtime_error("the undo did not bring the memo back in " + scenario.name);
  survivors.listed.insert(survivors.listed.begin() + static_cast<std::ptrdiff_t>(erased), gone);
  mark();

  // A description edited, when a memo is left.
  if (!survivors.listed.empty()) {
    program.state.current_slot = 1;
    survivors.listed[0].descriptions.insert("Dentist on Friday");
    mark();
    run([&] {
      SetDescription(program.state, 1, "Dentist on Friday");
      DescriptionEdited(program);
    });
    survivors.listed[0].descriptions = {"Dentist on Friday"};
    mark();
  }

  // Setup's OK with another hotkey.
  survivors.hotkeys.insert("F9");
  mark();
  run([&] {
    WriteHotkeySetting(program.settings, "F9");
    LoadHotkey(program.state, program.settings);
  });
  survivors.hotkeys = {"F9"};
  mark();

  // A recording by the hotkey, stored without a prompt.
  program.state.quick_memo = true;
  samples = record(102, 2);
  run([&] { Stop(program); });
  survivors.recorded.clear();
  survivors.listed.push_back({samples, {"untitled quickMemo"}});
  mark();
  // The next operation of the device lets go of the recording's own name.
  device.Close();
  mark();
  StopFileTrace();
  scenario.events = TracedEvents();

  // The trace must account for every byte and name on disk.
  DiskModel model = DiskModel::FromState(scenario.start);
  for (const FileEvent& event : scenario.events)
    model.Apply(event);
  if (!(model.Current() == ReadFolder(root)))
    throw std::runtime_error("the file trace missed an operation of " + scenario.name);
  return scenario;
}

}  // namespace parlotine::testing
