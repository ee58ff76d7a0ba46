// The yardstick for start-up time: a bare Qt Widgets program that shows one button
// (so it, too, starts the fonts) and ends as soon as it is idle.
#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPushButton w("Bare");
    w.setWindowTitle("Bare");
    w.adjustSize();  // sized to its caption, as every real window is
    w.show();
    QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return QApplication::exec();
}
