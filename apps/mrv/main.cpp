#include "game/activities/view/school_view.h"
#include "game/game.h"
#include "game/life/view/creation_view.h"
#include "game/life/view/opening_view.h"
#include "game/life/view/sheet_view.h"
#include "game/main/main_window.h"
#include "game/main/view/main_window_view.h"
#include "game/world/view/event_log_view.h"
#include "game/world/view/music_view.h"
#include "game/world/view/world_window_view.h"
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
    desktop.registerView("MainForm", [] { return mrv::ui::makeMainWindowView(); });
    desktop.registerView("NovoForm", [] { return mrv::ui::makeCreationView(); });
    desktop.registerView("OpenForm", [] { return mrv::ui::makeOpeningView(); });
    desktop.registerView("FichaForm", [] { return mrv::ui::makeSheetView(); });
    desktop.registerView("MundoForm", [] { return mrv::ui::makeWorldWindowView(); });
    desktop.registerView("regform", [] { return mrv::ui::makeEventLogView(); });
    desktop.registerView("EscForm", [] { return mrv::ui::makeSchoolView(); });
    desktop.registerView("MusiForm", [] { return mrv::ui::makeMusicView(); });

    mrv::Game game(desktop.ports(), desktop.scheduler, desktop.dispatcher,
                   QApplication::applicationDirPath().toStdString() + "/",
                   {mrv::settings::kHomePage, mrv::settings::kRealityTune});
    // Leaves the event loop at once: quitting would first ask every open window to close, and the game
    // windows answer such a request through their rules, not by closing.
    game.main().onProgramEnd = [] { QApplication::exit(0); };
    game.start();

    const int status = QApplication::exec();
    desktop.host.releaseViews();
    return status;
}
