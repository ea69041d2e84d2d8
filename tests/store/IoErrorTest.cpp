// What a failed file operation tells the user: the five common kinds in their own words, any
// other in the C library's words, in the user's language, with the file's name.
#include "store/IoError.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <optional>
#include <string>

#include "StoreScratch.h"

namespace parlotine {
namespace {

// Sets one environment variable for as long as it lives.
class EnvFor {
 public:
  EnvFor(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvFor() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class IoErrorTest : public testing::StoreTest {};

TEST_F(IoErrorTest, EachKindInWordsWithTheFilesName) {
  EnvFor all("LC_ALL", "C");
  const std::string memo = Path("memo3.wav");
  const std::string lost = Path("gone/memo3.wav");
  const struct {
    int errnum;
    std::string path;
    std::string message;
  } rows[] = {
      {ENOENT, memo, "File not found"},
      {ENOENT, lost, "Invalid filename"},
      {ENOTDIR, memo, "Invalid filename"},
      {EMFILE, memo, "Too many open files"},
      {ENFILE, memo, "Too many open files"},
      {EACCES, memo, "File access denied"},
      {EPERM, memo, "File access denied"},
      {EISDIR, memo, "File access denied"},
      {EROFS, memo, "File access denied"},
      {ENOSPC, memo, "Disk full"},
      {EDQUOT, memo, "Disk full"},
      {EIO, memo, "\"" + memo + "\": Input/output error"},
      {ENAMETOOLONG, memo, "\"" + memo + "\": File name too long"},
      {EEXIST, memo, "\"" + memo + "\": File exists"},
      {EIO, "", "Input/output error"},
  };
  for (const auto& row : rows) {
    const IoError error = row.path.empty() ? IoError::FromErrno(row.errnum)
                                           : IoError::FromErrno(row.errnum, row.path);
    EXPECT_EQ(error.what(), row.message) << row.errnum << " " << row.path;
    EXPECT_EQ(error.Code(), row.errnum);
  }
}

TEST_F(IoErrorTest, NoFailureIsABareNumber) {
  EnvFor all("LC_ALL", "C");
  for (int errnum = 1; errnum < 134; ++errnum) {
    const std::string words = ErrnoWords(errnum);
    if (words.rfind("Unknown error", 0) == 0) continue;  // no such error on Linux
    const std::string message = IoErrorMessage(errnum, "/x/memo.wav");
    EXPECT_EQ(message.find("error " + std::to_string(errnum)), std::string::npos) << message;
    EXPECT_FALSE(message.empty());
  }
}

// The C library's words come in the language of the user's locale.
TEST_F(IoErrorTest, TheWordsAreInTheUsersLanguage) {
  const struct {
    const char* locale;
    const char* words;
  } rows[] = {
      {"de_DE.UTF-8", "Eingabe-/Ausgabefehler"},
      {"fr_FR.UTF-8", "Erreur d'entrée/sortie"},
      {"es_ES.UTF-8", "Error de entrada/salida"},
      {"C", "Input/output error"},
  };
  EnvFor language("LANGUAGE", nullptr);
  for (const auto& row : rows) {
    EnvFor all("LC_ALL", row.locale);
    EXPECT_EQ(ErrnoWords(EIO), row.words) << row.locale;
  }
}

}  // namespace
}  // namespace parlotine
