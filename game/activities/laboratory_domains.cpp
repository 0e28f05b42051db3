#include "game/activities/laboratory_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/domain_file.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <array>
#include <string>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

// Both the steps' pictures and the familiars' lie here.
constexpr const char* kPictureFolder = "img3\\";
constexpr const char* kFirstStep = "1";

constexpr const char* kNeedsFamiliar = " precisa de um Familiar para entrar";
constexpr const char* kToEnterDomain = " em um domínio!";
constexpr const char* kAlreadyInvestigated = " já investigou o local!";
constexpr const char* kNotEnoughPower = " não tem poder suficiente para fortalecer ";
constexpr const char* kDefeated = " foi derrotado!";
constexpr const char* kOvercame = " venceu o obstáculo!";
constexpr const char* kCannotPass = " ainda não pode passar!";
constexpr const char* kConquered = " consquistou o domínio!";

// Strengthening spends one point of the creature's power and leaves it at least one.
constexpr std::int32_t kLeastPowerToStrengthen = 2;

// The step types that pit one of the familiar's attributes against the step's difficulty.
constexpr std::array<std::pair<const char*, int>, 3> kChallenges = {{
    {"Força", c::kFamiliarStrength},
    {"Inteligência", c::kFamiliarIntelligence},
    {"Poder", c::kFamiliarPower},
}};

// Nothing when the familiar stands at or above the domain's limit, one point below it, two when
// the limit is more than twice the familiar's value.
std::int32_t conquestBonus(std::int32_t limit, std::int32_t familiar) {
    if (multiply(2, familiar) < limit) return 2;
    if (familiar < limit) return 1;
    return 0;
}

}  // namespace

void LaboratoryWindow::wireDomains() {
    const std::array<std::pair<Button*, const char*>, 4> stepButtons = {{
        {&m1, "Prosseguir"},
        {&m2, "Investigar"},
        {&m3, "Enfrentar"},
        {&m4, "Fortalecer"},
    }};
    for (const auto& [button, hint] : stepButtons) button->setHint(hint);
    labpic.setStretch(true);
    fampic.setStretch(true);
    abrir.onClick = [this] { abrirClick(); };
    comecar.onClick = [this] { comecarClick(); };
    posit.setOnChange([this] { positChange(); });
    m1.onClick = [this] { m1Click(); };
    m2.onClick = [this] { m2Click(); };
    m3.onClick = [this] { m3Click(); };
    m4.onClick = [this] { m4Click(); };
    Button6.onClick = [this] { Button6Click(); };
    ResetDomainPanel();
}

void LaboratoryWindow::loadStepButtonPictures() {
    const std::string& dir = game.main().dir.text();
    const std::array<std::pair<Button*, const char*>, 4> stepButtons = {{
        {&m1, "img2\\prosseguir.bmp"},
        {&m2, "img2\\investigar.bmp"},
        {&m3, "img2\\enfrentar.bmp"},
        {&m4, "img2\\fortalecer.bmp"},
    }};
    for (const auto& [button, picture] : stepButtons)
        button->setGlyph(game.ports().pictures.load(dataPath(dir, picture)));
}

void LaboratoryWindow::ResetDomainPanel() {
    Panel2.show();
    domnome.setCaption("");
    booko.setPage("main");
    abrir.setEnabled(true);
    comecar.setEnabled(false);
    fampic.clear();
    for (Button* step : {&m1, &m2, &m3, &m4}) step->setEnabled(false);
    status.setCaption("");
    salanome.setCaption("");
}

void LaboratoryWindow::abrirClick() {
    const auto chosen = game.ports().files.openFile({domain::kFileFilter, 1, game.main().dir.text(), "", ""});
    if (!chosen) return;
    dommemo.load(*chosen);
    comecar.setEnabled(true);
    domnome.setCaption(domain::readHeader(dommemo).name);
}

