#include "ui/HandOverData.h"

#include <QFile>
#include <QUrl>

#include "app/HandOver.h"
#include "store/Settings.h"

namespace parlotine {

std::unique_ptr<QMimeData> HandOverData(const ProgramState& state, const std::vector<int>& memos) {
  QList<QUrl> urls;
  for (const int slot : memos) {
    const std::string copy = HandOverCopy(state, slot, HandOverDir());
    urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(copy)));
  }
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

}  // namespace parlotine
