// The date stamp of a recording and the stamp in the names of files kept for the user.
#include "app/Clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>

#include "support/ScratchDir.h"

namespace parlotine {
namespace {

class StampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
};

TEST_F(StampTest, HoursMinutesDayMonthYear) {
  EXPECT_EQ(DateStamp(1078304700), "09:05 - 3 Mar 2004");
  EXPECT_EQ(DateStamp(1609459199), "23:59 - 31 Dec 2020");
  EXPECT_EQ(FileNameStamp(1078304700), "2004-03-03 09.05.00");
}

// Stored texts are UTF-8 whatever the locale: a month name of an 8-bit locale is converted, so
// that a memo recorded under one locale reads the same under another.
TEST_F(StampTest, TheMonthNameIsStoredAsUtf8UnderAn8BitLocale) {
  testing::ScratchDir dir;
  const std::string command =
      "localedef -f ISO-8859-1 -i fr_FR " + dir.Path() + "/fr_FR.ISO-8859-1 >/dev/null 2>&1";
  // NOLINTNEXTLINE(cert-env33-c): a fixed command of the test's own, into its scratch folder
  if (std::system(command.c_str()) != 0) {
    std::printf("SKIPPED PART: an 8-bit locale: localedef cannot make fr_FR.ISO-8859-1 here\n");
    GTEST_SKIP() << "localedef cannot make fr_FR.ISO-8859-1 here";
  }
  setenv("LOCPATH", dir.Path().c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.ISO-8859-1"), nullptr);
  char month[16] = {};
  std::tm february{};
  february.tm_mon = 1;
  std::strftime(month, sizeof month, "%b", &february);
  ASSERT_EQ(std::string(month), "f\xe9vr.") << "the locale's own 8-bit month name";
  // 3 February 2004, 09:05 UTC.
  EXPECT_EQ(DateStamp(1075799100), "09:05 - 3 f\xc3\xa9vr. 2004");
}

}  // namespace
}  // namespace parlotine
