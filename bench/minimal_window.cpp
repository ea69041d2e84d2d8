// The peer of the start-up, memory and idle benchmarks: a Qt Widgets program that only shows a
// window, of the main window's size and place.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("minimal window"));
  window.setFixedSize(469, 94);
  window.move(211, 144);
  window.show();
  return QApplication::exec();
}
