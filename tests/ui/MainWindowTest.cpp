#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "app/Navigation.h"
#include "store/IndexFile.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScratchDir.h"

namespace parlotine {
namespace {

using testing::FakeMessageBoxes;
using testing::ScratchDir;

// A device that does nothing and always works; it keeps what the window asked of it.
class QuietDevice : public MediaDevice {
 public:
  struct Seen {
    int opens = 0;
    std::string firstOpenedName = "(never)";
    NotifyHandler onNotify;
  };
  explicit QuietDevice(Seen& seen, bool failOpen = false) : seen_(seen), failOpen_(failOpen) {}

  void Open() override {
    if (seen_.opens++ == 0) seen_.firstOpenedName = fileName_;
    if (failOpen_) throw DeviceError("No wave-audio device is available");
  }
  void Close() override {}
  void StartRecording() override {}
  void Stop() override {}
  void Save() override {}
  void Play() override {}
  void Pause() override {}
  void Rewind() override {}
  void SetFileName(const std::string& name) override { fileName_ = name; }
  std::string FileName() const override { return fileName_; }
  int Error() const override { return 0; }
  std::string ErrorMessage() const override { return kUnknownErrorCode; }
  NotifyResult NotifyValue() const override { return NotifyResult::Successful; }
  void SetWait(bool) override {}
  void SetNotify(bool) override {}
  void SetOnNotify(NotifyHandler handler) override { seen_.onNotify = std::move(handler); }

 private:
  Seen& seen_;
  bool failOpen_;
  std::string fileName_;
};

class FixedClock : public Clock {
 public:
  std::time_t Now() const override { return 1078304700; }  // 3 Mar 2004
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(DataDir());
    SetInstallDir(DataDir());
  }

  std::string DataDir() const { return dir / "data"; }
  std::string IndexFile() const { return DataDir() + "/DPHONE.DAT"; }
  void SetInstallDir(const std::string& path) const {
    dir.Write("PARLOTINE.INI", "[DIRECTORY]\r\nINSTALL=" + path + "\r\n");
  }
  // An index file whose given slots hold memos; every other slot is empty.
  void WriteIndex(const std::set<int>& filled) const {
    ProgramState state;
    state.data_dir = DataDir();
    for (int n = 1; n <= kSlotCount; ++n) {
      state.table.descriptions[n] = filled.count(n) ? "memo " + std::to_string(n) : kEmptySlotText;
      state.table.dates[n] = filled.count(n) ? "09:05 - 3 Mar 2004" : "";
    }
    SaveIndex(state);
  }

  std::unique_ptr<MainWindow> Make(bool failOpen = false) {
    return std::make_unique<MainWindow>(MainWindow::Parts{
        std::make_unique<QuietDevice>(device, failOpen), boxes, clock, dir / "PARLOTINE.INI"});
  }

  template <class Widget = QWidget>
  static Widget* Find(MainWindow& form, const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString Text(MainWindow& form, const char* name) {
    QLabel* label = Find<QLabel>(form, name);
    return label ? label->text() : QString();
  }
  static bool Enabled(MainWindow& form, const char* name) {
    QWidget* widget = Find(form, name);
    return widget && widget->isEnabled();
  }

  ScratchDir dir;
  FakeMessageBoxes boxes;
  FixedClock clock;
  QuietDevice::Seen device;
};

TEST_F(MainWindowTest, TheWindowItself) {
  auto form = Make();
  EXPECT_EQ(form->objectName(), QStringLiteral("main_window"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Parlotine V1.20"));
  EXPECT_EQ(form->minimumSize(), QSize(469, 94));
  EXPECT_EQ(form->maximumSize(), QSize(469, 94));
  EXPECT_EQ(form->pos(), QPoint(211, 144));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form->windowIcon().isNull());
  // Legible: the fallback keeps the character height.
  const QFont font = form->font();
  EXPECT_TRUE(font.pixelSize() == 11 || font.pointSize() == 8) << font.toString().toStdString();
}

struct Place {
  const char* name;
  const char* parent;
  const char* caption;  // nullptr: no caption to check
  QRect geometry;
};

TEST_F(MainWindowTest, EveryControlAtItsPlaceWithItsCaption) {
  const Place places[] = {
      {"button_bar", "main_window", nullptr, {0, 0, 469, 56}},
      {"play_button", "button_bar", "play", {3, 4, 48, 45}},
      {"pause_button", "button_bar", "pause", {54, 4, 48, 45}},
      {"stop_button", "button_bar", "stop", {104, 4, 48, 45}},
      {"record_button", "button_bar", "record", {154, 4, 48, 45}},
      {"exit_button", "button_bar", "exit", {204, 4, 48, 45}},
      {"erase_button", "button_bar", "erase", {254, 4, 48, 45}},
      {"left_separator", "button_bar", nullptr, {306, -1, 2, 55}},
      {"next_button", "button_bar", "next", {314, 4, 30, 45}},
      {"slot_label", "button_bar", nullptr, {348, 20, 23, 24}},
      {"prev_button", "button_bar", "prev", {383, 4, 30, 45}},
      {"right_separator", "button_bar", nullptr, {420, 0, 2, 53}},
      {"setup_button", "button_bar", "setup", {424, 4, 41, 45}},
      {"info_bar", "main_window", nullptr, {-1, 56, 470, 38}},
      {"description_panel", "info_bar", nullptr, {4, 5, 249, 27}},
      {"find_button", "info_bar", "find", {256, 4, 53, 29}},
      {"date_panel", "info_bar", nullptr, {312, 5, 153, 27}},
  };
  auto form = Make();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    QWidget* widget = Find(*form, p.name);
    if (widget == nullptr) continue;
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(p.parent));
    EXPECT_EQ(widget->geometry(), p.geometry);
    if (p.caption != nullptr) {
      auto* button = qobject_cast<QToolButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QString::fromLatin1(p.caption));
    }
  }
}

