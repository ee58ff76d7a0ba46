// The yardstick for start-up time: a bare Qt Widgets program that shows one window
// and ends as soon as it is idle.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("Bare");
    w.resize(200, 100);
    w.show();
    QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return QApplication::exec();
}
