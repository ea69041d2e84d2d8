/*
 * Builds the main window on a scratch data folder with a silent device, scripted message boxes and
 * a fixed clock, then checks its look and its behaviour. A test prepares the profile and index
 * first, calls Make, which runs the start-up, and then clicks buttons, sends events or changes the
 * program state directly. Results are read from the labels and buttons, from the files on disk and
 * from the fixture's records of boxes and device calls.
 */
#include "ui/TForm1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <set>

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
  // Lives outside the device, because the window takes ownership of the device and a test still
  // has to read these values, even after a failed construction.
  struct Seen {
    int opens = 0;
    // Differs from an empty name, so a test can tell "opened without a file name" from "not
    // opened".
    std::string firstOpenedName = "(never)";
    NotifyHandler onNotify;
  };
  explicit QuietDevice(Seen& seen, bool failOpen = false) : seen_(seen), failOpen_(failOpen) {}

  void Open() override {
    // The count goes up before the possible throw, and only the first call, when the old count is
    // 0, records the name.
    if (seen_.opens++ == 0) seen_.firstOpenedName = fileName_;
    if (failOpen_) throw EMCIDeviceError("No wave-audio device is available");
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
  // Stored in Seen so that a test can play the device and send a notice itself.
  void SetOnNotify(NotifyHandler handler) override { seen_.onNotify = std::move(handler); }

 private:
  Seen& seen_;
  bool failOpen_;
  std::string fileName_;
};

class FixedClock : public Clock {
 public:
  // As UTC this is 09:05: 12480 days of 86400 seconds plus 32700 seconds. The local time depends
  // on the time zone.
  std::time_t Now() const override { return 1078304700; }  // 3 Mar 2004
};

// Holds everything the window is built from. A test's form is a local variable, so it is destroyed
// before these members, which the device inside it refers to.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the folder is made. The index is left out, so a test without WriteIndex sees a first
    // start.
    std::filesystem::create_directory(DataDir());
    SetInstallDir(DataDir());
  }

  std::string DataDir() const { return dir / "data"; }
  std::string IndexFile() const { return DataDir() + "/DPHONE.DAT"; }
  // Replaces the whole profile, so a test can call it again to point elsewhere, but only before
  // Make, when the window has not yet read it.
  void SetInstallDir(const std::string& path) const {
    dir.Write("PARLOTINE.INI", "[DIRECTORY]\r\nINSTALL=" + path + "\r\n");
  }
  // An index file whose given slots hold memos; every other slot is empty.
  void WriteIndex(const std::set<int>& filled) const {
    ProgramState state;
    state.InstallDir = DataDir();
    for (int n = 1; n <= kSlotCount; ++n) {
      state.Descriptions[n] = filled.count(n) ? "memo " + std::to_string(n) : kEmptySlotText;
      state.Dates[n] = filled.count(n) ? "09:05 - 3 Mar 2004" : "";
    }
    WriteData(state);
  }

  // With failOpen the device throws from Open, and the exception leaves this function in place of
  // a window.
  std::unique_ptr<TForm1> Make(bool failOpen = false) {
    return std::make_unique<TForm1>(TForm1::Parts{std::make_unique<QuietDevice>(device, failOpen),
                                                  boxes, clock, dir / "PARLOTINE.INI"});
  }

  template <class Widget = QWidget>
  static Widget* Find(TForm1& form, const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    // EXPECT, as ASSERT cannot be used in a function that returns a value. Callers still have to
    // handle null, but the test is already marked as failed, even where Enabled then returns the
    // false that was hoped for.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString Text(TForm1& form, const char* name) {
    QLabel* label = Find<QLabel>(form, name);
    return label ? label->text() : QString();
  }
  static bool Enabled(TForm1& form, const char* name) {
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
  EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Parlotine V1.20"));
  // Equal minimum and maximum sizes fix the size of the window, which goes with the missing
  // maximize button.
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
  // Qt reports -1 for the unit a font was not set in, so either may hold the size. At 96 dpi, 8
  // points are 8 * 96 / 72 = 10.7, about 11 pixels.
  EXPECT_TRUE(font.pixelSize() == 11 || font.pointSize() == 8) << font.toString().toStdString();
}

// The geometry is relative to parent, not to the window.
struct Place {
  const char* name;
  const char* parent;
  const char* caption;  // nullptr: no caption to check
  QRect geometry;
};

