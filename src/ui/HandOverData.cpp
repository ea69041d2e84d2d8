/*
 * Turns memos into a list of file URLs for a drag. Small loads are copied before HandOverData
 * returns, so a failure there reaches its caller as an exception. Larger ones go to a
 * LateFilesData, whose thread leaves paths or an error text under the mutex and queues Finish,
 * which publishes them on the object's own thread.
 */
#include "ui/HandOverData.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QUrl>
#include <exception>

#include "app/ErrorBox.h"
#include "app/HandOver.h"
#include "store/Settings.h"

namespace parlotine {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");

QList<QUrl> Urls(const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
  return urls;
}

}  // namespace

std::unique_ptr<QMimeData> HandOverData(const ProgramState& state, MessageBoxes& boxes,
                                        const std::vector<int>& memos) {
  // Shared with the copy lambda, which can still be running on the thread after this function has
  // returned.
  auto sources = std::make_shared<std::vector<HandOverSource>>();
  std::uint64_t size = 0;
  for (const int slot : memos) {
    sources->push_back(OpenHandOver(state, slot));
    size += sources->back().size;
  }
  const std::string dir = HandOverDir();
  const auto copy = [sources, dir] {
    std::vector<std::string> paths;
    for (const HandOverSource& source : *sources)
      paths.push_back(CopyHandedOver(source, dir));
    return paths;
  };
  // The sum decides, not each memo: 3 MiB and 1 MiB are still copied here, one byte more goes to
  // the thread.
  if (size > kCopiedAtOnce) return std::make_unique<LateFilesData>(copy, boxes);
  auto data = std::make_unique<QMimeData>();
  data->setUrls(Urls(copy()));
  return data;
}

LateFilesData::LateFilesData(std::function<std::vector<std::string>()> make, MessageBoxes& boxes)
    : boxes_(boxes) {
  thread_ = std::thread([this, make = std::move(make)] {
    std::vector<std::string> paths;
    std::string failure;
    try {
      paths = make();
    } catch (const std::exception& e) {
      // An exception leaving a thread's function would terminate the program, so only its text is
      // carried over.
      failure = e.what();
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      paths_ = std::move(paths);
      failure_ = std::move(failure);
    }
    // Dropped unrun when this goes first: the destructor waits for the thread, not for this.
    QMetaObject::invokeMethod(this, &LateFilesData::Finish, Qt::QueuedConnection);
  });
}

LateFilesData::~LateFilesData() {
  // Destroying a joinable std::thread terminates the program, and the thread still writes to this
  // object's members.
  thread_.join();
}

void LateFilesData::Finish() {
  std::vector<std::string> paths;
  std::string failure;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    paths.swap(paths_);
    failure.swap(failure_);
  }
  made_ = true;
  if (failure.empty()) setUrls(Urls(paths));
  emit FilesMade();
  if (!failure.empty()) ShowFailure(boxes_, failure);
}

bool LateFilesData::hasFormat(const QString& mime_type) const {
  // Answered before any URL is set, so a target can accept the drag while copying goes on.
  return mime_type == kUriList;
}

QStringList LateFilesData::formats() const {
  return {kUriList};
}

QVariant LateFilesData::retrieveData(const QString& mime_type, QMetaType type) const {
  if (mime_type != kUriList) return {};
  // Asked at the drop: the window goes on answering until the copies are there.
  while (!made_)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return QMimeData::retrieveData(mime_type, type);
}

}  // namespace parlotine
