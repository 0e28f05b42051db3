/*
 * Runs the domain editor as a program, giving it the data folder and a source of random numbers.
 */
#include "apps/tool_program.h"
#include "domeditor/domain_editor_window.h"
#include "domeditor/view/domain_editor_view.h"
#include "ui/data_folder.h"

#include <memory>
#include <random>

int main(int argc, char* argv[]) {
    std::mt19937 chance{std::random_device{}()};
    return mrv::apps::runTool<mrv::DomainEditorWindow>(
        argc, argv, QStringLiteral("Editor de Domínios"), "eddomform",
        [] { return mrv::ui::makeDomainEditorView(); },
        [&chance](mrv::ui::Desktop& desktop) {
            // A count of 6 draws 0 to 5, so count must be at least 1.
            return std::make_unique<mrv::DomainEditorWindow>(
                desktop.ports(), desktop.scheduler, mrv::ui::programDataFolder().path,
                [&chance](int count) { return std::uniform_int_distribution(0, count - 1)(chance); });
        });
}