TEST_F(MainWindowTest, FlatButtonsWithTheirOwnDisabledPictures) {
  const char* names[] = {"play_button",  "pause_button", "stop_button", "record_button",
                         "exit_button",  "erase_button", "next_button", "prev_button",
                         "setup_button", "find_button"};
  auto form = Make();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto* button = Find<QToolButton>(*form, name);
    if (button == nullptr) continue;
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_EQ(button->toolButtonStyle(), std::string(name) == "find_button"
                                             ? Qt::ToolButtonTextBesideIcon
                                             : Qt::ToolButtonTextUnderIcon);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QStyleOption option;
    option.initFrom(button);
    const QImage generated =
        button->style()
            ->generatedIconPixmap(QIcon::Disabled, icon.pixmap(16, 16, QIcon::Normal), &option)
            .toImage();
    EXPECT_FALSE(normal.isNull());
    EXPECT_NE(disabled, normal);
    EXPECT_NE(disabled, generated) << "the disabled look is the style's, not our own picture";
  }
}

TEST_F(MainWindowTest, SeparatorsPanelsAndLabelLook) {
  auto form = Make();
  for (const char* name : {"left_separator", "right_separator"}) {
    auto* line = Find<QFrame>(*form, name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine) << name;
    EXPECT_EQ(line->frameShadow(), QFrame::Sunken) << name;
    EXPECT_EQ(line->cursor().shape(), Qt::SplitHCursor) << name;
  }
  auto* panel2 = Find<QFrame>(*form, "info_bar");
  ASSERT_NE(panel2, nullptr);
  EXPECT_EQ(panel2->frameShadow(), QFrame::Raised);
  auto* panel4 = Find<QLabel>(*form, "description_panel");
  auto* panel3 = Find<QLabel>(*form, "date_panel");
  ASSERT_TRUE(panel4 && panel3);
  EXPECT_EQ(panel4->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(panel3->frameShadow(), QFrame::Sunken);
  EXPECT_TRUE(panel4->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(panel3->alignment() & Qt::AlignHCenter);
  auto* label1 = Find<QLabel>(*form, "slot_label");
  ASSERT_NE(label1, nullptr);
  EXPECT_TRUE(label1->font().bold());
  EXPECT_EQ(label1->font().pixelSize(), 19);
  EXPECT_TRUE(label1->alignment() & Qt::AlignHCenter);
}

TEST_F(MainWindowTest, FirstStartShowsSlotOneEmptyAndCreatesTheIndex) {
  auto form = Make();
  EXPECT_EQ(device.opens, 1);
  EXPECT_EQ(device.firstOpenedName, "");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*form, "description_panel"), QStringLiteral("Empty recording slot"));
  EXPECT_EQ(Text(*form, "date_panel"), QString());
  EXPECT_EQ(Text(*form, "slot_label"), QStringLiteral("1"));
  EXPECT_FALSE(Enabled(*form, "next_button"));
  EXPECT_FALSE(Enabled(*form, "prev_button"));
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() + "/blnk.wav"));
}

struct StepCase {
  const char* name;
  std::set<int> filled;
  std::set<int> emptied;  // set to the empty-slot text after loading
  int slot;
  bool prev, next;
};