void LaboratoryWindow::comecarClick() {
    OpenCreature& creature = game.creature();
    if (creature.line(c::kFamiliarName) == marker::kNil) {
        game.ports().dialogs.warning(creature.name() + kNeedsFamiliar + kToEnterDomain);
        return;
    }
    fampic.setPicture(game.ports().pictures.load(
        pathInFolder(game.main().dir.text(), kPictureFolder, creature.line(c::kFamiliarPicture))));
    Panel2.hide();
    // Before the first step, so that a domain that ends at once leaves them off with its conquest, and
    // a step or a tune that fails to load still leaves a quest the player can go on with.
    for (Button* step : {&m1, &m2, &m3, &m4}) step->setEnabled(true);
    sn.store(marker::kNo);
    // A quest that ended at its first step left `posit` there, and storing the same text sets up nothing.
    if (posit.text() == kFirstStep) {
        positChange();
    } else {
        posit.store(kFirstStep);
    }
    if (const auto theme = game.musi().LookUpTheme(domain::readHeader(dommemo).name))
        game.musi().playTheme(*theme);
}

void LaboratoryWindow::positChange() {
    const domain::Step step = domain::readStep(dommemo, posit.number());
    salanome.setCaption(domain::readHeader(dommemo).name + ", passo " + posit.text());
    status.setCaption("");
    labpic.clear();
    tipo.store(step.type);
    power.store(step.difficulty);
    if (step.type == domain::kFreeStep) sn.store(marker::kYes);
    for (const auto& [type, attribute] : kChallenges) {
        if (step.type == type) powus.storeNumber(add(game.creature().number(attribute), 1));
    }
    if (step.type == domain::kGoalStep) conquer();
    // Last, so that a picture that cannot be read leaves the step set up and only the picture missing.
    labpic.setPicture(
        game.ports().pictures.load(pathInFolder(game.main().dir.text(), kPictureFolder, step.picture)));
}

void LaboratoryWindow::m1Click() {
    if (sn.text() != marker::kYes) {
        game.ports().dialogs.information(game.creature().line(c::kFamiliarName) + kCannotPass);
        return;
    }
    sn.store(marker::kNo);
    posit.addNumber(1);
}

void LaboratoryWindow::m2Click() {
    if (!status.caption().empty()) {
        game.ports().dialogs.information(game.creature().line(c::kFamiliarName) + kAlreadyInvestigated);
        return;
    }
    powus.addNumber(-1);
    status.setCaption(domain::readStep(dommemo, posit.number()).description);
}

void LaboratoryWindow::m3Click() {
    const std::int32_t effort = powus.number();
    const std::int32_t difficulty = power.number();
    const std::string& familiar = game.creature().line(c::kFamiliarName);
    if (effort < difficulty) {
        game.ports().dialogs.information(familiar + kDefeated);
        ResetDomainPanel();
        return;
    }
    game.ports().dialogs.information(familiar + kOvercame);
    sn.store(marker::kYes);
}

void LaboratoryWindow::m4Click() {
    OpenCreature& creature = game.creature();
    if (creature.livePower().number() < kLeastPowerToStrengthen) {
        game.ports().dialogs.warning(creature.name() + kNotEnoughPower + creature.line(c::kFamiliarName));
        return;
    }
    creature.spendPower(1);
    powus.addNumber(1);
}

void LaboratoryWindow::conquer() {
    OpenCreature& creature = game.creature();
    const domain::Header header = domain::readHeader(dommemo);
    // Every number is read before anything is paid, so that a bad limit pays nothing.
    const std::int32_t strengthBonus =
        conquestBonus(parseNumber(header.strengthLimit), creature.number(c::kFamiliarStrength));
    const std::int32_t powerBonus =
        conquestBonus(parseNumber(header.powerLimit), creature.number(c::kFamiliarPower));
    const std::int32_t intelligenceBonus =
        conquestBonus(parseNumber(header.intelligenceLimit), creature.number(c::kFamiliarIntelligence));
    game.ports().dialogs.information(creature.line(c::kFamiliarName) + kConquered);
    Panel2.show();
    fb.setCaption(numberText(strengthBonus));
    pb.setCaption(numberText(powerBonus));
    ib.setCaption(numberText(intelligenceBonus));
    creature.addToLine(c::kFamiliarStrength, strengthBonus);
    creature.addToLine(c::kFamiliarIntelligence, intelligenceBonus);
    creature.addToLine(c::kFamiliarPower, powerBonus);
    for (Button* step : {&m1, &m2, &m3, &m4}) step->setEnabled(false);
    booko.setPage("bonus");
    status.setCaption("");
    salanome.setCaption("");
}

void LaboratoryWindow::Button6Click() {
    ResetDomainPanel();
}

}  // namespace mrv