TEST_F(MainWindowTest, EveryControlAtItsPlaceWithItsCaption) {
  // Names are compared with their case, so BitBtn2 and bitBtn4 must keep their different
  // spellings. The rows add up: CoolBar1 is 56 high and Panel2 starts there with 38, which gives
  // the window height of 94.
  const Place places[] = {
      {"CoolBar1", "Form1", nullptr, {0, 0, 469, 56}},
      {"BitBtn2", "CoolBar1", "play", {3, 4, 48, 45}},
      {"BitBtn3", "CoolBar1", "pause", {54, 4, 48, 45}},
      {"bitBtn4", "CoolBar1", "stop", {104, 4, 48, 45}},
      {"bitBtn5", "CoolBar1", "record", {154, 4, 48, 45}},
      {"bitBtn6", "CoolBar1", "exit", {204, 4, 48, 45}},
      {"bitBtn1", "CoolBar1", "erase", {254, 4, 48, 45}},
      {"splitter1", "CoolBar1", nullptr, {306, -1, 2, 55}},
      {"bitBtn7", "CoolBar1", "next", {314, 4, 30, 45}},
      {"Label1", "CoolBar1", nullptr, {348, 20, 23, 24}},
      {"bitBtn8", "CoolBar1", "prev", {383, 4, 30, 45}},
      {"Splitter2", "CoolBar1", nullptr, {420, 0, 2, 53}},
      {"SpeedButton2", "CoolBar1", "setup", {424, 4, 41, 45}},
      {"Panel2", "Form1", nullptr, {-1, 56, 470, 38}},
      {"Panel4", "Panel2", nullptr, {4, 5, 249, 27}},
      {"SpeedButton1", "Panel2", "find", {256, 4, 53, 29}},
      {"Panel3", "Panel2", nullptr, {312, 5, 153, 27}},
  };
  auto form = Make();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    QWidget* widget = Find(*form, p.name);
    // Find has already recorded the failure, so the remaining rows are still checked.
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
  const char* names[] = {"BitBtn2", "BitBtn3", "bitBtn4", "bitBtn5",      "bitBtn6",
                         "bitBtn1", "bitBtn7", "bitBtn8", "SpeedButton2", "SpeedButton1"};
  auto form = Make();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto* button = Find<QToolButton>(*form, name);
    if (button == nullptr) continue;
    EXPECT_TRUE(button->autoRaise());
    // Clicking such a button does not take the keyboard focus.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_EQ(button->toolButtonStyle(), std::string(name) == "SpeedButton1"
                                             ? Qt::ToolButtonTextBesideIcon
                                             : Qt::ToolButtonTextUnderIcon);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QStyleOption option;
    option.initFrom(button);
    // Without a disabled picture of its own, QIcon lets the style derive one from the normal
    // picture. The same derivation is made here for comparison, since a disabled picture that
    // merely differs from the normal one would not prove that it is ours.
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
  for (const char* name : {"splitter1", "Splitter2"}) {
    auto* line = Find<QFrame>(*form, name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine) << name;
    EXPECT_EQ(line->frameShadow(), QFrame::Sunken) << name;
    EXPECT_EQ(line->cursor().shape(), Qt::SplitHCursor) << name;
  }
  auto* panel2 = Find<QFrame>(*form, "Panel2");
  ASSERT_NE(panel2, nullptr);
  EXPECT_EQ(panel2->frameShadow(), QFrame::Raised);
  auto* panel4 = Find<QLabel>(*form, "Panel4");
  auto* panel3 = Find<QLabel>(*form, "Panel3");
  // Both are checked before use, as either null pointer would crash the lines below.
  ASSERT_TRUE(panel4 && panel3);
  EXPECT_EQ(panel4->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(panel3->frameShadow(), QFrame::Sunken);
  EXPECT_TRUE(panel4->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(panel3->alignment() & Qt::AlignHCenter);
  auto* label1 = Find<QLabel>(*form, "Label1");
  ASSERT_NE(label1, nullptr);
  EXPECT_TRUE(label1->font().bold());
  // Exact pixels, because a size set in points would be reported here as -1.
  EXPECT_EQ(label1->font().pixelSize(), 19);
  EXPECT_TRUE(label1->alignment() & Qt::AlignHCenter);
}

TEST_F(MainWindowTest, FirstStartShowsSlotOneEmptyAndCreatesTheIndex) {
  auto form = Make();
  EXPECT_EQ(device.opens, 1);
  // The device is opened before it is given any file name.
  EXPECT_EQ(device.firstOpenedName, "");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*form, "Panel4"), QStringLiteral("Empty recording slot"));
  EXPECT_EQ(Text(*form, "Panel3"), QString());
  EXPECT_EQ(Text(*form, "Label1"), QStringLiteral("1"));
  // Slot 1 has nothing before it and an empty slot after it, so both directions are off.
  EXPECT_FALSE(Enabled(*form, "bitBtn7"));
  EXPECT_FALSE(Enabled(*form, "bitBtn8"));
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() + "/blnk.wav"));
}

