#include "apps/mrv/game_program.h"

#include "game/main/main_window.h"
#include "game/window_registry.h"
#include "game/window_views.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

// The data folders the build lays beside the programs.
constexpr const char* kDataFolders[] = {"texto", "img1",   "img2",  "img3",
                                        "taro",  "musica", "racas", "dominios"};

void copyShippedData(const testing::TempFolder& folder) {
    for (const char* data : kDataFolders) {
        std::filesystem::copy(std::string(MRV_PROGRAM_FOLDER) + data, folder.path(data),
                              std::filesystem::copy_options::recursive);
    }
}

// The whole program over a copy of the shipped data: every registered view opens and closes, and the
// player's "Sair" ends the run cleanly, with no message box on the way.
TEST(GameProgram, StartsOpensEveryViewAndQuitsCleanly) {
    testing::TempFolder folder;
    copyShippedData(folder);
    QApplication::setQuitOnLastWindowClosed(false);
    app::GameProgram program(folder.path(""), folder.path(""));
    Game& game = program.game();

    std::vector<std::string> boxes;
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&boxes] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            boxes.push_back(box->text().toStdString());
            box->reject();
        }
    });
    boxWatch.start(50);

    std::vector<std::string> opened;
    QTimer::singleShot(0, [&] {
        for (const WindowEntry& entry : windowRegistry()) {
            if (entry.id == WindowId::Main || !ui::viewMaker(entry.id)) continue;
            GameWindow& window = game.window(entry.id);
            program.desktop().dispatcher.run([&window] { window.show(); });
            QApplication::processEvents();
            QWidget* view = program.desktop().host.view(window);
            if (view && view->isVisible()) opened.push_back(window.name());
            program.desktop().dispatcher.run([&window] { window.close(); });
        }
        program.desktop().dispatcher.run([&game] { game.main().Sair1.click(); });
    });

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "MundoForm", "NovoForm",  "OpenForm",  "FichaForm", "ElemForm", "EscForm",
                          "GlifoForm", "LDSForm",   "FamForm",   "TaroForm",  "circform", "ReproForm",
                          "Encform",   "LutaForm",  "DomoForm",  "AscForm",   "MusiForm", "MagiForm",
                          "regform",   "SobreForm", "AjudaForm", "HistForm"}));
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(folder.path("erro.mrv")));
}

// The desktop ending the game (a logout, a shutdown, Ctrl+C) closes it as "Sair" does and ends it with
// status 0, even with a box open that nobody is there to answer.
TEST(GameProgram, TheDesktopEndingTheGameClosesItAsSairDoes) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        testing::TempFolder folder;
        copyShippedData(folder);
        QApplication::setQuitOnLastWindowClosed(false);
        app::GameProgram program(folder.path(""), folder.path(""));
        QTimer::singleShot(0, [&program, signal] {
            QTimer::singleShot(100, [signal] { std::raise(signal); });
            program.desktop().dispatcher.run([&program] { program.desktop().boxes.information("Olá"); });
        });
        EXPECT_EQ(program.run(), 0);
        // The close wrote what a close writes.
        EXPECT_TRUE(std::filesystem::exists(folder.path("erro.mrv")));
        EXPECT_FALSE(program.desktop().host.view(program.game().main())->isVisible());
    }
}

// A world file that cannot be read stops the start-up on a box; the desktop ending the game then still
// ends it, once the start-up is over, instead of leaving it running with nobody there.
TEST(GameProgram, AnEndAskedWhileTheStartUpWaitsOnABoxEndsTheGame) {
    testing::TempFolder folder;
    copyShippedData(folder);
    std::filesystem::remove(folder.path("texto/info.dat"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::GameProgram program(folder.path(""), folder.path(""));
    QTimer::singleShot(100, [] { std::raise(SIGTERM); });
    EXPECT_EQ(program.run(), 0);
    EXPECT_FALSE(program.desktop().host.view(program.game().main())->isVisible());
}

}  // namespace
}  // namespace mrv
