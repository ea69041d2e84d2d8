// Playing to the test desktop's speaker (a null sink, listened to through its monitor), and the
// notices that operations end with.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DeviceTest.h"
#include "SoundTestSupport.h"
#include "platform/PulseMediaDevice.h"

namespace parlotine {
namespace {

using test::RunUntil;

// Gives each playback test the name of the default sink on top of the device, scratch directory
// and notice list of DeviceTest, so that a test can listen to what the device really plays.
class PlaybackTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // A skip inside the base SetUp only returns from that function, so without this check the
    // set-up would go on and ask for a sink in a test already skipped.
    if (IsSkipped()) return;
    speaker_ = test::DefaultSink();
    ASSERT_FALSE(speaker_.empty());
  }
  std::string speaker_;
};

TEST_F(PlaybackTest, NoticeSaysSuccessfulOnlyWhenTheWholeMemoHasPlayed) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(22050));  // one second
  // The capture must be running before Play, or the start of the memo would be missing from its
  // count of loud samples.
  test::SpeakerCapture capture(speaker_);
  ASSERT_TRUE(capture.Started()) << "cannot capture " << speaker_;
  OpenFile(memo);
  QElapsedTimer clock;
  clock.start();
  device_->Play();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  // The notice has to wait for the event loop, which first runs in the RunUntil below.
  EXPECT_TRUE(notices_.empty()) << "a notice came from inside Play";
  ASSERT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s));
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Successful});
  EXPECT_EQ(device_->NotifyValue(), NotifyResult::Successful);
  // The clock started before Play, so start-up time can only lengthen the measure; the 50 ms allow
  // for a slightly early end.
  EXPECT_GE(elapsed, 1000 - 50) << "the notice came before the memo had played";

  // The speaker got the whole memo, its end included.
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(4410); }, 5s));
  // The memo has 22050 samples, so between 20506 and 24255 loud ones must be heard: less means a
  // lost end, more a repeated part.
  EXPECT_GT(capture.Loud(), 22050 * 93 / 100);
  EXPECT_LT(capture.Loud(), 22050 * 110 / 100);
}

TEST_F(PlaybackTest, PauseHoldsThePositionAndResumeGoesOn) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(33075));  // 1.5 seconds
  test::SpeakerCapture capture(speaker_);
  ASSERT_TRUE(capture.Started()) << "cannot capture " << speaker_;
  OpenFile(memo);
  device_->SetNotify(true);
  device_->Play();
  // 6615 samples are 0.3 seconds at 22050 a second, so the pause comes when sound has really been
  // heard and most of the memo is still to play.
  ASSERT_TRUE(RunUntil([&] { return capture.Loud() >= 6615; }, 5s)) << "nothing played";

  // As the pause command does it: neither the pause nor the resume asks for a notice.
  device_->SetNotify(false);
  device_->Pause();
  EXPECT_TRUE(device_->IsPaused());
  const auto paused_at = device_->Position();
  // 0.3 seconds were heard before the pause, so the position must be past 250 ms, and below the
  // memo's full length of 1500 ms.
  EXPECT_GT(paused_at, 250ms);
  EXPECT_LT(paused_at, 1500ms);
  // Waits for half a second of silence (11025 samples), which gives sound already under way time
  // to run out before the counts are taken.
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(11025); }, 5s))
      << "the sound went on while paused";
  EXPECT_EQ(device_->Position(), paused_at) << "the place stands still while paused";
  const std::size_t beforeResume = capture.Loud();
  // At most 24806 of the 33075 samples may have been heard; otherwise the pause came too late to
  // show that anything was held back.
  EXPECT_LT(beforeResume, 33075u * 3 / 4);
  EXPECT_TRUE(notices_.empty());

  // The setting holds for one operation and the pause used it up, so it is given again for the
  // resume.
  device_->SetNotify(false);
  // Pause is a toggle: called while paused, it resumes the play.
  device_->Pause();
  EXPECT_TRUE(device_->IsPlaying());
  // The notice that play asked for still comes at the end.
  ASSERT_TRUE(RunUntil([&] { return !notices_.empty(); }, 10s));
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Successful});
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(4410); }, 5s));
  // Went on from where it stopped: the memo was heard once, neither cut short nor repeated.
  EXPECT_GT(capture.Loud(), 33075u * 90 / 100);
  EXPECT_LT(capture.Loud(), 33075u * 110 / 100);
}

