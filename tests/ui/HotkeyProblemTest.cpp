// The main window tells once, when a hotkey is set, that the desktop's key source cannot see its
// presses: at start-up when the source knows at once, or when it finds out later.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <utility>

#include "app/Hotkey.h"
#include "app/KeySource.h"
#include "ui/MainWindowTesting.h"

namespace parlotine::testing {
namespace {

// A key source whose problem the test sets, now or later.
class TroubledKeys : public KeySource {
 public:
  // An empty string means no problem for now; WhyUnavailable then returns nullopt.
  explicit TroubledKeys(std::string why) : why_(std::move(why)) {}
  void Watch(FunctionKey key) override { watched = key; }
  std::optional<std::string> WhyUnavailable() const override {
    if (why_.empty()) return std::nullopt;
    return why_;
  }
  // The reason is stored before ProblemFound is called, so whoever asks WhyUnavailable in response
  // gets the new text.
  void FindProblem(const std::string& why) {
    why_ = why;
    ProblemFound();
  }
  FunctionKey watched = FunctionKey::kNone;

 private:
  std::string why_;
};

class HotkeyProblemTest : public MainWindowTest {
 protected:
  // The profile is written before the window is made, so the hotkey is there to be read at
  // start-up. The events are then run, so that a message queued during start-up is in boxes before
  // the test looks.
  WindowUnderTest MakeWith(const std::string& hotkey, std::string why) {
    dir.Write("PARLOTINE.INI",
              "[DIRECTORY]\r\nINSTALL=" + DataDir() + "\r\n[SETUP]\r\nHOTKEY=" + hotkey + "\r\n");
    auto keys = std::make_unique<TroubledKeys>(std::move(why));
    // Taken before ownership moves into Make. The pointer is good only while the source passed on
    // is alive, and each call replaces it.
    this->keys = keys.get();
    WindowUnderTest window = Make(false, std::move(keys));
    QCoreApplication::processEvents();
    return window;
  }

  TroubledKeys* keys = nullptr;
};

TEST_F(HotkeyProblemTest, ToldOnceAtStartUpWhenAHotkeyIsSet) {
  auto window = MakeWith("F5", "this Wayland desktop offers no portal.");
  EXPECT_EQ(keys->watched, FunctionKey::kF5);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, "information");
  EXPECT_EQ(boxes.shown[0].text, HotkeyProblemText("F5", "this Wayland desktop offers no portal."));
  EXPECT_NE(boxes.shown[0].text.find("parlotine --toggle-recording"), std::string::npos);
  // A second, different problem must add no message, so the count stays at 1.
  keys->FindProblem("it broke again.");
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.shown.size(), 1u) << "told twice";
}

TEST_F(HotkeyProblemTest, ToldWhenTheKeySourceFindsOutLater) {
  auto window = MakeWith("F7", "");
  EXPECT_TRUE(boxes.shown.empty());
  keys->FindProblem("the portal did not take the shortcut.");
  // No events are run in between: the message has to appear within the FindProblem call itself.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, HotkeyProblemText("F7", "the portal did not take the shortcut."));
}

TEST_F(HotkeyProblemTest, NothingToldWithoutAHotkeyOrWithoutAProblem) {
  {
    // The inner block ends this window before the next one is made from a rewritten profile.
    auto window = MakeWith("disabled", "no way to watch keys.");
    EXPECT_EQ(keys->watched, FunctionKey::kNone);
  }
  EXPECT_TRUE(boxes.shown.empty()) << "no hotkey, nothing to tell";
  auto window = MakeWith("F5", "");
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace parlotine::testing
