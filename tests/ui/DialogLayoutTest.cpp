// The dialogs as designed: caption, place, size, the controls by their designer names, nothing cut
// off or outside its parent whatever font stands in for the designed one.

#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "DialogTesting.h"
#include "ui/TForm2.h"
#include "ui/TForm4.h"
#include "ui/TForm5.h"
#include "ui/TForm6.h"

namespace parlotine::testing {
namespace {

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
      {"TForm2",
       [](Program&) { return std::make_unique<TForm2>(); },
       "Memo",
       {279, 174},
       {328, 111},
       true,
       {"Label1", "Image1", "Edit1", "BitBtn1", "BitBtn2"}},
      {"TForm4",
       [](Program& p) { return std::make_unique<TForm4>(p); },
       "edit description",
       {200, 108},
       {276, 107},
       false,
       {"Label1", "Label2", "Label3", "Button1", "Button2", "Edit1", "Edit2"}},
      {"TForm5",
       [](Program& p) { return std::make_unique<TForm5>(p, [] {}); },
       "search",
       {198, 137},
       {316, 270},
       false,
       {"Label2", "GroupBox1", "Label1", "Edit1", "Button1", "ListBox1", "Button2"}},
      {"TForm6",
       [](Program& p) { return std::make_unique<TForm6>(p, [] { return ""; }); },
       "Parlotine setup",
       {260, 284},
       {328, 160},
       false,
       {"Label1", "GroupBox1", "Label2", "Label3", "ComboBox1", "BitBtn1", "BitBtn2"}},
  };
  for (const Design& design : designs) {
    SCOPED_TRACE(design.name);
    std::unique_ptr<QDialog> dialog = design.make(program);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), design.caption);
    EXPECT_EQ(dialog->pos(), design.place);
    EXPECT_EQ(dialog->size(), design.client);
    EXPECT_EQ(dialog->minimumSize() == dialog->maximumSize(), !design.sizable);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), design.sizable);
    EXPECT_EQ(dialog->font().pixelSize(), 11);
    for (const QString& name : design.controls) {
      SCOPED_TRACE(name.toStdString());
      auto* control = dialog->findChild<QWidget*>(name);
      ASSERT_NE(control, nullptr);
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
          << "outside its parent";
      if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << "text cut off";
        // The label's text, widened or not, must not run into its neighbours.
        const QRect text(label->pos(), label->sizeHint());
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

TEST_F(DialogLayoutTest, GroupBoxCaptions) {
  TForm5 search(program, [] {});
  TForm6 setup(program, [] { return ""; });
  EXPECT_EQ(search.findChild<QGroupBox*>("GroupBox1")->title(), "");
  EXPECT_EQ(setup.findChild<QGroupBox*>("GroupBox1")->title(), "Single key recording ");
}

}  // namespace
}  // namespace parlotine::testing