// The player's stream and its connection outlast a play: a second play must start afresh, and
// each end be told of once, none left over from the play before.
TEST_F(PlaybackTest, EachPlayToItsEndIsToldOfOnce) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(11025));  // half a second
  test::SpeakerCapture capture(speaker_);
  ASSERT_TRUE(capture.Started()) << "cannot capture " << speaker_;
  OpenFile(memo);
  for (std::size_t play = 1; play <= 3; ++play) {
    // A finished play leaves the position at 500 ms, so the next one has to be taken back to the
    // start first.
    device_->Rewind();
    QElapsedTimer clock;
    clock.start();
    device_->Play();
    ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
    // The list is not cleared between plays, so play 2 waits for a second notice. Had play 1 been
    // told of twice, this wait would end at once and the time check below would fail.
    ASSERT_TRUE(RunUntil([&] { return notices_.size() >= play; }, 10s)) << "play " << play;
    EXPECT_GE(clock.elapsed(), 500 - 50) << "play " << play << " ended before the memo had played";
    EXPECT_FALSE(device_->IsPlaying());
    EXPECT_EQ(device_->Position(), 500ms) << "play " << play << " did not end at the memo's end";
  }
  // Nothing more on its way.
  RunUntil([] { return false; }, 300ms);
  EXPECT_EQ(notices_, std::vector<NotifyResult>(3, NotifyResult::Successful));
  ASSERT_TRUE(RunUntil([&] { return capture.QuietAfterSound(4410); }, 5s));
  // One capture runs through all three plays, so the bounds are for 33075 samples together: more
  // than 29767 and fewer than 36382.
  EXPECT_GT(capture.Loud(), 3u * 11025 * 90 / 100);
  EXPECT_LT(capture.Loud(), 3u * 11025 * 110 / 100);
}

// The place played to goes on after a pause from where it stood, and the rest of the memo takes
// as long as it lasts: neither a skip nor a repeat.
TEST_F(PlaybackTest, AfterAPauseThePlayGoesOnFromWhereItStood) {
  const std::string memo = dir_ + "/memo1.wav";
  test::WriteBytes(memo, test::SquareWaveMemo(44100));  // two seconds
  OpenFile(memo);
  device_->Play();
  ASSERT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  // Here the device's own position is the measure, not a capture; 700 ms leaves well over a second
  // of the memo for after the pause.
  ASSERT_TRUE(RunUntil([&] { return device_->Position() >= 700ms; }, 5s)) << "nothing played";
  device_->SetNotify(false);
  device_->Pause();
  const auto paused_at = device_->Position();
  EXPECT_GE(paused_at, 700ms);
  EXPECT_LT(paused_at, 1000ms);
  // The condition never holds, so this just runs the event loop for half a second, in which a
  // position still moving would show.
  RunUntil([] { return false; }, 500ms);
  EXPECT_EQ(device_->Position(), paused_at) << "the place moved while paused";

  QElapsedTimer clock;
  clock.start();
  device_->SetNotify(false);
  device_->Pause();
  ASSERT_TRUE(device_->IsPlaying());
  // Both values start from the first position after the resume, so a jump back made by the resume
  // itself is caught as well.
  std::chrono::milliseconds lowest = device_->Position();
  std::chrono::milliseconds last = lowest;
  bool backwards = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!device_->IsPlaying()) return true;
        const auto now = device_->Position();
        lowest = std::min(lowest, now);
        // Catches a drop that the lowest value misses: paused at 750 ms, the readings 900, 1100,
        // 1000 never fall below the pause but do go backwards.
        backwards = backwards || now < last;
        last = now;
        return false;
      },
      10s));
  const auto rest = std::chrono::milliseconds(clock.elapsed());
  EXPECT_GE(lowest, paused_at) << "the play went back after the pause";
  EXPECT_FALSE(backwards) << "the place went back while playing";
  EXPECT_EQ(notices_, std::vector<NotifyResult>{NotifyResult::Successful});
  EXPECT_EQ(device_->Position(), 2000ms);
  // Paused at 720 ms, for example, 1280 ms remain, so the rest must take at least 1230 ms and less
  // than 1680 ms. The upper margin is wider because the time to resume counts too.
  const auto expected = 2000ms - paused_at;
  EXPECT_GE(rest, expected - 50ms) << "the rest took less than it lasts: part of it was skipped";
  EXPECT_LT(rest, expected + 400ms) << "the rest took longer than it lasts: part was repeated";
}

// The one-shot Wait and Notify settings and the results that notices end with.
struct NoticeCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters
  // and digits.
  const char* name;
  // Runs with the template open; the memo is on disk but not open, and steps that play it open it
  // through PlayMemo.
  std::function<void(PulseMediaDevice&, const std::string& memo)> steps;
  // In order of arrival; an empty list means that no notice may come.
  std::vector<NotifyResult> expected;
};

