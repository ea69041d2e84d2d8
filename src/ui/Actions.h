#pragma once
// One QAction per command: its text, its keys and its enabled state, which comes from the
// commands' table; and the tooltip of the command's button. The main window's buttons, keys and
// context menu and the memo list all go through these, so they never disagree.

#include <QKeyCombination>
#include <QObject>
#include <QStringList>
#include <array>
#include <vector>

#include "app/Commands.h"

class QAction;
class QWidget;

namespace parlotine {

class Actions : public QObject {
  Q_OBJECT

 public:
  explicit Actions(QObject* parent);

  QAction* Of(Command command) const;
  // Each action enabled as the table says for these facts.
  void SetFacts(const CommandFacts& facts);
  // The keys as the table has them with this hotkey (whose key is no window key), on the actions
  // and in the tips.
  void SetHotkey(FunctionKey hotkey);
  // What the command does, with its keys: made when asked for, as most tips never are.
  QString Tip(Command command) const;

  // The command a key runs now: the first of the key's rows whose action is enabled. known is
  // whether the key is in the table at all (its commands may all be off).
  struct Match {
    bool known = false;
    Command command = Command::kPlay;
    bool enabled = false;
  };
  Match ForKey(QKeyCombination key) const;
  // Names the keys, joined as "A or B"; empty for a command without a key.
  QString KeysText(Command command) const;
  // The keys' names, one by one.
  QStringList KeyNames(Command command) const;

 private:
  std::array<QAction*, kAllCommands.size()> actions_{};
  std::vector<std::pair<QKeyCombination, Command>> keys_;
};

}  // namespace parlotine
