#include "guide/view/guide_view.h"
#include "racemaker/race_workshop_window.h"
#include "racemaker/view/race_workshop_view.h"
#include "ui/data_folder.h"
#include "ui/desktop.h"
#include "ui/portuguese.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Oficina de Raças");
    QApplication::setApplicationName(title);
    const mrv::ui::PortugueseTranslations portuguese;

    mrv::ui::Desktop desktop(title);
    desktop.registerView(mrv::RaceWorkshopWindow::kForm, [] { return mrv::ui::makeRaceWorkshopView(); });
    desktop.registerView(mrv::GuideWindow::kForm, [] { return mrv::ui::makeGuideView(); });
    // The guide opens beside the tool and stays with it.
    desktop.host.setMainWindow(mrv::RaceWorkshopWindow::kForm);

    // The folder the game plays in, whose races and pictures the workshop works with: beside the tools as
    // built, the player's own once installed.
    mrv::RaceWorkshopWindow window(desktop.ports(), mrv::ui::programDataFolder().path);
    // Leaves the event loop at once: quitting would first ask the window to close, and the window answers
    // such a request through its rules, which are closing it already, so the program would stay on.
    window.onProgramEnd = [] { QApplication::exit(0); };
    desktop.dispatcher.run([&window] {
        window.FormCreate();
        window.show();
    });

    const int status = desktop.exec();
    desktop.host.releaseViews();
    return status;
}
