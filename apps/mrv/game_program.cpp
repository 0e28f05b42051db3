#include "apps/mrv/game_program.h"

#include "game/main/main_window.h"
#include "game/window_registry.h"
#include "game/window_views.h"
#include "settings.h"
#include "ui/probe/first_paint.h"

#include <QApplication>

namespace mrv::app {

GameProgram::GameProgram(std::string programFolder, std::string workingFolder)
    : shell(QApplication::applicationName()),
      rules(shell.ports(), shell.scheduler, shell.dispatcher, std::move(programFolder),
            std::move(workingFolder), {settings::kHomePage, settings::kRealityTune}) {
    for (const WindowEntry& entry : windowRegistry()) {
        if (const auto make = ui::viewMaker(entry.id)) shell.registerView(std::string(entry.form), make);
    }
    shell.host.setMainWindow(rules.main().name());
    // Leaves the event loop at once: quitting would first ask every open window to close, and the game
    // windows answer such a request through their rules, not by closing.
    rules.main().onProgramEnd = [] { QApplication::exit(0); };
}

GameProgram::~GameProgram() {
    shell.host.releaseViews();
}

int GameProgram::run() {
    rules.start();
    if (QWidget* window = shell.host.view(rules.main())) {
        ui::reportFirstPaint(*window);
        // The sound back end's libraries load once the game is on the screen, not before it.
        ui::afterFirstPaint(*window, [this] { shell.media.allowLoading(); });
    } else {
        shell.media.allowLoading();
    }
    const int status = shell.exec();
    // The desktop ending the game (a logout, a shutdown) closes it as "Sair" does.
    if (shell.endAsked()) shell.dispatcher.run([this] { rules.main().close(); });
    return status;
}

}  // namespace mrv::app
