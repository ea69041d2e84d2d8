// A window that takes drops, as a file manager or a mail window would: it prints the formats a
// drop offers and the files it names, one line each, and ends.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DropTarget : public QWidget {
 public:
  DropTarget() {
    setWindowTitle(QStringLiteral("drop target"));
    setAcceptDrops(true);
    setFixedSize(200, 150);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    const QMimeData* data = event->mimeData();
    for (const QString& format : data->formats())
      std::printf("format %s\n", format.toUtf8().constData());
    for (const QUrl& url : data->urls())
      std::printf("file %s\n", url.toLocalFile().toUtf8().constData());
    std::fflush(stdout);
    event->acceptProposedAction();
    // Not from inside the handler: the drop's protocol still has to answer the source, and an
    // event loop ended under it leaves the X connection's drag state to a destroyed window.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DropTarget target;
  target.move(600, 400);
  target.show();
  return QApplication::exec();
}
