#include "platform/QtFolderOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace parlotine {

namespace {

// Long enough for xdg-open to go once killed.
constexpr int kEndWaitMs = 1000;

}  // namespace

QtFolderOpener::~QtFolderOpener() {
  // An xdg-open still waiting on the file manager it started goes; the file manager stays.
  for (QProcess* process : processes_.findChildren<QProcess*>()) {
    process->disconnect(&processes_);
    process->kill();
    process->waitForFinished(kEndWaitMs);
  }
}

bool QtFolderOpener::Open(const std::string& folder) {
  // File names are bytes: the local 8-bit decoding keeps every name as the file system has it.
  const QString path = QString::fromLocal8Bit(folder);
  const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // QDesktopServices answers true as soon as xdg-open has started, even when it then finds no
  // program for folders: xdg-open itself is run, and its answer heard.
  if (xdg_open.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  auto* process = new QProcess(&processes_);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  // A file manager that stays in the foreground keeps xdg-open waiting: that is no failure, and
  // nothing waits for it.
  QObject::connect(process, &QProcess::finished, &processes_,
                   [this, process, folder](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     // 3: no program for folders; 4: the one found failed.
                     if (status != QProcess::NormalExit || code != 0) LateFailure(folder);
                   });
  // Queued: a start that fails may say so inside start().
  QObject::connect(
      process, &QProcess::errorOccurred, &processes_,
      [this, process, folder](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        process->deleteLater();
        LateFailure(folder);
      },
      Qt::QueuedConnection);
  process->start(xdg_open, {path});
  return true;
}

}  // namespace parlotine
