/*
 * Gives Qt's accessibility layer interfaces of its own for a few widget classes. Once
 * InstallAccessibleRoles has registered RoleFor, Qt calls it with a class name and an object when
 * it needs an interface for that object, and a null answer leaves the choice to Qt's other
 * factories. Windows and the announcer's widgets need just a role on a plain QAccessibleWidget. A
 * line edit gets an adapter that keeps no copy of the text: it goes to the QLineEdit at each call,
 * and text, character count and rectangles all come from Shown, so they agree for a masked field
 * too.
 */
#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

namespace parlotine {

namespace {

// A line edit to a screen reader: Qt's own, except that the attributes of the text come as one
// run over the whole of it.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleLineEdit(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the exact base matters: with several bases each has its own address inside the
    // object, and Qt turns the void pointer straight back into the interface type it asked for.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Asked afresh at each call, as a field can become read-only later. The editing methods below
    // make no such check themselves.
    if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(what);
  }
  void setText(QAccessible::Text what, const QString& text) override {
    if (what != QAccessible::Value) {
      QAccessibleWidget::setText(what, text);
      return;
    }
    if (!Edit()->isReadOnly()) Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    // The same test as in Shown: whatever echo mode hides the typed text also marks the field as a
    // password.
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return state;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = Edit()->selectionEnd();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    const QString shown = Shown();
    // An end past the text is allowed, since mid stops at the last character: of "hello", 1 to 3
    // gives "el" and 3 to 9 gives "lo".
    if (start < 0 || end < start || start > shown.size()) return {};
    return shown.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    // Near enough for a screen magnifier: the text starts at the contents' left edge.
    const QFontMetrics metrics = Edit()->fontMetrics();
    const QRect contents = Edit()->contentsRect();
    const int x = contents.x() + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(x, contents.y(), metrics.horizontalAdvance(shown.at(offset)),
                      contents.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int /*start*/, int end) override { Edit()->setCursorPosition(end); }
  QString attributes(int offset, int* start, int* end) const override {
    // No attributes, over the whole text: a run that ends where the text ends.
    const int count = characterCount();
    *start = 0;
    *end = count;
    // An offset equal to the count is valid, being the cursor's place after the last character:
    // with five characters, offset 5 still gives 0 to 5, but 6 gives -1 and -1.
    if (offset < 0 || offset > count) *start = *end = -1;
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override {
    // Placing the cursor drops the selection; insert would otherwise replace the selected text.
    Edit()->setCursorPosition(offset);
    Edit()->insert(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    // insert puts its text in place of the selection, so selecting the range first makes this a
    // replacement: 2 to 4 of "abcdef" with "X" gives "abXef". An empty text just deletes, which is
    // how deleteText works.
    Edit()->setSelection(start, end - start);
    Edit()->insert(text);
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  // What a screen reader may read: a password's text is not.
  QString Shown() const {
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
  }
};

QAccessibleInterface* RoleFor(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  // The keys are class names as Qt's metaobjects spell them, namespace included. A class renamed
  // without its string here quietly falls back to Qt's default role.
  if (key == QLatin1String("parlotine::Announcer"))
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  if (key == QLatin1String("parlotine::AnnouncerNotice"))
    return new QAccessibleWidget(widget, QAccessible::Notification);
  // A plain widget as a window is a "filler" to a screen reader, which then says its title only.
  if (key == QLatin1String("parlotine::MainWindow") ||
      key == QLatin1String("parlotine::MemoListWindow"))
    return new QAccessibleWidget(widget, QAccessible::Window);
  // Qt also tries the names of an object's base classes, so this key may come with a subclass of
  // QLineEdit; the static_cast holds for that as well.
  if (key == QLatin1String("QLineEdit"))
    return new AccessibleLineEdit(static_cast<QLineEdit*>(widget));
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&RoleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace parlotine
