#include "apps/mrv/game_program.h"
#include "ui/data_folder.h"
#include "ui/desktop.h"
#include "ui/desktop_warm_up.h"
#include "ui/portuguese.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    mrv::ui::chooseGameBackEnds();
    const mrv::ui::FontConfigurationLoad fonts;
    QApplication app(argc, argv);
    const mrv::ui::DesktopWarmUp desktop(fonts);
    QApplication::setApplicationName(QStringLiteral("Morvelo III"));
    // The main window's closing ends the game, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    const mrv::ui::PortugueseTranslations portuguese;

    // Installed, a creature closed without a file of its own goes into the player's folder too, not into
    // whatever folder the desktop started the game in.
    const mrv::ui::DataFolder data = mrv::ui::programDataFolder();
    mrv::app::GameProgram program(data.path, data.installed ? data.path : "");
    return program.run();
}
