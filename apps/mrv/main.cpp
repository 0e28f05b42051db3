#include "kit/dispatcher.h"
#include "kit/window.h"
#include "ui/binder.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_scheduler.h"
#include "ui/qt_window_host.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <memory>

namespace {

const char* const kTitle = "Morvelo III";

// Greets the player until the game's main window takes its place; closing it ends the program.
class Welcome : public mrv::Window {
  public:
    explicit Welcome(mrv::WindowHost& host) : Window("Welcome", kTitle, host) {
        adopt(fundo);
        adopt(sair);
        fundo.setCaption("Bem vindo ao Morvelo III");
        fundo.setColor({0, 0, 0});
        fundo.setFontColor({255, 255, 255});
        sair.onClick = [this] { close(); };
    }

    mrv::Panel fundo{"fundo"};
    mrv::MenuItem sair{"sair", "Sai&r", "Esc"};
};

std::unique_ptr<QWidget> welcomeView(mrv::Window& window, mrv::Dispatcher& dispatcher) {
    auto view = std::make_unique<QMainWindow>();
    view->resize(640, 480);
    QMenu* game = view->menuBar()->addMenu(QStringLiteral("&Jogo"));
    game->addAction(QString())->setObjectName(QStringLiteral("sair"));
    auto* fundo = new QLabel(view.get());
    fundo->setObjectName(QStringLiteral("fundo"));
    fundo->setAlignment(Qt::AlignCenter);
    QFont font = fundo->font();
    font.setPointSize(24);
    fundo->setFont(font);
    view->setCentralWidget(fundo);
    for (const auto& name : mrv::ui::bindByName(view.get(), window, dispatcher)) {
        qWarning("view of %s has no widget for %s", window.name().c_str(), name.c_str());
    }
    return view;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitle);

    mrv::ui::QtScheduler scheduler;
    mrv::ui::QtDialogs dialogs(kTitle);
    mrv::Dispatcher dispatcher(dialogs, scheduler);
    mrv::ui::QtWindowHost host(dispatcher);
    host.registerView("Welcome",
                      [&dispatcher](mrv::Window& window) { return welcomeView(window, dispatcher); });

    Welcome welcome(host);
    welcome.onClose = [] { QApplication::quit(); };
    dispatcher.run([&welcome] { welcome.show(); });

    const int status = QApplication::exec();
    host.releaseViews();
    return status;
}
