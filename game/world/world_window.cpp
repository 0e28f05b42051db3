/*
 * Lets the player define the world once and then contest its reign. The main window's info record
 * holds the world and its ruler: FormCreate fills the labels and edit fields from it, okbutClick
 * checks the fields and writes them back with the starting element scores, and Button1Click writes
 * a new ruler into it and then refreshes the labels from it. showFromMainWindow decides, before
 * the window appears, whether the open creature may challenge or pray. Button2Click leaves the
 * record alone and changes the open creature instead.
 */
#include "game/world/world_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/codec.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
namespace w = world;

// These texts are data as well as captions: FormCreate looks the stored ruling element up among
// them, and okbutClick hands the chosen one to main.elem and elementScoreLine, so a change of
// spelling reaches all three.
const std::vector<std::string> kElementChoices = {"Aura", "Trevas", "Lua",   "Planta",
                                                  "Fogo", "Água",   "Terra", "Ar"};

constexpr int kCodeLength = 3;
constexpr const char* kRulerPictureFolder = "img1/";
// Must match the second page name given to tabchange in the header, since tabchangeChange tells
// the pages apart by this text.
constexpr const char* kRulerTab = "Rei/Rainha";
constexpr std::int32_t kElementStartScore = 50;
constexpr std::int32_t kPrayerConfidence = 50;

// Why the ruler's buttons are off.
constexpr const char* kNoCreature = "Abra um morvelo primeiro";
constexpr const char* kDeadCreature = "Seu morvelo morreu";
constexpr const char* kAlreadyReigns = "Seu morvelo já reina neste mundo";
constexpr const char* kOnlyTheRulerPrays = "Só o rei ou a rainha do mundo pode orar pelos Deuses";

}  // namespace

WorldWindow::WorldWindow(Game& game) : GameWindow(game, kId, "Mundo") {
    declareTheme({.panels = {&mainpanel, &infopanel},
                  .textFields = {&nome, &code, &deusa, &deus, &elsel, &dint, &dpod, &dfor},
                  .borders = {&borders}});

    mapa.setStretch(true);
    nomecap.setCaption("Mundo");
    infopanel.hide();
    // Filled here because FormCreate's indexOf needs the list to be there already.
    elsel.setItems(kElementChoices);
    code.setMaxLength(kCodeLength);
    // The code is part of every creature's identity, so it is kept the way it is shown.
    code.text().setOnChange([this] { code.store(upperCase(code.value())); });

    nome.setHint("O nome do seu mundo");
    code.setHint("Código de três caracteres, único deste mundo");
    deusa.setHint("A Deusa do seu mundo");
    deus.setHint("O Deus do seu mundo");
    elsel.setHint("O Elemento que rege o mundo no começo");
    dfor.setHint("O Deus da Força: dá nome a uma casa de humanos");
    dint.setHint("O Deus da Inteligência: dá nome a uma casa de humanos");
    dpod.setHint("O Deus do Poder: dá nome a uma casa de humanos");
    okbut.setHint("Cria o mundo com estes dados");
    Button1.setHint("Seu morvelo ascensionado disputa o reinado pela representatividade");
    Button2.setHint("Pede aos Deuses uma dádiva para o seu morvelo");

    okbut.onClick = [this] { okbutClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    tabchange.onChange = [this] { tabchangeChange(); };
}

void WorldWindow::FormCreate() {
    MainWindow& main = game.main();
    const LineRecord& info = main.info;
    markCreated();
    ApplyTheme();
    Rei.setCaption(info.line(w::kRulerName));
    data.setCaption(info.line(w::kRulerElectionDate));
    ele.setCaption(info.line(w::kRulerSky));
    raca.setCaption(info.line(w::kRulerRace));
    repre.setCaption(info.line(w::kRulerRepresentativeness));

    // An element not in the list gives index -1, so nothing is selected and okbutClick then reads
    // an empty element.
    elsel.setItemIndex(elsel.indexOf(info.line(w::kRulingElement)));
    deusa.store(info.line(w::kGoddess));
    deus.store(info.line(w::kGod));
    dfor.store(info.line(w::kGodOfStrength));
    dint.store(info.line(w::kGodOfIntelligence));
    dpod.store(info.line(w::kGodOfPower));
    // The nil marker as a name means that the world is still undefined; the definition panel is
    // then shown, and name and code start empty, without the preset "Terra".
    if (info.line(w::kName) != marker::kNil) {
        nomecap.setCaption(info.line(w::kName));
        Deuscap.setCaption(info.line(w::kGod));
        Deusacap.setCaption(info.line(w::kGoddess));
        // CloseCreature copies these four fields back into the world, so they must hold the world's
        // own texts and not the presets, or the first close would rename the world and its gods.
        nome.store(info.line(w::kName));
        code.store(info.line(w::kCode));
    } else {
        infopanel.show();
        nome.store("");
        code.store("");
    }
    // Last, so that a missing map cannot leave the fields that CloseCreature saves unfilled.
    mapa.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kMapPicture)));
}

// One picture box serves both pages: the ruler's page loads the file named in the record, the
// other loads the map again.
void WorldWindow::tabchangeChange() {
    if (tabchange.page() == kRulerTab) {
        const std::string& picture = game.main().info.line(w::kRulerPicture);
        mapa.setPicture(
            game.ports().pictures.load(pathInFolder(game.programFolder(), kRulerPictureFolder, picture)));
    } else {
        mapa.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kMapPicture)));
    }
}

// Looks first for one reason that rules out both buttons, and tests for an open creature before
// asking whether it lives. With no such reason exactly one button is turned on: prayer if the
// creature's code equals the ruler's, the challenge otherwise.
void WorldWindow::showFromMainWindow() {
    const OpenCreature& creature = game.creature();
    const bool open = game.main().ativo.text() == marker::kYes;
    const char* unlessAlive = !open ? kNoCreature : !creature.alive() ? kDeadCreature : nullptr;
    Button2.disableFor(unlessAlive ? unlessAlive : kOnlyTheRulerPrays);
    Button1.disableFor(unlessAlive ? unlessAlive : kAlreadyReigns);
    if (!unlessAlive) {
        Button1.setEnabled(true);
        if (game.main().info.line(w::kRulerCode) == creature.code()) {
            Button1.setEnabled(false);
            Button2.setEnabled(true);
        }
    }
    show();
}

// Changes the label alone, not the record. Button1Click reads the score to beat from this label,
// so a number shown here counts in the next challenge.
void WorldWindow::ShowRulerRepresentativeness(std::int32_t score) {
    repre.setCaption(numberText(score));
}

void WorldWindow::okbutClick() {
    const std::string element = elsel.item(elsel.itemIndex());
    // The nil marker is refused as a name because FormCreate takes it for an undefined world and
    // would ask for the definition again.
    bool complete = !nome.value().empty() && nome.value() != marker::kNil;
    for (const std::string* field : {&code.value(), &element, &deus.value(), &deusa.value(), &dfor.value(),
                                     &dint.value(), &dpod.value()}) {
        complete = complete && !field->empty();
    }
    if (!complete) {
        game.ports().dialogs.warning("Um ou mais campos não foram preenchidos corretamente!");
        return;
    }

    MainWindow& main = game.main();
    main.showMessage("");
    infopanel.hide();
    nomecap.setCaption(nome.value());
    Deusacap.setCaption(deusa.value());
    Deuscap.setCaption(deus.value());

    LineRecord& info = main.info;
    info.setLine(w::kCode, code.value());
    info.setLine(w::kName, nome.value());
    info.setLine(w::kGoddess, deusa.value());
    info.setLine(w::kGod, deus.value());
    info.setLine(w::kGodOfStrength, dfor.value());
    info.setLine(w::kGodOfIntelligence, dint.value());
    info.setLine(w::kGodOfPower, dpod.value());
    game.repro().nameHouses(dfor.value(), dint.value(), dpod.value());

    // Eight lines, as many as kElementChoices has names, go to 0 before the chosen element gets
    // its 50; in the other order its score would be wiped. The highest score starts at the same
    // 50.
    for (int line = w::kFirstElementScore; line < w::kFirstElementScore + 8; ++line) info.setNumber(line, 0);
    info.setNumber(w::kHighestElementScore, kElementStartScore);
    main.elem.store(element);
    info.setNumber(w::elementScoreLine(element), kElementStartScore);

    // The edit fields still hold the texts just written to the record, so the copy that
    // CloseCreature makes from them changes nothing.
    main.CloseCreature();
    game.reg().addEntry("Registro de " + nome.value());
}

void WorldWindow::Button1Click() {
    const LineRecord& creatureRecord = game.creature().record();
    const std::string& name = creatureRecord.line(c::kName);
    Dialogs& dialogs = game.ports().dialogs;
    if (creatureRecord.line(c::kAscended) != marker::kYes) {
        dialogs.information("Apenas morvelos ascensionados podem ser reis/rainhas!");
        return;
    }
    const std::int32_t score = w::representativeness(creatureRecord);
    dialogs.information("A representatividade de " + name + " é " + numberText(score) + ".");
    // A tie keeps the ruler: against a shown 120, a score of 120 fails and 121 wins.
    if (parseNumber(repre.caption()) >= score) {
        dialogs.information(name + " não conseguiu tomar o reinado!");
        return;
    }

    MainWindow& main = game.main();
    LineRecord& info = main.info;
    info.setLine(w::kRulerName, name);
    info.setLine(w::kRulerCode, creatureRecord.line(c::kCode));
    info.setLine(w::kRulerPicture, creatureRecord.line(c::kCurrentPicture));
    info.setLine(w::kRulerElectionDate, main.dateText());
    info.setLine(w::kRulerSky, creatureRecord.line(c::kBirthElement) + " - " +
                                   creatureRecord.line(c::kBirthMoon) + " - " +
                                   creatureRecord.line(c::kBirthSeason));
    info.setLine(w::kRulerRace, creatureRecord.line(c::kRace));
    info.setNumber(w::kRulerRepresentativeness, score);
    Rei.setCaption(info.line(w::kRulerName));
    data.setCaption(info.line(w::kRulerElectionDate));
    ele.setCaption(info.line(w::kRulerSky));
    raca.setCaption(info.line(w::kRulerRace));
    repre.setCaption(info.line(w::kRulerRepresentativeness));

    const std::string reign = name + " tomou o reinado de " + info.line(w::kName) + "!";
    dialogs.information(reign);
    game.reg().recordFact(EventLogWindow::Fact::Reigns, ": " + reign);
    game.creature().remember(LifeEventKind::Reign, ": " + reign);
}

void WorldWindow::Button2Click() {
    // Off before the gift is given, so one opening of the window allows one prayer;
    // showFromMainWindow turns it on again for the ruler.
    Button2.setEnabled(false);
    close();
    OpenCreature& creature = game.creature();
    game.main().showMessage(creature.name() + " recebeu a dádiva dos Deuses!");
    // The bonus grows by the creature's present strength: with strength 30, a bonus of 5 becomes
    // 35.
    creature.strengthBonus().addNumber(creature.number(c::kStrength));
    creature.intelligenceBonus().addNumber(creature.number(c::kIntelligence));
    // Humour lands halfway between its two extremes: 80 and 20 give (80 + 20) / 2 = 50.
    creature.liveHumour().storeNumber(
        divide(add(creature.number(c::kHighestHumour), creature.number(c::kLowestHumour)), 2));
    creature.liveConfidence().storeNumber(kPrayerConfidence);
    creature.livePower().storeNumber(creature.number(c::kMaxPower));
}

}  // namespace mrv
