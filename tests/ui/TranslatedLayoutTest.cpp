// The windows in every language of translations/: each control keeps its place, no text
// is cut off or runs into a neighbour, and every control of a dialog can be reached with Tab.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "DialogTesting.h"
#include "MainWindowTesting.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/MemoPrompt.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine::testing {
namespace {

// Every language the windows embed, so a language added later is tested as well.
QStringList Languages() {
  QStringList codes;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"parlotine_*.qm"}))
    codes.append(file.mid(10, file.size() - 13));
  return codes;
}

// The translation of one language, for as long as it lives.
class Language {
 public:
  explicit Language(const QString& code) {
    loaded_ = translator_.load(QStringLiteral(":/i18n/parlotine_%1.qm").arg(code));
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~Language() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

using Places = QMap<QString, QRect>;

Places PlacesOf(const QWidget& window) {
  Places places;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->objectName().isEmpty()) places[control->objectName()] = control->geometry();
  }
  return places;
}

// The room a button leaves its caption, as the windows reckon it when they narrow one.
int CaptionRoom(const QAbstractButton& button) {
  int room = button.width() - 6;
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
    room -= button.iconSize().width() + 4;
  } else if (tool == nullptr && !button.icon().isNull()) {
    room -= button.iconSize().width() + 8;
  }
  return room;
}

// Every text is whole and clear of its neighbours, and every control is where the English window
// has it; a label may have grown to the right, as labels do for a wider text.
void ExpectLaidOutAs(const QWidget& window, const Places& english) {
  const Places places = PlacesOf(window);
  for (auto it = english.begin(); it != english.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QRect place = places.value(it.key());
    auto* control = window.findChild<QWidget*>(it.key());
    ASSERT_NE(control, nullptr);
    if (qobject_cast<QLabel*>(control) != nullptr) {
      EXPECT_EQ(place.topLeft(), it.value().topLeft()) << "moved";
    } else {
      EXPECT_EQ(place, it.value()) << "moved or resized";
    }
    // The main window's bars and separators overlap its edge by a pixel, on purpose.
    if (qobject_cast<const QDialog*>(&window) != nullptr && !place.isEmpty()) {
      EXPECT_TRUE(control->parentWidget()->rect().contains(place)) << "outside its parent";
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
      EXPECT_LE(label->sizeHint().width(), label->width())
          << "cut off: " << label->text().toStdString();
      const QRect text(label->pos(), label->sizeHint());
      for (QWidget* other :
           label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != label && !other->isWindow() && other->isVisible()) {
          EXPECT_FALSE(text.intersects(other->geometry()))
              << "runs into " << other->objectName().toStdString();
        }
      }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && !button->text().isEmpty()) {
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), CaptionRoom(*button))
          << "caption cut off: " << button->text().toStdString();
    }
  }
}

// What Tab reaches, from the dialog's first control round to it again.
QList<QWidget*> TabChain(QWidget& window) {
  QList<QWidget*> chain;
  for (QWidget* at = window.nextInFocusChain(); at != &window; at = at->nextInFocusChain()) {
    if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(&window) && at->isEnabled())
      chain.append(at);
  }
  return chain;
}

class TranslatedLayoutTest : public DialogTesting {
 protected:
  struct Dialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Program&)> make;
  };
  const std::vector<Dialog> dialogs_ = {
      {"MemoPrompt", [](Program&) { return std::make_unique<MemoPrompt>(); }},
      {"EditDescriptionDialog",
       [](Program& p) { return std::make_unique<EditDescriptionDialog>(p); }},
      {"SearchDialog", [](Program& p) { return std::make_unique<SearchDialog>(p, [] {}); }},
      {"SetupDialog",
       [](Program& p) {
         return std::make_unique<SetupDialog>(p, [] { return std::optional<std::string>(); });
       }},
  };
};

TEST_F(TranslatedLayoutTest, DialogsKeepTheirPlacesAndWholeTextsInEveryLanguage) {
  for (const Dialog& design : dialogs_) {
    SCOPED_TRACE(design.name);
    std::unique_ptr<QDialog> english = design.make(program);
    english->show();
    const Places places = PlacesOf(*english);
    const QString english_cancel =
        english->findChild<QAbstractButton*>(QStringLiteral("cancel_button")) != nullptr
            ? english->findChild<QAbstractButton*>(QStringLiteral("cancel_button"))->text()
            : QString();
    english->hide();
    ASSERT_GE(Languages().size(), 3);
    for (const QString& code : Languages()) {
      SCOPED_TRACE(code.toStdString());
      Language language(code);
      ASSERT_TRUE(language.loaded()) << "no :/i18n/parlotine_" << code.toStdString() << ".qm";
      std::unique_ptr<QDialog> dialog = design.make(program);
      dialog->show();
      ExpectLaidOutAs(*dialog, places);
      if (auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("cancel_button"))) {
        EXPECT_NE(cancel->text(), english_cancel) << "not translated";
      }
      dialog->hide();
    }
  }
}

TEST_F(TranslatedLayoutTest, TabReachesEveryControlOfEachDialog) {
  for (const Dialog& design : dialogs_) {
    SCOPED_TRACE(design.name);
    std::unique_ptr<QDialog> dialog = design.make(program);
    dialog->show();
    const QList<QWidget*> chain = TabChain(*dialog);
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
      const bool commands =
          qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
          qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control);
      // The combo box's own line edit is reached with the combo box.
      if (!commands || qobject_cast<QComboBox*>(control->parentWidget())) continue;
      if (qobject_cast<QAbstractItemView*>(control) && qobject_cast<QComboBox*>(control->window()))
        continue;
      if (control->window() != dialog.get()) continue;
      EXPECT_TRUE(chain.contains(control))
          << control->objectName().toStdString() << " cannot be reached with Tab";
      EXPECT_FALSE(control->accessibleName().isEmpty() &&
                   qobject_cast<QAbstractButton*>(control) == nullptr)
          << control->objectName().toStdString() << " has no name for a screen reader";
    }
    dialog->hide();
  }
}

class TranslatedMainWindowTest : public MainWindowTest {};

TEST_F(TranslatedMainWindowTest, KeepsItsPlacesAndWholeCaptionsInEveryLanguage) {
  WriteIndex({1, 2});
  Places places;
  {
    WindowUnderTest english = Make();
    english->show();
    places = PlacesOf(*english);
  }
  for (const QString& code : Languages()) {
    SCOPED_TRACE(code.toStdString());
    Language language(code);
    ASSERT_TRUE(language.loaded());
    WindowUnderTest window = Make();
    window->show();
    ExpectLaidOutAs(*window, places);
    EXPECT_NE(Find<QToolButton>(*window, "record_button")->text(), QStringLiteral("record"));
  }
}

}  // namespace
}  // namespace parlotine::testing
