#include "game/game.h"
#include "game/main/main_window.h"
#include "game/window_registry.h"
#include "game/window_views.h"
#include "settings.h"
#include "ui/desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt's other media back end crashes on MP3 files without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Morvelo III");
    QApplication::setApplicationName(title);
    // The main window's closing ends the game, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);

    mrv::ui::Desktop desktop(title);
    for (const mrv::WindowEntry& entry : mrv::windowRegistry()) {
        if (const auto make = mrv::ui::viewMaker(entry.id)) desktop.registerView(std::string(entry.form), make);
    }

    mrv::Game game(desktop.ports(), desktop.scheduler, desktop.dispatcher,
                   QApplication::applicationDirPath().toStdString() + "/", "",
                   {mrv::settings::kHomePage, mrv::settings::kRealityTune});
    // Leaves the event loop at once: quitting would first ask every open window to close, and the game
    // windows answer such a request through their rules, not by closing.
    game.main().onProgramEnd = [] { QApplication::exit(0); };
    game.start();

    const int status = QApplication::exec();
    desktop.host.releaseViews();
    return status;
}
