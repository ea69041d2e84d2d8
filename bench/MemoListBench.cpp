// The memo list with 99 memos of 10 minutes each: its first paint against that of a plain view of
// 99 rows in the same Qt build (goal: at most 1.5 times), and narrowing the 99 rows by one key
// typed into its filter against one frame at 60 Hz (goal: within it). The list reads the wave
// headers only: the memo files here are sparse, 10 minutes long by their size and header.
//
//   bench_memolist [scratch dir]   (default: $PARLOTINE_BENCH_SCRATCH, else a new folder here)
//   PARLOTINE_BENCH_RUNS           samples of each (default 21)

#include <stdlib.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchRow.h"
#include "app/Clock.h"
#include "app/ProgramState.h"
#include "store/WaveFile.h"
#include "support/FakeMediaDevice.h"
#include "support/FakeMessageBoxes.h"
#include "ui/MainWindow.h"
#include "ui/MemoListModel.h"
#include "ui/MemoListWindow.h"

namespace parlotine::bench {
namespace {

constexpr double kOpenGoal = 1.5;
constexpr double kFrameMs = 1000.0 / 60;
constexpr std::uint32_t kTenMinutes = 22050u * 600;

std::string ScratchDir(int argc, char** argv) {
  if (argc > 1) return argv[1];
  if (const char* dir = std::getenv("PARLOTINE_BENCH_SCRATCH"); dir && *dir) return dir;
  std::string pattern = "./bench-memolist.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch dir");
  return std::filesystem::absolute(pattern).string();
}

int Runs() {
  const char* runs = std::getenv("PARLOTINE_BENCH_RUNS");
  const int n = runs ? std::atoi(runs) : 0;
  return n > 0 ? n : 21;
}

std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", ms);
  return text;
}

std::string Description(int n) {
  return "Call number " + std::to_string(n) + " about the standing order";
}

// 99 memos of 10 minutes, as sparse files, and their index.
void MakeMemos(const std::string& dir) {
  ProgramState state;
  state.data_dir = dir;
  for (int n = 1; n <= kSlotCount; ++n) {
    state.table.descriptions[n] = Description(n);
    state.table.dates[n] = "09:12 - " + std::to_string(1 + n % 28) + " Dec 2026";
    const auto header = WaveHeaderBytes(kRecordingFormat, kTenMinutes);
    const std::string file = state.MemoFileName(n);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(header.data()), header.size());
    std::filesystem::resize_file(file, header.size() + kTenMinutes);
  }
  SaveIndex(state);
}

int Run(int argc, char** argv) {
  const std::string dir = ScratchDir(argc, argv);
  std::filesystem::create_directories(dir + "/data");
  MakeMemos(dir + "/data");
  const std::string settings = dir + "/PARLOTINE.INI";
  std::ofstream(settings) << "[DIRECTORY]\r\nINSTALL=" << dir << "/data\r\n";
  setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);

  testing::FakeMessageBoxes boxes;
  SystemClock clock;
  MainWindow main(
      MainWindow::Needs{std::make_unique<testing::FakeMediaDevice>(), boxes, clock, settings});
  const int runs = Runs();

  std::vector<double> ours;
  std::vector<double> plain;
  for (int i = 0; i < runs; ++i) {
    // The list at its first showing: made, its 99 headers read, shown and painted.
    std::unique_ptr<MemoListWindow> list;
    ours.push_back(MillisecondsOf([&] {
      list = std::make_unique<MemoListWindow>(main);
      list->ShowList();
      (void)list->grab();
    }));
    list.reset();  // keeps its place, out of the measure
    // The peer: a plain view of 99 rows of the same texts, shown and painted.
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QTreeView> view;
    plain.push_back(MillisecondsOf([&] {
      model = std::make_unique<QStandardItemModel>(kSlotCount, 4);
      for (int n = 1; n <= kSlotCount; ++n) {
        const int row = n - 1;
        model->setItem(row, 0, new QStandardItem(QString::number(n)));
        model->setItem(row, 1, new QStandardItem(QString::fromStdString(Description(n))));
        model->setItem(row, 2, new QStandardItem(QStringLiteral("09:12 - 14 Dec 2026")));
        model->setItem(row, 3, new QStandardItem(QStringLiteral("10:00")));
      }
      view = std::make_unique<QTreeView>();
      view->setModel(model.get());
      view->resize(560, 380);
      view->show();
      (void)view->grab();
    }));
    view.reset();
    model.reset();
  }
  const double open = Median(ours);
  const double peer = Median(plain);
  BenchRow{"memo list of 99 ten-minute memos, first paint", Ms(open),
           Ms(peer) + " (a plain QTreeView of 99 rows)", open / peer, kOpenGoal}
      .Print();

  // One key into the filter: the rows narrowed and the view painted again.
  MemoListWindow list(main);
  list.ShowList();
  (void)list.grab();
  const std::vector<QString> typed = {"c", "ca", "cal", "call", "call ", "call n", "call nu", ""};
  std::vector<double> keys;
  for (int i = 0; i < runs; ++i) {
    for (const QString& text : typed) {
      keys.push_back(MillisecondsOf([&] {
        list.model().SetFilter(text + (i % 2 ? QString() : QStringLiteral("umber 5")));
        (void)list.grab();
      }));
    }
  }
  const double key = Median(keys);
  BenchRow{"memo list: 99 rows narrowed by one key, and painted", Ms(key),
           Ms(kFrameMs) + " (one frame at 60 Hz)", key / kFrameMs, 1.0}
      .Print();
  std::filesystem::remove_all(dir + "/data");
  return 0;
}

}  // namespace
}  // namespace parlotine::bench

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  try {
    return parlotine::bench::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_memolist: %s\n", e.what());
    return 1;
  }
}
