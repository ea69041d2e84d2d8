/*
 * Checks the two conversions between stored bytes and displayed text. ShowText decodes valid
 * UTF-8, but a single bad sequence makes it read the whole text byte by byte as Windows-1252;
 * StoreText always writes UTF-8. Only valid UTF-8 is therefore sure to survive a round trip: the
 * byte e9 is shown as one letter and would be stored as c3 a9.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>
#include <ostream>

namespace parlotine {
namespace {

struct ShownCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string stored;
  QString shown;
};

// Test names and failure messages name the case, where gtest would print its bytes.
void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class ShowTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShowTextTest, ShowsTheTextAndLeavesTheBytesAlone) {
  const ShownCase& c = GetParam();
  const std::string before = c.stored;
  EXPECT_EQ(ShowText(c.stored), c.shown);
  EXPECT_EQ(c.stored, before);
}

// In MixedValidAndInvalid, c3 a9 alone would be one letter, but the stray e9 after it turns all
// three bytes into separate characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShowTextTest,
    ::testing::Values(
        ShownCase{"Empty", "", QString()},
        ShownCase{"Ascii", "Empty recording slot", QStringLiteral("Empty recording slot")},
        ShownCase{"TrailingBlankKept", "Untitled memo ", QStringLiteral("Untitled memo ")},
        ShownCase{"Utf8", "caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("caf\u00e9 \u20ac")},
        ShownCase{"Utf8ByteOrderMarkKept", "\xef\xbb\xbfx",
                  QString(QChar(0xFEFF)) + QLatin1Char('x')},
        // Not UTF-8: the whole text is read as Windows-1252.
        ShownCase{"Latin", "caf\xe9", QString::fromUtf8("caf\u00e9")},
        ShownCase{"HighControls", "\x80\x85\x8a\x99\x9f",
                  QString::fromUtf8("\u20ac\u2026\u0160\u2122\u0178")},
        ShownCase{"UnassignedBytesKeepTheirCodePoints", "\x81\x8d\x8f\x90\x9d",
                  QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d")},
        ShownCase{"MixedValidAndInvalid", "\xc3\xa9\xe9", QString::fromUtf8("\u00c3\u00a9\u00e9")},
        ShownCase{"CutOffSequence", "ab\xe2\x82", QString::fromUtf8("ab\u00e2\u201a")},
        ShownCase{"Overlong", "\xc0\xaf", QString::fromUtf8("\u00c0\u00af")},
        ShownCase{"EncodedSurrogate", "\xed\xa0\x80", QString::fromUtf8("\u00ed\u00a0\u20ac")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreText, StoresUtf8) {
  EXPECT_EQ(StoreText(QString::fromUtf8("caf\u00e9 \u20ac")), "caf\xc3\xa9 \xe2\x82\xac");
  EXPECT_EQ(StoreText(QStringLiteral("Untitled memo ")), "Untitled memo ");
  EXPECT_EQ(StoreText(QString()), "");
}

TEST(StoreText, ValidUtf8SurvivesShowingAndStoring) {
  // The microphone takes four bytes in UTF-8 and two UTF-16 units in a QString, which must be
  // joined again when stored.
  for (std::string text : {"", "12", "caf\xc3\xa9", "\xf0\x9f\x8e\xa4 memo", "\xef\xbb\xbf"})
    EXPECT_EQ(StoreText(ShowText(text)), text);
}

}  // namespace
}  // namespace parlotine
