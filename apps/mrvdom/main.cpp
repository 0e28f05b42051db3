#include "domeditor/domain_editor_window.h"
#include "domeditor/view/domain_editor_view.h"
#include "guide/view/guide_view.h"
#include "ui/data_folder.h"
#include "ui/desktop.h"
#include "ui/portuguese.h"

#include <QApplication>

#include <random>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Editor de Domínios");
    QApplication::setApplicationName(title);
    const mrv::ui::PortugueseTranslations portuguese;

    mrv::ui::Desktop desktop(title);
    desktop.registerView("eddomform", [] { return mrv::ui::makeDomainEditorView(); });
    desktop.registerView(mrv::GuideWindow::kForm, [] { return mrv::ui::makeGuideView(); });
    // The guide opens beside the tool and stays with it.
    desktop.host.setMainWindow("eddomform");

    std::mt19937 chance{std::random_device{}()};
    mrv::DomainEditorWindow window(
        desktop.ports(), desktop.scheduler, mrv::ui::programDataFolder().path,
        [&chance](int count) { return std::uniform_int_distribution(0, count - 1)(chance); });
    // Leaves the event loop at once: quitting would first ask the window to close, and the window answers
    // such a request through its rules, which are closing it already, so the program would stay on.
    window.onProgramEnd = [] { QApplication::exit(0); };
    desktop.dispatcher.run([&window] { window.show(); });
    desktop.dispatcher.run([&window] { window.FormCreate(); });

    const int status = desktop.exec();
    desktop.host.releaseViews();
    return status;
}
