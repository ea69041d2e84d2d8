#pragma once
// What a screen reader is told as it happens: "Recording started", "Slot 8, …". Qt has no
// announcement of its own here; Orca speaks a notification that is shown inside a status bar, and
// says only its name. So the announcer is an undrawn status bar whose notices are shown, each
// named with one sentence.

#include <QString>
#include <QWidget>
#include <array>

#include "app/Announcements.h"
#include "app/Program.h"

namespace parlotine {

// One sentence to be spoken: a notification for a screen reader, never drawn.
class AnnouncerNotice : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// Says what the program's events tell, as Announcements words it.
class Announcer : public QWidget, public ProgramObserver {
  Q_OBJECT

 public:
  Announcer(Program& program, QWidget* parent);
  ~Announcer() override;

  // Has a screen reader say the text once.
  void Say(const QString& text);

  // ProgramObserver
  void Happened(const ProgramEvent& event) override;

 private:
  Program& program_;
  MemoLengths lengths_;
  Announcements sentences_;
  // A screen reader reads a notice's name when it comes to the showing, maybe after the next
  // sentence was given: each sentence takes the oldest of a few notices, so that none is renamed
  // before it has been read.
  std::array<AnnouncerNotice*, 4> notices_{};
  std::size_t next_ = 0;
};

}  // namespace parlotine
