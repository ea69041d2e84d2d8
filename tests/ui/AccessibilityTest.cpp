// What a screen reader is given of the main window: the window as a frame, one notice showing for
// each change (named with its sentence), a date label that does not follow the running figure,
// plain descriptions, and line edits whose text is one run of attributes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "DialogTesting.h"
#include "MainWindowTesting.h"
#include "app/Progress.h"
#include "ui/AccessibleRoles.h"
#include "ui/SetupDialog.h"

namespace parlotine::testing {
namespace {

using namespace std::chrono_literals;

QAccessibleInterface* Of(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(face, nullptr);
  return face;
}

// The names of the notices showing; a screen reader hears each as it is shown.
QStringList ShowingNotices(MainWindow& window) {
  QStringList names;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face && face->role() == QAccessible::Notification && widget->isVisible())
      names << face->text(QAccessible::Name);
  }
  return names;
}

class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, TheWindowIsAFrameAndEachChangeShowsOneNotice) {
  WriteIndex({1, 2});
  auto window = Make();
  window->show();
  EXPECT_EQ(Of(window.get())->role(), QAccessible::Window);
  EXPECT_EQ(Of(Find(*window, "announcer"))->role(), QAccessible::StatusBar);
  EXPECT_TRUE(ShowingNotices(*window).isEmpty()) << "start-up says nothing of its own";

  Find<QToolButton>(*window, "next_button")->click();
  EXPECT_EQ(ShowingNotices(*window),
            QStringList{QStringLiteral("Slot 2, memo 2, recorded 09:05 - 3 Mar 2004")});
  Find<QToolButton>(*window, "prev_button")->click();
  EXPECT_EQ(ShowingNotices(*window),
            QStringList{QStringLiteral("Slot 1, memo 1, recorded 09:05 - 3 Mar 2004")});
  window->Erase();
  EXPECT_EQ(ShowingNotices(*window), QStringList{QStringLiteral("Memo erased")});
}

TEST_F(AccessibilityTest, TheDateLabelSaysWhenTheRecordingStartedAndKeepsItsName) {
  WriteIndex({1});
  auto window = Make();
  auto* date = Find<QLabel>(*window, "date_panel");
  EXPECT_EQ(date->accessibleName(), QStringLiteral("Recorded 09:05 - 3 Mar 2004"));
  window->program().state.quick_memo = true;  // stored without the prompt
  window->Record();
  const QString stamp = QString::fromStdString(DateStamp(clock.Now()));
  const QString name = QStringLiteral("Recording since ") + stamp;
  EXPECT_EQ(date->accessibleName(), name);
  for (const auto position : {1'000ms, 2'000ms, 7'200ms}) {
    device.position = position;
    ShowProgress(window->program());
    EXPECT_EQ(date->accessibleName(), name) << date->text().toStdString();
  }
  window->Stop();
  EXPECT_EQ(date->accessibleName(), QStringLiteral("Recorded ") + stamp);
}

TEST_F(AccessibilityTest, TheDescriptionPanelsDescriptionIsPlainText) {
  WriteIndex({1});
  auto window = Make();
  const QString description = Find(*window, "description_panel")->accessibleDescription();
  EXPECT_FALSE(description.isEmpty());
  EXPECT_FALSE(description.contains(QLatin1Char('<'))) << description.toStdString();
}

TEST(AccessibleLineEditTest, ItsTextIsOneRunAndItsSelectionWhole) {
  InstallAccessibleRoles();
  QLineEdit edit;
  edit.setText(QStringLiteral("Screen"));
  edit.selectAll();
  QAccessibleTextInterface* text = Of(&edit)->textInterface();
  ASSERT_NE(text, nullptr);
  for (const int offset : {0, 3, 5}) {
    int start = -2;
    int end = -2;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, 6) << offset;
  }
  ASSERT_EQ(text->selectionCount(), 1);
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(text->text(start, end), QStringLiteral("Screen"));
  QAccessibleEditableTextInterface* editable = Of(&edit)->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  editable->replaceText(0, 6, QStringLiteral("Call the bank"));
  EXPECT_EQ(edit.text(), QStringLiteral("Call the bank"));
  EXPECT_EQ(Of(&edit)->text(QAccessible::Value), QStringLiteral("Call the bank"));
  edit.setReadOnly(true);
  EXPECT_TRUE(Of(&edit)->state().readOnly);
  EXPECT_EQ(Of(&edit)->editableTextInterface(), nullptr);
}

class SetupNamesTest : public DialogTesting {};

// The key box takes the focus with its text ("disabled"): it is named by the label beside it,
// whose sentence goes on in the line below, and its text box by the box's own name.
TEST_F(SetupNamesTest, TheKeyBoxIsNamedByItsLabel) {
  InstallAccessibleRoles();
  SetupDialog dialog(program, [] { return std::optional<std::string>(); });
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("hotkey_combo"));
  auto* label = dialog.findChild<QLabel*>(QStringLiteral("select_label"));
  ASSERT_TRUE(combo && label);
  EXPECT_EQ(label->buddy(), combo);
  EXPECT_EQ(Of(label)->text(QAccessible::Name),
            QStringLiteral("select function key to start and stop recording"));
  // Labelled by it (and by the group around it, as Qt labels what a group holds).
  bool by_label = false;
  for (const auto& [by, relation] : Of(combo)->relations(QAccessible::Label))
    by_label = by_label || by->object() == label;
  EXPECT_TRUE(by_label);
  EXPECT_EQ(Of(combo->lineEdit())->text(QAccessible::Name),
            QStringLiteral("Function key to start and stop recording"));
}

}  // namespace
}  // namespace parlotine::testing