class NextPrevTest : public MainWindowTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NextPrevTest, UpdateDisplaySetsNextAndPrev) {
  const StepCase& c = GetParam();
  WriteIndex(c.filled);
  auto form = Make();
  ProgramState& state = form->program().state;
  for (int n : c.emptied)
    state.table.descriptions[n] = kEmptySlotText;
  state.current_slot = c.slot;
  ShowSlot(form->program(), c.slot);
  EXPECT_EQ(Text(*form, "slot_label"), QString::number(c.slot));
  EXPECT_EQ(Text(*form, "description_panel"),
            QString::fromStdString(state.table.descriptions[c.slot]));
  EXPECT_EQ(Enabled(*form, "prev_button"), c.prev);
  EXPECT_EQ(Enabled(*form, "next_button"), c.next);
}

std::set<int> AllSlots() {
  std::set<int> all;
  for (int n = 1; n <= kSlotCount; ++n)
    all.insert(n);
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NextPrevTest,
    ::testing::Values(StepCase{"AllEmpty", {}, {}, 1, false, false},
                      StepCase{"FirstOfThree", {1, 2, 3}, {}, 1, false, true},
                      StepCase{"LastOfThree", {1, 2, 3}, {}, 3, true, false},
                      StepCase{"BeforeAGap", {1, 2, 3, 4}, {3}, 2, true, false},
                      StepCase{"OnTheGap", {1, 2, 3, 4}, {3}, 3, true, true},
                      StepCase{"Seven", {1, 2, 3, 4, 5, 6, 7, 8}, {}, 7, true, true},
                      StepCase{"AllFullAtTheEnd", AllSlots(), {}, 99, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NextAndPrevButtonsStepThroughTheSlots) {
  WriteIndex({1, 2, 3});
  auto form = Make();
  auto* next = Find<QToolButton>(*form, "next_button");
  auto* prev = Find<QToolButton>(*form, "prev_button");
  ASSERT_TRUE(next && prev);
  next->click();
  next->click();
  EXPECT_EQ(Text(*form, "slot_label"), QStringLiteral("3"));
  EXPECT_EQ(Text(*form, "description_panel"), QStringLiteral("memo 3"));
  EXPECT_EQ(Text(*form, "date_panel"), QStringLiteral("09:05 - 3 Mar 2004"));
  next->click();  // disabled: slot 4 is empty
  EXPECT_EQ(form->program().state.current_slot, 3);
  prev->click();
  EXPECT_EQ(form->program().state.current_slot, 2);
  EXPECT_EQ(Text(*form, "slot_label"), QStringLiteral("2"));
}

TEST_F(MainWindowTest, EraseMovesTheLaterMemosDown) {
  WriteIndex({1, 2});
  dir.Write("data/memo1.wav", "first");
  dir.Write("data/memo2.wav", "second");
  auto form = Make();
  Find<QToolButton>(*form, "erase_button")->click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*form, "slot_label"), QStringLiteral("1"));
  EXPECT_EQ(Text(*form, "description_panel"), QStringLiteral("memo 2"));
  EXPECT_EQ(dir.Read("data/memo1.wav"), "second");
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 8), "memo 2\r\n");
}

TEST_F(MainWindowTest, PanelsShowStoredBytesWithoutChangingThem) {
  WriteIndex({1});
  auto form = Make();
  ProgramState& state = form->program().state;
  state.table.descriptions[1] = "caf\xe9";             // written elsewhere, not UTF-8
  state.table.dates[1] = "09:05 - 3 f\xc3\xa9v 2004";  // UTF-8
  ShowSlot(form->program(), 1);
  EXPECT_EQ(Text(*form, "description_panel"), QString::fromUtf8("caf\u00e9"));
  EXPECT_EQ(Text(*form, "date_panel"), QString::fromUtf8("09:05 - 3 f\u00e9v 2004"));
  EXPECT_EQ(state.table.descriptions[1], "caf\xe9");
  EXPECT_EQ(form->SlotLabel(), "1");
}

TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing) {
  auto form = Make();
  form->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  form->program().state.table.descriptions[1] = "not written yet";
  boxes.answers = {false};
  Find<QToolButton>(*form, "exit_button")->click();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"confirm", "Exit now?"}}));
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, ExitAnsweredYesWritesTheIndexAndCloses) {
  auto form = Make();
  form->show();
  form->program().state.table.descriptions[1] = "written on exit";
  boxes.answers = {true};
  Find<QToolButton>(*form, "exit_button")->click();
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 17), "written on exit\r\n");
  EXPECT_FALSE(form->isVisible());
}

