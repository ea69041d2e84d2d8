/*
 * Keeps one QAction per command and one list of key bindings, and answers questions about both.
 * SetHotkey rebuilds the list, from which the shortcuts in menus, the key names in tooltips and
 * the lookup in ForKey are all taken. SetFacts switches the actions on and off, and ForKey reads
 * that state back from them, so a key and its menu entry agree on what can run. Labels are
 * translated once, when the actions are made, while tooltips are put together at each request.
 */
#include "ui/Actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace parlotine {

namespace {

// The texts translate under the main window's name, where its buttons' words already are.
constexpr const char* kContext = "parlotine::MainWindow";

// QT_TRANSLATE_NOOP below only marks a literal for translation; the lookup happens here, at run
// time, in the language installed at that moment.
QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

struct Texts {
  const char* text;  // in menus
  const char* tip;   // what it does, before its keys; none: the text
};

// The context is written out in each macro because lupdate collects the texts from the source and
// needs a literal there; it must stay equal to kContext, or the lookup finds no translation. As
// the switch has no default, a compiler that warns about unhandled enumerators points at a command
// added without texts.
Texts TextsOf(Command command) {
  switch (command) {
    case Command::kPlay:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Play"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Play the memo shown")};
    case Command::kPause:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Pause"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Pause the playback, or go on with it")};
    case Command::kStop:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Stop"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow",
                                "Stop recording or playing; a recording becomes a new memo")};
    case Command::kRecord:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Record"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Record a new memo")};
    case Command::kQuit:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Exit"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Leave Parlotine")};
    case Command::kErase:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Erase"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow",
                                "Erase the memo shown; later memos move down one slot")};
    case Command::kUndoErase:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Undo erase"), nullptr};
    case Command::kNextSlot:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Next slot"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Step to the next slot")};
    case Command::kPreviousSlot:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Previous slot"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow", "Step to the previous slot")};
    case Command::kFirstSlot:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "First slot"), nullptr};
    case Command::kLastSlot:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Last slot"), nullptr};
    case Command::kEditDescription:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Edit description"), nullptr};
    case Command::kSearch:
      return {
          QT_TRANSLATE_NOOP("parlotine::MainWindow", "Find"),
          QT_TRANSLATE_NOOP("parlotine::MainWindow", "Find memos by a word in their descriptions")};
    case Command::kAllMemos:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "All memos"), nullptr};
    case Command::kSetup:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Setup"),
              QT_TRANSLATE_NOOP("parlotine::MainWindow",
                                "Choose the hotkey that records from anywhere")};
    case Command::kOpenFolder:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Open memo folder"), nullptr};
    case Command::kCopyMemo:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Copy memo"), nullptr};
    case Command::kShow:
      return {QT_TRANSLATE_NOOP("parlotine::MainWindow", "Show Parlotine"), nullptr};
  }
  // Reached only with a value that matches no case; the empty text keeps callers from getting a
  // null one.
  return {"", nullptr};
}

// Counts on the commands being numbered from 0 without gaps, up to the size of kAllCommands less
// one. A larger value makes at() throw.
std::size_t IndexOf(Command command) {
  return static_cast<std::size_t>(command);
}

}  // namespace

Actions::Actions(QObject* parent) : QObject(parent) {
  for (Command command : kAllCommands) {
    auto* action = new QAction(Translated(TextsOf(command).text), this);
    // The window's own table of keys runs them (with the hotkey's key left out, and a held key
    // repeating only where it steps); the shortcut on the action is only shown in menus.
    action->setShortcutContext(Qt::WidgetShortcut);
    actions_.at(IndexOf(command)) = action;
  }
  // Must follow the loop, since it sets shortcuts on every action through Of, and those pointers
  // are null until the loop has filled them.
  SetHotkey(FunctionKey::kNone);
}

QAction* Actions::Of(Command command) const {
  return actions_.at(IndexOf(command));
}

// To be called whenever the facts change, as ForKey relies on the result. Before the first call
// every action is enabled, which is how Qt creates them.
void Actions::SetFacts(const CommandFacts& facts) {
  for (Command command : kAllCommands)
    Of(command)->setEnabled(Enabled(command, facts));
}

void Actions::SetHotkey(FunctionKey hotkey) {
  // Starting from an empty list lets this be called again for each new hotkey. The rows keep the
  // order of WindowKeys, which decides in ForKey which command is tried first.
  keys_.clear();
  for (const CommandKey& key : WindowKeys(hotkey)) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(key.key), QKeySequence::PortableText);
    // Only the first key combination of a sequence is kept, so a binding is one key with its
    // modifiers, never a series of keys.
    keys_.emplace_back(sequence[0], key.command);
  }
  for (Command command : kAllCommands) {
    QList<QKeySequence> shortcuts;
    for (const auto& [key, which] : keys_) {
      if (which == command) shortcuts << QKeySequence(key);
    }
    QAction* action = Of(command);
    // Set even when the list is empty: that takes away a shortcut the command had under the
    // previous hotkey.
    action->setShortcuts(shortcuts);
  }
}

QString Actions::Tip(Command command) const {
  const Texts texts = TextsOf(command);
  QString tip = Translated(texts.tip ? texts.tip : texts.text);
  // With the keys text "A or B", "Record a new memo" becomes "Record a new memo (A or B)". Both
  // values go into one arg call, so a percent sign in the first is not taken for a placeholder.
  if (const QString keys = KeysText(command); !keys.isEmpty()) {
    //: a button's tooltip, then the keys that do the same in brackets
    tip = QCoreApplication::translate("parlotine::MainWindow", "%1 (%2)").arg(tip, keys);
  }
  return tip;
}

// Several commands may share a key. If its first row is Stop, disabled, and its second Record,
// enabled, the loop notes Stop, goes on, and ends with Record. If all are disabled, command is the
// last row's and enabled stays false; for an unknown key it is just the default. Callers must
// therefore check enabled before they run command.
Actions::Match Actions::ForKey(QKeyCombination key) const {
  Match match;
  for (const auto& [bound, command] : keys_) {
    if (bound != key) continue;
    match.known = true;
    match.command = command;
    match.enabled = Of(command)->isEnabled();
    if (match.enabled) break;
  }
  return match;
}

QStringList Actions::KeyNames(Command command) const {
  QStringList names;
  for (const auto& [key, which] : keys_) {
    if (which == command) names << QKeySequence(key).toString(QKeySequence::NativeText);
  }
  return names;
}

// Folds the names from left to right: A, B and C give "A", then "A or B", then "A or B or C". The
// last argument of translate tells translators the meaning and is part of the lookup, so changing
// it loses existing translations.
QString Actions::KeysText(Command command) const {
  QString named;
  for (const QString& name : KeyNames(command)) {
    // The keys join as "A or B": each language puts its own words around.
    named = named.isEmpty() ? name
                            : QCoreApplication::translate("parlotine::MainWindow", "%1 or %2",
                                                          "two keys that do the same")
                                  .arg(named, name);
  }
  return named;
}

}  // namespace parlotine
