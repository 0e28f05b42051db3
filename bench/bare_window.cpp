// The yardstick for the game's start-up and idle cost: an empty Qt window doing nothing.
#include "ui/probe/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(470, 440);
    mrv::ui::reportFirstPaint(window);
    window.show();
    return QApplication::exec();
}
