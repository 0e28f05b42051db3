// The yardstick for the game's idle cost: an empty Qt window doing nothing.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(470, 440);
    window.show();
    return QApplication::exec();
}
