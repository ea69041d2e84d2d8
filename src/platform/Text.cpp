#include "platform/Text.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include "app/ShownText.h"

namespace parlotine {

QString ShowText(const std::string& bytes) {
  // The core decides how a text is shown (one rule for the windows, the memo list and the
  // search); here it only becomes a QString. A leading byte-order mark is part of the text, not
  // something to swallow.
  const std::string shown = ShownText(bytes);
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())));
}

std::string StoreText(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace parlotine