// A failed write on exit (a full disk, a folder gone) is told, and the program ends all the
// same: every memo file is kept, and the next start lists them again.
TEST_F(MainWindowTest, AFailedWriteOnExitIsToldAndTheWindowCloses) {
  auto form = Make();
  form->show();
  form->program().state.data_dir = dir / "gone";
  boxes.answers = {true};
  Find<QToolButton>(*form, "exit_button")->click();
  EXPECT_EQ(boxes.shown,
            (std::vector<FakeMessageBoxes::Shown>{
                {"confirm", "Exit now?"},
                {"error",
                 "The index of the memos could not be written: Invalid filename. Every memo file "
                 "is kept; Parlotine lists them again when it next starts."}}));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, AFailedStartUpIsShownAndTheWindowIsStillMade) {
  SetInstallDir(dir / "nowhere");
  auto form = Make();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"error", "Invalid filename."}}));
  EXPECT_EQ(Text(*form, "slot_label"), QStringLiteral("1"));
  EXPECT_EQ(form->program().state.current_slot, 1);
}

TEST_F(MainWindowTest, ADeviceThatCannotOpenEscapesBeforeStartUp) {
  EXPECT_THROW(Make(/*failOpen=*/true), DeviceError);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(IndexFile()));
}

TEST_F(MainWindowTest, OnlyTheFirstActivationSetsTheIdleRow) {
  auto form = Make();
  // Nothing under way, buttons as no row has them (a recording under way is left alone: the
  // commands' tests check that).
  form->SetTransport(TransportRow{false, true, true, false, false});
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_TRUE(Enabled(*form, "play_button"));
  EXPECT_FALSE(Enabled(*form, "pause_button"));
  EXPECT_FALSE(Enabled(*form, "stop_button"));
  EXPECT_TRUE(Enabled(*form, "record_button"));
  EXPECT_FALSE(Enabled(*form, "exit_button"));  // left as it was

  form->SetTransport(TransportRow::Playing());
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_FALSE(Enabled(*form, "play_button"));
  EXPECT_TRUE(Enabled(*form, "pause_button"));
}

TEST_F(MainWindowTest, TheDeviceNoticeReachesTheWindow) {
  auto form = Make();
  form->SetTransport(TransportRow::Playing());
  ASSERT_TRUE(device.onNotify);
  device.onNotify(NotifyResult::Aborted);
  EXPECT_FALSE(Enabled(*form, "play_button"));
  device.onNotify(NotifyResult::Successful);
  EXPECT_TRUE(Enabled(*form, "play_button"));
  EXPECT_FALSE(Enabled(*form, "stop_button"));
  EXPECT_TRUE(Enabled(*form, "exit_button"));
}

// Closes the next modal dialog once it is up, as its cancel button would; fails the test when
// none came up within the watchdog's time.
void CancelTheNextDialog(const std::function<void()>& open) {
  bool cancelled = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      poll.stop();
      cancelled = true;
      dialog->reject();
    }
  });
  poll.start(5);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  watchdog.start(10000);
  open();
  EXPECT_TRUE(cancelled) << "no dialog came up";
}

TEST_F(MainWindowTest, DoubleClickOnTheDescriptionRewritesTheIndex) {
  WriteIndex({1, 2});
  auto form = Make();
  form->show();
  std::filesystem::remove(IndexFile());
  CancelTheNextDialog(
      [&] { QTest::mouseDClick(Find(*form, "description_panel"), Qt::LeftButton); });
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_EQ(Text(*form, "description_panel"), QStringLiteral("memo 1"));
}

// Start-up shows the main window only: each dialog is made when it is first shown, and kept.
TEST_F(MainWindowTest, EachDialogIsMadeAtItsFirstShowing) {
  WriteIndex({1, 2});
  auto form = Make();
  form->show();
  EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
  const std::vector<std::pair<const char*, std::function<void()>>> openers = {
      {"edit_description_dialog", [&] { form->EditDescription(); }},
      {"search_dialog", [&] { form->Search(); }},
      {"setup_dialog", [&] { form->ChooseHotkey(); }},
      {"memo_prompt", [&] { form->Ask(); }},
  };
  for (int round = 1; round <= 2; ++round) {
    for (const auto& [name, open] : openers) {
      SCOPED_TRACE(std::string(name) + ", showing " + std::to_string(round));
      CancelTheNextDialog(open);
      EXPECT_EQ(form->findChildren<QDialog*>(QString::fromLatin1(name)).size(), 1);
    }
  }
  EXPECT_EQ(form->findChildren<QDialog*>().size(), 4);
}

TEST_F(MainWindowTest, TheCloseBoxKeepsARecordingUnderWay) {
  WriteIndex({1, 2});
  auto form = Make();
  form->show();
  form->Record();
  ASSERT_TRUE(form->program().state.recording);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->program().state.table.descriptions[3], "Untitled memo ");
  EXPECT_NE(dir.Read("data/DPHONE.DAT").find("Untitled memo \r\n"), std::string::npos);
}

TEST_F(MainWindowTest, TheCloseBoxWithoutARecordingWritesNothing) {
  auto form = Make();
  form->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  form->program().state.table.descriptions[1] = "not written";
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
}

}  // namespace
}  // namespace parlotine
