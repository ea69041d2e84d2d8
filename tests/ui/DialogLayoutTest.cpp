// The dialogs as laid out: caption, place, size, the controls by their object names, nothing cut
// off or outside its parent whatever font stands in for MS Sans Serif.

#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "DialogTesting.h"
#include "ui/EditDescriptionDialog.h"
#include "ui/MemoPrompt.h"
#include "ui/SearchDialog.h"
#include "ui/SetupDialog.h"

namespace parlotine::testing {
namespace {

// One row of the layout table. make builds a fresh dialog from the fixture's Program, and a dialog
// that needs none ignores the argument. place and client are compared with pos() and size(), and
// sizable settles two checks at once: the size limits and the minimize button.
struct Design {
  const char* name;
  std::function<std::unique_ptr<QDialog>(Program&)> make;
  QString caption;
  QPoint place;
  QSize client;
  bool sizable;
  QStringList controls;
};

class DialogLayoutTest : public DialogTesting {};

TEST_F(DialogLayoutTest, EachDialogIsLaidOutAsDesigned) {
  const std::vector<Design> designs = {
      {"MemoPrompt",
       [](Program&) { return std::make_unique<MemoPrompt>(); },
       "Memo",
       {279, 174},
       {328, 111},
       true,
       {"prompt_label", "balloon", "description_edit", "ok_button", "cancel_button"}},
      {"EditDescriptionDialog",
       [](Program& p) { return std::make_unique<EditDescriptionDialog>(p); },
       "edit description",
       {200, 108},
       {276, 107},
       false,
       {"title_label", "from_label", "to_label", "ok_button", "cancel_button",
        "old_description_edit", "new_description_edit"}},
      {"SearchDialog",
       [](Program& p) { return std::make_unique<SearchDialog>(p, [] {}); },
       "search",
       {198, 137},
       {316, 270},
       false,
       {"title_label", "search_box", "find_label", "search_edit", "search_button", "results_list",
        "close_button"}},
      {"SetupDialog",
       [](Program& p) {
         // The callback only has to satisfy the constructor, as this test presses no button.
         return std::make_unique<SetupDialog>(p, [] { return std::optional<std::string>(); });
       },
       "Parlotine setup",
       {260, 284},
       {328, 184},
       false,
       {"title_label", "hotkey_box", "select_label", "stop_label", "hotkey_combo", "ok_button",
        "cancel_button", "autostart_check"}},
  };
  for (const Design& design : designs) {
    SCOPED_TRACE(design.name);
    std::unique_ptr<QDialog> dialog = design.make(program);
    // Shown before anything is measured, because Qt may put off polishing and layout until a
    // widget first appears.
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), design.caption);
    EXPECT_EQ(dialog->pos(), design.place);
    EXPECT_EQ(dialog->size(), design.client);
    // Qt's fixed size is a minimum equal to the maximum. For the search dialog sizable is false,
    // so the two must match; for the memo prompt they must differ.
    EXPECT_EQ(dialog->minimumSize() == dialog->maximumSize(), !design.sizable);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), design.sizable);
    EXPECT_EQ(dialog->font().pixelSize(), 11);
    for (const QString& name : design.controls) {
      SCOPED_TRACE(name.toStdString());
      auto* control = dialog->findChild<QWidget*>(name);
      // A missing control ends the whole test here, as the pointer is used on the next line; the
      // rows after it are then not checked.
      ASSERT_NE(control, nullptr);
      // geometry() is in the parent's coordinates and the parent's rect() starts at 0,0, so the
      // two compare directly, also for controls inside a group box.
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
          << "outside its parent";
      if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << "text cut off";
        // The label's text, widened or not, must not run into its neighbours.
        const QRect text(label->pos(), label->sizeHint());
        // Only direct children of the same parent share the label's coordinates. Child windows are
        // passed over below, since their geometry is in screen coordinates.
        for (QWidget* other :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (other != label && !other->isWindow()) {
            EXPECT_FALSE(text.intersects(other->geometry()))
                << "runs into " << other->objectName().toStdString();
          }
        }
      }
    }
    dialog->hide();
  }
}

// The comparison is exact, so the blank at the end of the second caption is part of what is
// expected.
TEST_F(DialogLayoutTest, GroupBoxCaptions) {
  SearchDialog search(program, [] {});
  SetupDialog setup(program, [] { return std::optional<std::string>(); });
  EXPECT_EQ(search.findChild<QGroupBox*>("search_box")->title(), "");
  EXPECT_EQ(setup.findChild<QGroupBox*>("hotkey_box")->title(), "Single key recording ");
}

}  // namespace
}  // namespace parlotine::testing
