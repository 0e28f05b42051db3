#include "apps/mrv/game_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt's other media back end crashes on MP3 files without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvelo III"));
    // The main window's closing ends the game, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);

    mrv::app::GameProgram program(QApplication::applicationDirPath().toStdString() + "/", "");
    return program.run();
}
