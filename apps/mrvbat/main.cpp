#include "batbuilder/bat_builder_window.h"
#include "batbuilder/view/bat_builder_view.h"
#include "settings.h"
#include "ui/desktop.h"
#include "ui/end_requests.h"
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
    // The desktop ending the program ends it at once, with no box left waiting for a player who is not
    // there; asked while a box of the start-up showed, before the loop runs, it ends it as soon as it can.
    bool endAsked = false;
    const mrv::ui::EndRequests ending([&desktop, &endAsked] {
        endAsked = true;
        desktop.boxes.playerAway();
        QApplication::exit(0);
    });
    desktop.dispatcher.run([&window] {
        window.FormCreate();
        window.show();
    });

    const int status = endAsked ? 0 : QApplication::exec();
    desktop.host.releaseViews();
    return status;
}
