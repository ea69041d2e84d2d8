/*
 * Turns program events into spoken sentences: Happened gets the wording, if the event has one, and
 * Say puts it on the next notice in a ring of four.
 */
#include "ui/Announcer.h"

namespace parlotine {

Announcer::Announcer(Program& program, QWidget* parent)
    : QWidget(parent),
      program_(program),
      sentences_([this](int slot) { return lengths_.Of(program_.state.MemoFileName(slot)); }) {
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 0, 0);
  for (AnnouncerNotice*& notice : notices_) {
    notice = new AnnouncerNotice(this);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
  }
  // Last, so that the notices exist before an event can arrive; the destructor ends the watch
  // before they go.
  program_.events.Watch(*this);
}

Announcer::~Announcer() {
  program_.events.Unwatch(*this);
}

void Announcer::Happened(const ProgramEvent& event) {
  if (const std::optional<std::string> sentence = sentences_.For(program_.state, event))
    Say(QString::fromStdString(*sentence));
}

void Announcer::Say(const QString& text) {
  AnnouncerNotice* notice = notices_[next_];
  next_ = (next_ + 1) % notices_.size();
  // Only the newest is showing: the one a screen reader's user finds in the window.
  for (AnnouncerNotice* other : notices_)
    if (other != notice) other->hide();
  // After a full round this notice may still be showing, and show() on a visible widget does
  // nothing. Hiding it first makes a new showing, and the name is set before that because it is
  // read then.
  notice->hide();
  notice->setAccessibleName(text);
  notice->show();
}

}  // namespace parlotine
