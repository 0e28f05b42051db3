#include "batbuilder/bat_builder_window.h"
#include "batbuilder/view/bat_builder_view.h"
#include "settings.h"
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

    // The build lays the game's data folders beside the tools, so that is where an add-on most likely goes.
    mrv::BatBuilderWindow window(desktop.ports(), std::string("http://") + mrv::settings::kHomePage,
                                 QApplication::applicationDirPath().toStdString());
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
