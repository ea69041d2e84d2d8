#pragma once
// What a drag out of the program offers: memos as files, the copies HandOverCopy makes, named
// after each memo's description and date.

#include <QMimeData>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/MessageBoxes.h"
#include "app/ProgramState.h"

namespace parlotine {

// Memos up to this much together are copied at once, when the drag starts; larger ones on a
// thread of their own, so that the window keeps answering while they are copied.
inline constexpr std::uint64_t kCopiedAtOnce = std::uint64_t{4} * 1024 * 1024;

// The memos as copies in the hand-over folder, in the order given. The memos are opened at once;
// large ones are copied while the drag goes on, and a copy that fails is shown in a box of
// boxes. Raises Failure or IoError.
std::unique_ptr<QMimeData> HandOverData(const ProgramState& state, MessageBoxes& boxes,
                                        const std::vector<int>& memos);

// Files that are still being made when the drag starts: the drop target sees their list when it
// asks for it, the window answering in the meantime. Offers only text/uri-list.
class LateFilesData : public QMimeData {
  Q_OBJECT

 public:
  // make runs on a thread of its own and gives the files' paths, or raises; what it raises is
  // shown in boxes.
  LateFilesData(std::function<std::vector<std::string>()> make, MessageBoxes& boxes);
  ~LateFilesData() override;
  LateFilesData(const LateFilesData&) = delete;
  LateFilesData& operator=(const LateFilesData&) = delete;

  bool Made() const { return made_; }
  bool hasFormat(const QString& mime_type) const override;
  QStringList formats() const override;

 signals:
  void FilesMade();  // the files are there, or their failure has been shown

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  void Finish();  // on the window's thread, once the thread is done

  MessageBoxes& boxes_;
  bool made_ = false;
  std::mutex mutex_;  // over what the thread leaves
  std::vector<std::string> paths_;
  std::string failure_;
  std::thread thread_;
};

}  // namespace parlotine
