#pragma once
// The memo list ("Parlotine memos"): every memo at a glance, in a plain item view that the
// keyboard and a screen reader drive. Its current row is the slot the main window shows, both
// ways; its keys and menu trigger the main window's own actions, enabled as its buttons are.

#include <QKeyCombination>
#include <QWidget>
#include <optional>

#include "app/Commands.h"
#include "app/ProgramEvents.h"

class QLineEdit;
class QMenu;
class QTimer;
class QTreeView;

namespace parlotine {

class MainWindow;
class MemoListModel;

class MemoListWindow : public QWidget, public ProgramObserver {
  Q_OBJECT

 public:
  // What a key or a context-menu entry of the list does.
  enum class Command {
    kPlay,
    kPlayOrPause,
    kPause,
    kStop,
    kRecord,
    kRename,
    kErase,
    kUndoErase,
    kFind
  };
  struct KeyBinding {
    QKeyCombination key;
    Command command;
  };
  // Every key of the list, in the order they are tried.
  static const std::vector<KeyBinding>& KeyBindings();

  // Made at the first showing; the main window must outlive it.
  explicit MemoListWindow(MainWindow& main);
  ~MemoListWindow() override;

  // Shows the list (restored to where it was last), raised and active, on the shown slot.
  void ShowList();
  // Whether the command can run now: as the main window's button for it is enabled, and for the
  // commands on a row, with a row current.
  bool Allows(Command command) const;
  // Runs the command, when it is allowed.
  void Run(Command command);
  // The context menu, its entries enabled as the commands are.
  QMenu* MakeContextMenu();

  MemoListModel& model() { return *model_; }
  QTreeView& view() { return *view_; }
  QLineEdit& filter() { return *filter_; }

  // ProgramObserver: the current row follows the slot shown.
  void Happened(const ProgramEvent& event) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The view's current row becomes the slot shown; nothing when it is already.
  void FollowShownSlot();
  void RowChosen(const QModelIndex& current);
  void SavePlace();
  void RestorePlace();
  bool IsHotkey(QKeyCombination key) const;
  // The main window's command that a list command is; none for the list's own.
  static std::optional<parlotine::Command> Shared(Command command);

  MainWindow& main_;
  MemoListModel* model_;
  QLineEdit* filter_;
  QTreeView* view_;
  QTimer* recording_tick_;
  bool following_ = false;  // the current row is being set to the slot shown
};

}  // namespace parlotine
