// What a whole colosseum fight costs at its fastest speed (25 ms steps): the program's own scheduler,
// pictures and views over a copy of the shipped data, the arena drawn at every step, and the player
// attacking as soon as each turn comes back. Reports the share of one core the fight takes over its wall
// time. Run it where there is a display (bench/idle.sh shows how: xvfb-run).
//   fight_bench [data folder]
#include "bench/grown_lupine.h"
#include "game/activities/colosseum_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/window_registry.h"
#include "game/window_views.h"
#include "records/markers.h"
#include "ui/desktop.h"

#include <QApplication>
#include <QTimer>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mrv;
using bench::grownLupine;

constexpr const char* kDataFolders[] = {"texto", "img1",   "img2",  "img3",
                                        "taro",  "musica", "racas", "dominios"};
constexpr const char* kPassword = "arena";

// The player's part is scripted: every box is read at once, and the file dialog picks the opponent.
class Answers : public Dialogs, public FileDialogs {
  public:
    explicit Answers(std::string opponent) : opponent(std::move(opponent)) {}
    void information(const std::string& text) override { shown.push_back(text); }
    void warning(const std::string& text) override { shown.push_back(text); }
    void error(const std::string& text) override { shown.push_back(text); }
    bool confirm(const std::string&) override { return false; }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return opponent; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> openPicture(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> openFolder(const FileDialogRequest&) override { return std::nullopt; }

    std::string opponent;
    std::vector<std::string> shown;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    mrv::ui::chooseGameBackEnds();
    QApplication application(argc, argv);
    const std::string data = argc > 1 ? argv[1] : MRV_DATA_FOLDER;
    std::string pattern = (std::filesystem::temp_directory_path() / "mrv-fight-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::string folder = pattern + "/";
    for (const char* name : kDataFolders)
        std::filesystem::copy(data + "/" + name, folder + name, std::filesystem::copy_options::recursive);

    const std::string playerFile = folder + "heroi.mrv";
    const std::string opponentFile = folder + "rival.mrv";
    grownLupine("Rival", "#BENLUPINO2", "lp20.bmp", marker::kFemale, kPassword).save(opponentFile);

    ui::Desktop shell(QStringLiteral("Morvelo III"));
    Answers answers(opponentFile);
    const Ports ports{answers, answers, shell.pictures, shell.media, shell.shell, shell.host, shell.fonts};
    std::optional<Game> game;
    game.emplace(ports, shell.scheduler, shell.dispatcher, folder, folder, GameSettings{});
    for (const WindowEntry& entry : windowRegistry()) {
        if (const auto make = ui::viewMaker(entry.id)) shell.registerView(std::string(entry.form), make);
    }
    ColosseumWindow& luta = game->luta();

    int steps = 0;
    int turns = 0;
    double cpuAtStart = 0;
    std::chrono::steady_clock::time_point wallAtStart;
    Subscription stepCount = luta.move.changed().connect([&steps] { ++steps; });
    // The player attacks as soon as its turn comes, physically and psychically by turns.
    Subscription attacks = luta.af1.changed().connect([&] {
        if (!luta.af1.enabled() || !luta.fighting()) return;
        ++turns;
        Button& attack = turns % 2 == 0 ? luta.af1 : luta.ap1;
        QTimer::singleShot(0, [&shell, &attack] { shell.dispatcher.run([&attack] { attack.click(); }); });
    });
    Subscription end = luta.ativo.changed().connect([&] {
        if (luta.fighting()) return;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
        const double cpu = cpuSeconds() - cpuAtStart;
        std::printf("fight of %d steps in %d player turns at 25 ms a step: %.2f s, %.3f s of CPU\n", steps,
                    turns, wall, cpu);
        std::printf("CPU share of one core during the fight: %.2f %%  (%.0f us a step)\n", 100 * cpu / wall,
                    1e6 * cpu / steps);
        QTimer::singleShot(0, [] { QApplication::exit(0); });
    });

    QTimer::singleShot(0, [&] {
        shell.dispatcher.run([&] {
            MainWindow& main = game->main();
            main.ativo.store(marker::kYes);
            game->creature().open(grownLupine("Heroi", "#BENLUPINO1", "lp19.bmp", marker::kMale, kPassword),
                                  playerFile);
            main.EnableActivityButtons();
            main.but(8).click();
            luta.rb3.click();
            luta.Button5.click();
            luta.senha.type(kPassword);
        });
        // Let the arena show before the clock starts.
        QTimer::singleShot(500, [&] {
            wallAtStart = std::chrono::steady_clock::now();
            cpuAtStart = cpuSeconds();
            shell.dispatcher.run([&] { luta.ok.click(); });
        });
    });
    // A fight that has not ended in two minutes tells what the game said instead.
    QTimer::singleShot(120'000, [&] {
        std::printf("no end of the fight after %d steps; the game said:\n", steps);
        for (const std::string& text : answers.shown) std::printf("  %s\n", text.c_str());
        QApplication::exit(1);
    });
    game->start();
    const int status = QApplication::exec();
    stepCount.disconnect();
    attacks.disconnect();
    end.disconnect();
    shell.host.releaseViews();
    game.reset();
    std::filesystem::remove_all(pattern);
    return status;
}
