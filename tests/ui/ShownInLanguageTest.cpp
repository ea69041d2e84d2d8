// The texts the files keep in English whatever the language (the empty-slot text, the quick
// memo's name, the setup's "disabled") are shown translated, here in German, while the index and
// the settings go on holding the English bytes; and counted things take each language's plural.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <chrono>
#include <string>

#include "DialogTesting.h"
#include "MainWindowTesting.h"
#include "app/MemoList.h"
#include "app/Navigation.h"
#include "store/IndexFile.h"
#include "store/Translate.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine::testing {
namespace {

std::string ThroughQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toUtf8().toStdString();
}

std::string CountThroughQt(const char* context, const char* text, long long count) {
  return QCoreApplication::translate(context, text, nullptr, static_cast<int>(count))
      .toUtf8()
      .toStdString();
}

// A language in the windows and in the core's texts, for as long as it lives.
class Language {
 public:
  explicit Language(const char* code) {
    loaded_ = translator_.load(QStringLiteral(":/i18n/parlotine_%1.qm").arg(code));
    QCoreApplication::installTranslator(&translator_);
    SetTranslator(&ThroughQt);
    SetCountTranslator(&CountThroughQt);
  }
  ~Language() {
    SetCountTranslator(nullptr);
    SetTranslator(nullptr);
    QCoreApplication::removeTranslator(&translator_);
  }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

const QString kEmptyShown = QStringLiteral("Leerer Aufnahmeplatz");
const QString kQuickShown = QStringLiteral("unbenanntes Schnellmemo");

class ShownInGermanTest : public MainWindowTest {
 protected:
  // Slot 1 a quick memo, slot 2 a named one, the rest empty.
  void WriteQuickAndNamed() const {
    ProgramState state;
    state.data_dir = DataDir();
    state.table = SlotTable::AllEmpty();
    state.table.descriptions[1] = kQuickMemoName;
    state.table.dates[1] = "09:05 - 3 Mar 2004";
    state.table.descriptions[2] = "memo 2";
    state.table.dates[2] = "09:06 - 3 Mar 2004";
    SaveIndex(state);
  }
  std::string Index() const { return ScratchDir::ReadFrom(IndexFile()); }
};

TEST_F(ShownInGermanTest, TheMainWindowShowsTheTranslationAndTheIndexKeepsTheEnglish) {
  WriteQuickAndNamed();
  Language german("de");
  ASSERT_TRUE(german.loaded());
  auto window = Make();
  Program& program = window->program();
  EXPECT_EQ(Text(*window, "description_panel"), kQuickShown);
  ShowSlot(program, 3);
  EXPECT_EQ(Text(*window, "description_panel"), kEmptyShown);

  // A rename and a quick recording each write the whole index again.
  ChangeDescription(program, 2, "Zahnarzt");
  DescriptionEdited(program);
  program.state.quick_memo = true;
  window->Record();
  device.position = std::chrono::seconds(7);  // long enough to be kept
  window->Stop();
  EXPECT_EQ(program.state.table.descriptions[3], kQuickMemoName);
  EXPECT_EQ(Text(*window, "description_panel"), kQuickShown);
  ShowSlot(program, 4);
  EXPECT_EQ(Text(*window, "description_panel"), kEmptyShown);

  const std::string index = Index();
  EXPECT_EQ(index.rfind("untitled quickMemo\r\n09:05 - 3 Mar 2004\r\nZahnarzt\r\n", 0), 0u)
      << index.substr(0, 80);
  EXPECT_NE(index.find("\r\nuntitled quickMemo\r\n"), std::string::npos) << "the recording";
  EXPECT_NE(index.find("\r\nEmpty recording slot\r\n\r\n"), std::string::npos);
  EXPECT_EQ(index.find("Schnellmemo"), std::string::npos);
  EXPECT_EQ(index.find("Aufnahmeplatz"), std::string::npos);
}

class ShownInGermanDialogTest : public DialogTesting {};

TEST_F(ShownInGermanDialogTest, TheEditDialogOffersTheQuickMemoNameAsShown) {
  Memo(1, kQuickMemoName, "09:05 - 3 Mar 2004");
  Language german("de");
  ASSERT_TRUE(german.loaded());
  EditDescriptionDialog dialog(program);
  QString old_shown;
  WhileShown(dialog, [&] {
    old_shown = dialog.findChild<QLineEdit*>(QStringLiteral("old_description_edit"))->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok_button")), Qt::LeftButton);
  });
  EXPECT_EQ(old_shown, kQuickShown);
  // Left as shown, the stored name stays the English one.
  EXPECT_EQ(program.state.table.descriptions[1], kQuickMemoName);
}

TEST_F(ShownInGermanDialogTest, TheSetupShowsDisabledTranslatedAndStoresTheEnglish) {
  Language german("de");
  ASSERT_TRUE(german.loaded());
  SetupDialog dialog(program, [] { return std::optional<std::string>(); });
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("hotkey_combo"));
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok_button"));
  const auto read = [&] { return program.settings.Read("SETUP", "HOTKEY", "<missing>"); };
  struct Case {
    const char* stored_before;  // nullptr: no setting yet
    QString typed;              // empty: left as shown
    QString shown;
    std::string stored;
  };
  const Case cases[] = {
      {nullptr, QString(), QStringLiteral("deaktiviert"), "disabled"},
      {"disabled", QString(), QStringLiteral("deaktiviert"), "disabled"},
      {"F5", QStringLiteral("deaktiviert"), QStringLiteral("F5"), "disabled"},
      {"F5", QStringLiteral("disabled"), QStringLiteral("F5"), "disabled"},
      {"disabled", QStringLiteral("F7"), QStringLiteral("deaktiviert"), "F7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " over " + (c.stored_before ? c.stored_before : "none"));
    if (c.stored_before) {
      dir.Write("PARLOTINE.INI", std::string("[SETUP]\r\nHOTKEY=") + c.stored_before + "\r\n");
    } else {
      std::filesystem::remove(dir / "PARLOTINE.INI");
    }
    QString shown;
    WhileShown(dialog, [&] {
      shown = combo->currentText();
      if (!c.typed.isEmpty()) combo->setEditText(c.typed);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(read(), c.stored);
    // The line as written: a new file's ends are the platform's, an old one's are kept.
    const std::string ini = dir.Read("PARLOTINE.INI");
    const std::string line = "HOTKEY=" + c.stored + (c.stored_before ? "\r\n" : "\n");
    EXPECT_NE(ini.find(line), std::string::npos) << ini;
  }
}

// Polish and Russian have three forms for counted things: 1, 21 …; 2 to 4, 22 to 24 …; the rest.
TEST(CountedInEachLanguage, TakeThePluralFormOfTheirNumber) {
  using std::chrono::seconds;
  struct Case {
    const char* language;
    long long count;
    const char* spoken;  // SpokenLength of count seconds
  };
  const Case cases[] = {
      {"de", 2, "2 Sekunden"}, {"pl", 1, "1 sekunda"},
      {"pl", 3, "3 sekundy"},  {"pl", 5, "5 sekund"},
      {"pl", 12, "12 sekund"}, {"pl", 22, "22 sekundy"},
      {"pl", 25, "25 sekund"}, {"pl", 3600 * 2 + 60 * 21, "2 godziny, 21 minut"},
      {"ru", 1, "1 секунда"},  {"ru", 21, "21 секунда"},
      {"ru", 11, "11 секунд"}, {"ru", 34, "34 секунды"},
      {"ru", 14, "14 секунд"}, {"ru", 3600 * 5 + 60 * 2, "5 часов, 2 минуты"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
    Language language(c.language);
    ASSERT_TRUE(language.loaded());
    EXPECT_EQ(SpokenLength(seconds(c.count)), c.spoken);
  }
}

}  // namespace
}  // namespace parlotine::testing
