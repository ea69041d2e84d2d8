#include "platform/Text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <array>

namespace parlotine {

namespace {

// Windows-1252 0x80..0x9F; the five bytes the code page leaves unassigned keep their C1 code
// points, so every byte still shows as something.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

QString FromWindows1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    // Outside 0x80..0x9F the code page is Latin-1, that is, the byte is the code point.
    text.append(b >= 0x80 && b <= 0x9F ? QChar(kHighControls[b - 0x80]) : QChar(b));
  }
  return text;
}

}  // namespace

QString ShowText(const std::string& bytes) {
  // Stateless: a sequence cut off at the end is an error, not something held for more input. A
  // leading byte-order mark is part of the text, not something to swallow.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError()) return FromWindows1252(bytes);
  return text;
}

std::string StoreText(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace parlotine
