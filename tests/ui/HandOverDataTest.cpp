// A drag's files made while the drag goes on: the drop that asks for them before they are there
// waits with the window answering, a copy that fails is shown, and a large memo is copied so.
#include "ui/HandOverData.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <QTimer>
#include <future>

#include "MainWindowTesting.h"
#include "store/Failure.h"

namespace parlotine::testing {
namespace {

const QString kUriList = QStringLiteral("text/uri-list");

TEST(LateFilesData, TheDropWaitsForTheFilesWithTheWindowAnswering) {
  FakeMessageBoxes boxes;
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  LateFilesData data(
      [released] {
        released.wait();
        return std::vector<std::string>{"/cache/call the bank.wav", "/cache/dentist.wav"};
      },
      boxes);
  // Offered from the start, so the drag names its one format to every window it passes.
  EXPECT_EQ(data.formats(), QStringList{kUriList});
  EXPECT_TRUE(data.hasFormat(kUriList));
  EXPECT_FALSE(data.hasFormat(QStringLiteral("text/plain")));
  EXPECT_FALSE(data.Made());

  // The drop asks while the copies are still being made: the window's events go on, and here it
  // is one of them that lets the copies end.
  bool answered = false;
  QTimer::singleShot(0, [&] {
    answered = true;
    go.set_value();
  });
  const QList<QUrl> urls = data.urls();
  EXPECT_TRUE(answered);
  ASSERT_EQ(urls.size(), 2);
  EXPECT_EQ(urls[0].toLocalFile(), QStringLiteral("/cache/call the bank.wav"));
  EXPECT_EQ(urls[1].toLocalFile(), QStringLiteral("/cache/dentist.wav"));
  EXPECT_EQ(data.data(kUriList),
            QByteArray("file:///cache/call%20the%20bank.wav\r\nfile:///cache/dentist.wav\r\n"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(LateFilesData, ACopyThatFailsIsShownAndOffersNoFile) {
  FakeMessageBoxes boxes;
  LateFilesData data([]() -> std::vector<std::string> { throw Failure("The disk is full"); },
                     boxes);
  ASSERT_TRUE(QTest::qWaitFor([&] { return data.Made(); }));
  EXPECT_TRUE(data.urls().isEmpty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], (FakeMessageBoxes::Shown{"error", "The disk is full."}));
}

// A memo over the few MB copied at once, sparse and of 2 GB, as the hand-over's late files; one
// below them copied when the drag starts.
class HandOverDataTest : public MainWindowTest {};

TEST_F(HandOverDataTest, ALargeMemoIsCopiedWhileTheDragGoesOn) {
  WriteIndex({1, 2});
  dir.Write("data/memo1.wav", "RIFF small");
  const std::string large = DataDir() + "/memo2.wav";
  constexpr off_t kSize = off_t{2} * 1024 * 1024 * 1024;
  {
    const int fd = open(large.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "RIFF large", 10, 0), 10);
    ASSERT_EQ(ftruncate(fd, kSize), 0);
    close(fd);
  }
  auto window = Make();
  const ProgramState& state = window->program().state;

  const std::unique_ptr<QMimeData> small = HandOverData(state, boxes, {1});
  EXPECT_EQ(dynamic_cast<LateFilesData*>(small.get()), nullptr) << "a small memo waits for nothing";
  ASSERT_EQ(small->urls().size(), 1);

  const std::unique_ptr<QMimeData> both = HandOverData(state, boxes, {1, 2});
  auto* late = dynamic_cast<LateFilesData*>(both.get());
  ASSERT_NE(late, nullptr);
  const QList<QUrl> urls = late->urls();
  ASSERT_EQ(urls.size(), 2);
  EXPECT_EQ(ScratchDir::ReadFrom(urls[0].toLocalFile().toStdString()), "RIFF small");
  struct stat st {};
  ASSERT_EQ(stat(urls[1].toLocalFile().toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_size, kSize);
  EXPECT_EQ(urls[1].fileName(), QStringLiteral("memo 2 09.05 - 3 Mar 2004.wav"));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace parlotine::testing
