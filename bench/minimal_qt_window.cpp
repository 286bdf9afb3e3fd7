// The floor of start-up on this machine: the least a Qt Widgets program does to show one window
// of the main window's size with one button in it. scripts/bench starts it beside tarnwick,
// under the same display and the same first-paint probe.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  auto* button = new QPushButton(QStringLiteral("OK"), &window);
  button->move(20, 20);
  window.resize(560, 480);
  window.show();
  return app.exec();
}
