#include "apps/tool_program.h"
#include "batbuilder/bat_builder_window.h"
#include "batbuilder/view/bat_builder_view.h"
#include "settings.h"
#include "ui/data_folder.h"

#include <memory>
#include <string>

int main(int argc, char* argv[]) {
    return mrv::apps::runTool<mrv::BatBuilderWindow>(
        argc, argv, QStringLiteral("MRVIII - Criador de arquivos *.bat"), "mrvbatform",
        [] { return mrv::ui::makeBatBuilderView(); },
        [](mrv::ui::Desktop& desktop) {
            // The folder the game plays in, where an add-on goes and the guide lies: beside the tools as
            // built, the player's own once installed.
            return std::make_unique<mrv::BatBuilderWindow>(desktop.ports(),
                                                           std::string("http://") + mrv::settings::kHomePage,
                                                           mrv::ui::programDataFolder().path);
        });
}