// One row of the table: how the slots are filled, where the display stands and which buttons must
// then be enabled.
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
  // Gaps are made in memory after loading, so the cases test UpdateDisplay on exactly this state.
  for (int n : c.emptied)
    state.Descriptions[n] = kEmptySlotText;
  // Set together with the argument below, so that the state and the displayed slot agree.
  state.CurrentSlot = c.slot;
  UpdateDisplay(form->program(), c.slot);
  EXPECT_EQ(Text(*form, "Label1"), QString::number(c.slot));
  EXPECT_EQ(Text(*form, "Panel4"), QString::fromStdString(state.Descriptions[c.slot]));
  EXPECT_EQ(Enabled(*form, "bitBtn8"), c.prev);
  EXPECT_EQ(Enabled(*form, "bitBtn7"), c.next);
}

std::set<int> AllSlots() {
  std::set<int> all;
  for (int n = 1; n <= kSlotCount; ++n)
    all.insert(n);
  return all;
}

// Next depends on the slot after the current one, not on the current one. In BeforeAGap slot 3 is
// empty, so slot 2 has no next; in OnTheGap slot 3 is itself empty, but slot 4 is filled, so next
// is on. At slot 99 there is nothing further to step to. The last argument turns each name into
// part of a test name, so names must be unique and free of spaces.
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
  auto* next = Find<QToolButton>(*form, "bitBtn7");
  auto* prev = Find<QToolButton>(*form, "bitBtn8");
  ASSERT_TRUE(next && prev);
  // From slot 1, two clicks reach slot 3. A click on a disabled button does nothing in Qt, so the
  // third leaves the slot at 3 and one step back gives 2.
  next->click();
  next->click();
  EXPECT_EQ(Text(*form, "Label1"), QStringLiteral("3"));
  EXPECT_EQ(Text(*form, "Panel4"), QStringLiteral("memo 3"));
  EXPECT_EQ(Text(*form, "Panel3"), QStringLiteral("09:05 - 3 Mar 2004"));
  next->click();  // disabled: slot 4 is empty
  EXPECT_EQ(form->program().state.CurrentSlot, 3);
  prev->click();
  EXPECT_EQ(form->program().state.CurrentSlot, 2);
  EXPECT_EQ(Text(*form, "Label1"), QStringLiteral("2"));
}

TEST_F(MainWindowTest, EraseMovesTheLaterMemosDown) {
  WriteIndex({1, 2});
  // The contents differ, so the check below can tell that the sound moved along with its
  // description.
  dir.Write("data/memo1.wav", "first");
  dir.Write("data/memo2.wav", "second");
  auto form = Make();
  Find<QToolButton>(*form, "bitBtn1")->click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(*form, "Label1"), QStringLiteral("1"));
  EXPECT_EQ(Text(*form, "Panel4"), QStringLiteral("memo 2"));
  EXPECT_EQ(dir.Read("data/memo1.wav"), "second");
  // The first line of the index is the description of slot 1: 6 characters plus CR and LF make 8
  // bytes.
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 8), "memo 2\r\n");
}

TEST_F(MainWindowTest, PanelsShowStoredBytesWithoutChangingThem) {
  WriteIndex({1});
  auto form = Make();
  ProgramState& state = form->program().state;
  state.Descriptions[1] = "caf\xe9";             // written elsewhere, not UTF-8
  state.Dates[1] = "09:05 - 3 f\xc3\xa9v 2004";  // UTF-8
  // The encoding is chosen for each text: the lone E9 is not UTF-8 and is read as Windows-1252,
  // while C3 A9 is valid UTF-8 and becomes one é, not two characters.
  UpdateDisplay(form->program(), 1);
  EXPECT_EQ(Text(*form, "Panel4"), QString::fromUtf8("caf\u00e9"));
  EXPECT_EQ(Text(*form, "Panel3"), QString::fromUtf8("09:05 - 3 f\u00e9v 2004"));
  // Decoding is for display only; the stored bytes must survive, since they are what gets written
  // to the index.
  EXPECT_EQ(state.Descriptions[1], "caf\xe9");
  EXPECT_EQ(form->SlotLabel(), "1");
}

TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing) {
  auto form = Make();
  form->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  // Exists only in memory, so any write of the index would show up as a difference from before.
  form->program().state.Descriptions[1] = "not written yet";
  // Queued before the click, because the question is asked and answered while click() runs.
  boxes.answers = {false};
  Find<QToolButton>(*form, "bitBtn6")->click();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"confirm", "Exit now?"}}));
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->ExitConfirmed());
}

TEST_F(MainWindowTest, ExitAnsweredYesWritesTheIndexAndCloses) {
  auto form = Make();
  form->show();
  form->program().state.Descriptions[1] = "written on exit";
  boxes.answers = {true};
  Find<QToolButton>(*form, "bitBtn6")->click();
  // 15 characters plus CR and LF make 17 bytes.
  EXPECT_EQ(dir.Read("data/DPHONE.DAT").substr(0, 17), "written on exit\r\n");
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->ExitConfirmed());
}

