#include "apps/tool_program.h"
#include "racemaker/race_workshop_window.h"
#include "racemaker/view/race_workshop_view.h"
#include "ui/data_folder.h"

#include <memory>

int main(int argc, char* argv[]) {
    return mrv::apps::runTool<mrv::RaceWorkshopWindow>(
        argc, argv, QStringLiteral("Oficina de Raças"), mrv::RaceWorkshopWindow::kForm,
        [] { return mrv::ui::makeRaceWorkshopView(); },
        [](mrv::ui::Desktop& desktop) {
            // The folder the game plays in, whose races and pictures the workshop works with: beside the
            // tools as built, the player's own once installed.
            return std::make_unique<mrv::RaceWorkshopWindow>(desktop.ports(),
                                                             mrv::ui::programDataFolder().path);
        });
}
