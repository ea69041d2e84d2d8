/*
 * Checks that MakeTemplate puts a fixed 58-byte wave file at memos/blnk.wav when that name is
 * free, and leaves whatever already has the name as it was. Each test prepares a data folder
 * through the fixture, calls MakeTemplate and reads the outcome back from disk.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StoreScratch.h"
#include "store/SlotTable.h"
#include "store/Template.h"

namespace parlotine {
namespace {

using testing::IoMessage;

std::string FromHex(const std::string& hex) {
  std::string bytes;
  // Two digits and a space make one byte, so "52 49 " is read at 0 and 3 and the trailing space is
  // passed over.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

const std::string kExpected = FromHex(
    "52 49 46 46 32 00 00 00 57 41 56 45 66 6D 74 20 "
    "12 00 00 00 01 00 01 00 22 56 00 00 22 56 00 00 "
    "01 00 08 00 28 00 66 61 63 74 04 00 00 00 00 00 "
    "00 00 64 61 74 61 00 00 00 00 ");

using TemplateTest = testing::DataDirTest;

TEST_F(TemplateTest, FreshFolderGetsThe58Bytes) {
  ASSERT_EQ(kExpected.size(), 58u);
  EXPECT_EQ(std::string(kTemplateBytes.begin(), kTemplateBytes.end()), kExpected);
  MakeTemplate(state_.data_dir);
  EXPECT_EQ(Get("memos/blnk.wav"), kExpected);
  EXPECT_EQ(Names("memos"), std::set<std::string>{"blnk.wav"});
}

TEST_F(TemplateTest, AnyExistingFileIsLeftAlone) {
  // The empty string matters: a file of no bytes still counts as existing and must not be filled
  // in.
  for (const std::string& content : {std::string("other content"), std::string()}) {
    Put("memos/blnk.wav", content);
    MakeTemplate(state_.data_dir);
    EXPECT_EQ(Get("memos/blnk.wav"), content);
  }
}

TEST_F(TemplateTest, DirectoryOfThatNameFails) {
  std::filesystem::create_directory(Path("memos/blnk.wav"));
  EXPECT_EQ(IoMessage([&] { MakeTemplate(state_.data_dir); }), "File access denied");
  EXPECT_TRUE(std::filesystem::is_directory(Path("memos/blnk.wav")));
  EXPECT_EQ(Names("memos"), std::set<std::string>{"blnk.wav"});
}

TEST_F(TemplateTest, ShortWriteLeavesNoTemplateSoTheNextStartWritesIt) {
  SetWriteLimitForTesting(20);
  EXPECT_EQ(IoMessage([&] { MakeTemplate(state_.data_dir); }), "Disk full");
  // A partial file of 20 bytes would count as an existing one, and the next start would leave it
  // broken.
  EXPECT_TRUE(Names("memos").empty());
  SetWriteLimitForTesting(SIZE_MAX);
  MakeTemplate(state_.data_dir);
  EXPECT_EQ(Get("memos/blnk.wav"), kExpected);
}

}  // namespace
}  // namespace parlotine