TEST_F(MainWindowTest, AFailedWriteOnExitIsShownAndTheWindowStays) {
  auto form = Make();
  form->show();
  // Changed after a good start-up, so only the write on exit fails. The window has to stay open,
  // or the memos in memory would be lost with it.
  form->program().state.InstallDir = dir / "gone";
  boxes.answers = {true};
  Find<QToolButton>(*form, "bitBtn6")->click();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"confirm", "Exit now?"},
                                                               {"error", "Invalid filename."}}));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, AFailedStartUpIsShownAndTheWindowIsStillMade) {
  // This folder is never created, so start-up fails inside the constructor. The error is shown
  // there and the window still comes up on slot 1.
  SetInstallDir(dir / "nowhere");
  auto form = Make();
  EXPECT_EQ(boxes.shown, (std::vector<FakeMessageBoxes::Shown>{{"error", "Invalid filename."}}));
  EXPECT_EQ(Text(*form, "Label1"), QStringLiteral("1"));
  EXPECT_EQ(form->program().state.CurrentSlot, 1);
}

// Opening the device comes before the start-up work, so a failure there leaves no box and no
// index, and the caller of the constructor has to deal with the exception.
TEST_F(MainWindowTest, ADeviceThatCannotOpenEscapesBeforeStartUp) {
  EXPECT_THROW(Make(/*failOpen=*/true), EMCIDeviceError);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(IndexFile()));
}

TEST_F(MainWindowTest, OnlyTheFirstActivationSetsTheIdleRow) {
  auto form = Make();
  // Sets up a state that the idle row must visibly change. The window is not shown, as a real
  // activation could then use up the first one.
  form->SetTransport(TransportRow::Recording());
  form->program().state.Recording = true;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_TRUE(Enabled(*form, "BitBtn2"));
  EXPECT_FALSE(Enabled(*form, "BitBtn3"));
  EXPECT_FALSE(Enabled(*form, "bitBtn4"));
  EXPECT_TRUE(Enabled(*form, "bitBtn5"));
  EXPECT_FALSE(Enabled(*form, "bitBtn6"));  // left as it was
  EXPECT_FALSE(form->program().state.Recording);

  // The second activation must leave this row alone, or switching back to the window during
  // playback would reset the buttons.
  form->SetTransport(TransportRow::Playing());
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_FALSE(Enabled(*form, "BitBtn2"));
  EXPECT_TRUE(Enabled(*form, "BitBtn3"));
}

TEST_F(MainWindowTest, TheDeviceNoticeReachesTheWindow) {
  auto form = Make();
  form->SetTransport(TransportRow::Playing());
  // Calling an empty handler would throw, so its presence is checked first.
  ASSERT_TRUE(device.onNotify);
  // An aborted notice must not end the playing row; only the successful one brings back the idle
  // buttons, this time with exit enabled as well.
  device.onNotify(NotifyResult::Aborted);
  EXPECT_FALSE(Enabled(*form, "BitBtn2"));
  device.onNotify(NotifyResult::Successful);
  EXPECT_TRUE(Enabled(*form, "BitBtn2"));
  EXPECT_FALSE(Enabled(*form, "bitBtn4"));
  EXPECT_TRUE(Enabled(*form, "bitBtn6"));
}

TEST_F(MainWindowTest, DoubleClickOnTheDescriptionRewritesTheIndex) {
  WriteIndex({1, 2});
  auto form = Make();
  form->show();
  // Removed first, so that its return can only come from the double click.
  std::filesystem::remove(IndexFile());
  QTest::mouseDClick(Find(*form, "Panel4"), Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::is_regular_file(IndexFile()));
  EXPECT_EQ(Text(*form, "Panel4"), QStringLiteral("memo 1"));
}

TEST_F(MainWindowTest, TheCloseBoxKeepsARecordingUnderWay) {
  WriteIndex({1, 2});
  auto form = Make();
  form->show();
  // Slots 1 and 2 are filled, so the recording goes to slot 3, the first empty one.
  form->BitBtn5Click();
  ASSERT_TRUE(form->program().state.Recording);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->program().state.Descriptions[3], "Untitled memo ");
  // The space at the end belongs to the text and must reach the file, just before the line end.
  EXPECT_NE(dir.Read("data/DPHONE.DAT").find("Untitled memo \r\n"), std::string::npos);
}

TEST_F(MainWindowTest, TheCloseBoxWithoutARecordingWritesNothing) {
  auto form = Make();
  form->show();
  const std::string before = dir.Read("data/DPHONE.DAT");
  // Unlike a confirmed exit, closing without a recording drops changes that exist only in memory.
  form->program().state.Descriptions[1] = "not written";
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(dir.Read("data/DPHONE.DAT"), before);
}

}  // namespace
}  // namespace parlotine
