/*
 * Opens a saved creature in two steps. Button1Click loads the chosen file into openmemo and fills
 * the preview; Button2Click checks the password against that same record, then hands it with
 * chosenFile to the game's open creature. Between the two steps, the enabled state of Button2 is
 * what tells that openmemo and chosenFile belong to a file that was read to the end. Prepare
 * brings back the empty state.
 */
#include "game/life/opening_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"

#include <initializer_list>

namespace mrv {
namespace {

namespace c = creature;

constexpr std::int32_t kGreetingConfidence = 24;

}  // namespace

OpeningWindow::OpeningWindow(Game& game) : GameWindow(game, kId, "Abrir Morvelo") {
    declareTheme({.textFields = {&senha}, .borders = {&borders}});
    pic.setStretch(true);
    senha.setMasked(true);
    Button2.setDefault(true);
    Button1.setHint("Escolha o arquivo de um morvelo");
    senha.setHint("A senha do morvelo escolhido");
    Button2.setHint("Abre o morvelo escolhido, se a senha estiver certa");
    Button2.setDisabledHint("Escolha um morvelo primeiro");
    Button2.setEnabled(false);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

void OpeningWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

// openmemo and chosenFile keep what an earlier opening left in them; with Button2 off they stay
// out of reach until Button1Click loads a file.
void OpeningWindow::Prepare() {
    Button2.setEnabled(false);
    for (Label* label : {&dono, &raca, &nome, &idade}) label->setCaption("");
    senha.store("");
    pic.clear();
}

void OpeningWindow::Button1Click() {
    const std::string& dir = game.main().dir.text();
    const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, dir, "", ""});
    if (!chosen) return;
    // A file refused now cannot be opened through the button an earlier one enabled.
    Button2.setEnabled(false);
    openmemo.load(*chosen);
    chosenFile = *chosen;
    pic.setPicture(
        game.ports().pictures.load(pathInFolder(dir, "img1\\", openmemo.line(c::kCurrentPicture))));
    nome.setCaption(openmemo.line(c::kName));
    raca.setCaption(openmemo.line(c::kRace));
    dono.setCaption(openmemo.line(c::kCreator));
    idade.setCaption(numberText(divide(openmemo.number(c::kAge), c::kTicksPerYear)));
    // Comes last, so a failure that leaves this handler while the file, its picture or its age is
    // read keeps the button off.
    Button2.setEnabled(true);
}

void OpeningWindow::Button2Click() {
    if (!verifyPassword(openmemo, senha.value())) {
        game.ports().dialogs.warning("Senha incorreta!");
        return;
    }
    MainWindow& main = game.main();
    OpenCreature& creature = game.creature();
    main.ativo.store(marker::kYes);
    creature.open(openmemo, chosenFile);
    main.EnableCreatureMenus(false);
    main.showCreature(creature.line(c::kCurrentPicture));
    close();

    // Read after open(), since it belongs to the creature that has just replaced the former one.
    const std::int32_t savedAge = creature.savedAge();
    if (savedAge >= creature.number(c::kBirthAge)) main.EnableCareButtons();
    if (savedAge >= creature.number(c::kChildhoodAge)) main.EnableActivityButtons();
    if (creature.mayAscend()) main.EnableAscension();
    // The greeting asks for more than the childhood age, while the activity buttons also accept an
    // age equal to it. Confidence 24 stays silent and 25 greets.
    if (creature.liveAge().number() > creature.number(c::kChildhoodAge) &&
        creature.liveConfidence().number() > kGreetingConfidence) {
        main.Eitimer.start();
        main.say(creature.greeting() + creature.creator() + "!");
    }
    if (creature.dead()) main.CreatureDies();
}

}  // namespace mrv