// GoogleTest finds this through the type's namespace and uses it to show a failing parameter by
// name.
void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}

class NoticeTest : public DeviceTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, EndsWithTheRightResults) {
  const std::string memo = dir_ + "/memo1.wav";
  // Two seconds of sound, so that a play is still running when the steps stop, close or pause it.
  test::WriteBytes(memo, test::SquareWaveMemo(44100));
  OpenFile(templ_);
  GetParam().steps(*device_, memo);
  EXPECT_EQ(device_->Error(), 0) << device_->ErrorMessage();
  // Notices never arrive inside the calls; they come through the event loop.
  EXPECT_TRUE(notices_.empty()) << "a notice came from inside a call";
  const auto& expected = GetParam().expected;
  // The result is left unchecked because a missing notice shows in the comparison below. With
  // nothing expected this returns at once, and only the 200 ms that follow can reveal a stray
  // notice.
  RunUntil([&] { return notices_.size() >= expected.size(); }, 10s);
  // Let anything unexpected that is already on its way show up as well.
  RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(notices_, expected);
  if (!expected.empty()) {
    // The device keeps the result of the latest notice; the check above is needed because an empty
    // list has no last element.
    EXPECT_EQ(device_->NotifyValue(), expected.back());
  }
}

void PlayMemo(PulseMediaDevice& d, const std::string& memo) {
  d.SetFileName(memo);
  d.Open();
  d.Play();
  // A failed assertion leaves only this function, so the calling steps still go on.
  ASSERT_TRUE(d.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeTest,
    ::testing::Values(NoticeCase{"StopEndsRecordingAsAborted",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"CloseEndsPlaybackAsAborted",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.Close();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"OpenClosesAndAborts",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   // Opening again without a Close ends the running play, and adds
                                   // no notice of its own.
                                   d.Open();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"StopEndsPlaybackAsAborted",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   d.Stop();
                                   d.Rewind();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"NewNoticeSupersedesThePendingOne",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.StartRecording();
                                   // The recording is still running here, so its pending notice
                                   // ends as superseded, not aborted, before the play reports its
                                   // own end.
                                   d.Play();  // the empty recording: plays to its end at once
                                 },
                                 {NotifyResult::Superseded, NotifyResult::Successful}},
                      NoticeCase{"NotifyFalseHoldsForOneOperationOnly",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(false);
                                   d.StartRecording();
                                   d.Stop();
                                   // This second recording is back to the default and is told of.
                                   // A setting that stuck would give no notice, one that was
                                   // ignored would give two.
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {NotifyResult::Aborted}},
                      NoticeCase{"RewindAndAnIdlePauseLeaveTheSettingPending",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(false);
                                   d.Rewind();
                                   d.Pause();
                                   // The false set above must still be in force here: had Rewind
                                   // or Pause used it up, this recording would end with an aborted
                                   // notice.
                                   d.StartRecording();
                                   d.Stop();
                                 },
                                 {}},
                      NoticeCase{"NotifyTrueOnAnOperationThatWaits",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetNotify(true);
                                   d.Stop();
                                 },
                                 {NotifyResult::Successful}},
                      NoticeCase{"WaitTrueMakesPlayReturnWhenItHasEnded",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   // Silences the recording, so that the one notice expected can
                                   // only be the play's.
                                   d.SetNotify(false);
                                   d.StartRecording();
                                   d.Stop();
                                   d.SetWait(true);
                                   d.Play();  // the empty recording
                                   // Checked before the event loop runs again: the waiting play is
                                   // already over, though its notice is still to come.
                                   EXPECT_FALSE(d.IsPlaying());
                                 },
                                 {NotifyResult::Successful}},
                      NoticeCase{"WaitFalseThenClose",
                                 [](PulseMediaDevice& d, const std::string&) {
                                   d.SetWait(false);
                                   d.Close();
                                 },
                                 {}},
                      NoticeCase{"PauseWithNoticeSupersedesPlay",
                                 [](PulseMediaDevice& d, const std::string& memo) {
                                   PlayMemo(d, memo);
                                   // Pause asks for a notice of its own, which replaces the one
                                   // pending from the play; the pause then succeeds, giving two
                                   // results in that order.
                                   d.SetNotify(true);
                                   d.Pause();
                                 },
                                 {NotifyResult::Superseded, NotifyResult::Successful}}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlotine
