// The floor of the benchmarks: an empty Qt window of the room's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(301, 250);
    window.show();
    return app.exec();
}
