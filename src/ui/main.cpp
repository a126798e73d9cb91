#include <QApplication>
#include <QMainWindow>

int main() {
  // Placeholder until the windows exist.
  int argc = 1;
  char name[] = "zorvik";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Зорвик"));
  window.resize(401, 401);
  window.show();
  return app.exec();
}
