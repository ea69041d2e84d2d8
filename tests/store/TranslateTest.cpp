/*
 * Checks how numbered markers in a text are filled in, and how the plain and the counted
 * translation hooks are used. The hooks are state shared by the whole process, so each test sets
 * its own fake hook, compares what comes back, and sets null again; a hook left in place would
 * change what later tests see. The fake hooks join their arguments into one string, so a single
 * comparison shows both that the hook ran and what it was given.
 */
#include "store/Translate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace parlotine {
namespace {

TEST(FillInTest, PutsEachArgumentInPlaceOfItsMarker) {
  struct Row {
    const char* name;
    const char* text;
    std::initializer_list<std::string> args;
    const char* expected;
  };
  // Replacing one marker after another over the whole text would turn the third row into "x and
  // x"; the expected "%2 and x" holds only if inserted text is not searched again.
  const Row rows[] = {
      {"in order", "Only %1 entries allowed", {"99"}, "Only 99 entries allowed"},
      {"reordered by a translation", "%2 in %1", {"a", "b"}, "b in a"},
      {"an argument holding a marker stays as it is", "%1 and %2", {"%2", "x"}, "%2 and x"},
      {"a marker without an argument stays", "%1 %3", {"a"}, "a %3"},
      {"a lone percent sign stays", "100% of %1", {"memos"}, "100% of memos"},
      {"a marker at the very end", "memo %1", {"7"}, "memo 7"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FillIn(row.text, row.args), row.expected) << row.name;
}

std::string Shout(const char* context, const char* text) {
  return std::string(context) + ":" + text + "!";
}

TEST(TranslateTest, EnglishWithoutAHookAndTheHooksTextWithOne) {
  EXPECT_EQ(PARLOTINE_TR("Exit", "Exit now?"), "Exit now?");
  SetTranslator(&Shout);
  EXPECT_EQ(PARLOTINE_TR("Exit", "Exit now?"), "Exit:Exit now?!");
  SetTranslator(nullptr);
  EXPECT_EQ(PARLOTINE_TR("Exit", "Exit now?"), "Exit now?");
  // The no-op mark leaves a constant as the English text itself.
  EXPECT_EQ(
      std::strcmp(PARLOTINE_TR_NOOP("SoundDevice", "No MCI device open"), "No MCI device open"), 0);
}

std::string CountedShout(const char* context, const char* text, long long count) {
  return std::string(context) + ":" + text + ":" + std::to_string(count);
}

TEST(TranslateTest, ACountedTextGoesToTheCountHookWithItsCount) {
  // The marker is still in the result: the count goes to the hook and is not put into the text
  // here.
  EXPECT_EQ(TranslateCount("MemoList", "%1 seconds", 5), "%1 seconds");
  SetCountTranslator(&CountedShout);
  EXPECT_EQ(TranslateCount("MemoList", "%1 seconds", 22), "MemoList:%1 seconds:22");
  // The plain hook is not asked for a counted text, nor the count hook for a plain one.
  EXPECT_EQ(PARLOTINE_TR("Exit", "Exit now?"), "Exit now?");
  SetCountTranslator(nullptr);
  EXPECT_EQ(TranslateCount("MemoList", "%1 seconds", 22), "%1 seconds");
  EXPECT_EQ(std::strcmp(PARLOTINE_TR_N_NOOP("MemoList", "%1 hours"), "%1 hours"), 0);
}

}  // namespace
}  // namespace parlotine
