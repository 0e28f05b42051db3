#include "batbuilder/bat_builder_window.h"
#include "batbuilder/view/bat_builder_view.h"
#include "guide/view/guide_view.h"
#include "settings.h"
#include "ui/data_folder.h"
#include "ui/desktop.h"
#include "ui/portuguese.h"

#include <QApplication>

#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString title = QStringLiteral("MRVIII - Criador de arquivos *.bat");
    QApplication::setApplicationName(title);
    const mrv::ui::PortugueseTranslations portuguese;

    mrv::ui::Desktop desktop(title);
    desktop.registerView("mrvbatform", [] { return mrv::ui::makeBatBuilderView(); });
    desktop.registerView(mrv::GuideWindow::kForm, [] { return mrv::ui::makeGuideView(); });
    // The guide opens beside the tool and stays with it.
    desktop.host.setMainWindow("mrvbatform");

    // The folder the game plays in, where an add-on goes and the guide lies: beside the tools as built,
    // the player's own once installed.
    mrv::BatBuilderWindow window(desktop.ports(), std::string("http://") + mrv::settings::kHomePage,
                                 mrv::ui::programDataFolder().path);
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
