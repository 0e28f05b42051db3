/*
 * Joins the open creature with a partner and writes their child to a new file. Button3Click takes
 * a human and Button5Click a creature; both fill gera, bonus and the second card, while the
 * partner's attributes come from the chosen house or the partner's file. Either one enables
 * button6, which conceives, fixes sex, element, season and moon in labels and shows the child's
 * panel. sesClick then builds the record from those cells and labels and saves it. babysn links
 * conception to closing: while it is set, FormClose takes confidence.
 */
#include "game/life/reproduction_window.h"

#include "game/activities/circle_window.h"
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"
#include "records/race_record.h"
#include "records/world_record.h"

#include <algorithm>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr Millis kCounterInterval = 1;
constexpr const char* kPictureFolder = "img1\\";
constexpr const char* kMaleNames = "texto\\homem.dat";
constexpr const char* kFemaleNames = "texto\\mulher.dat";
constexpr const char* kButtonPicture = "img2\\repbut.bmp";
constexpr const char* kHouse = "Casa de ";
constexpr const char* kHuman = "Humano";
constexpr const char* kCreatureExtension = ".mrv";
constexpr const char* kMaleCreature = "hm";
constexpr const char* kFemaleCreature = "mh";
constexpr const char* kStartingConfidence = "25";
constexpr const char* kStartingHumour = "25";
// The week of the year in which a conception turns the wheel of the year on.
constexpr const char* kConceptionWeek = "25";
constexpr const char* kWheelAwaitingConception = "3";
constexpr const char* kWheelAfterConception = "4";
// enca runs through 1, 2 and 3, so one of its three values grants the legacy.
constexpr std::int32_t kLegacyDraw = 3;

// Why a choice of partner or the conception is off.
constexpr const char* kPartnerFirst = "Escolha um parceiro primeiro";
constexpr const char* kConceived = "Já foi concebido um filho: escolha um parceiro de novo para outro";
constexpr const char* kHumanPartnerIsAWoman =
    "Seu morvelo é do sexo Masculino: a parceira humana é uma mulher";
constexpr const char* kHumanPartnerIsAMan = "Seu morvelo é do sexo Feminino: o parceiro humano é um homem";
constexpr const char* kNotForThisSex = "Só para morvelos do sexo Masculino ou Feminino";

// Creature ages are kept in ticks and pass through here to be shown; a human's humidade is in
// years already.
std::string years(std::int32_t ticks) {
    return numberText(divide(ticks, c::kTicksPerYear));
}

}  // namespace

// The counters are built on Timer1, which the class declares before them so that it exists by
// then. Each takes a start, a step and a wrap back to the start: nomenum runs from 0 to 50, sexim
// from 1 to 2, humidade from 16 to 24 and enca from 1 to 3.
ReproductionWindow::ReproductionWindow(Game& game)
    : GameWindow(game, kId, "Reprodução"),
      Timer1(game.scheduler(), kCounterInterval),
      nomenum(Timer1, 0, 1, WrapRule::equals(kNameCount, 0)),
      sexim(Timer1, 1, 1, WrapRule::equals(3, 1)),
      humidade(Timer1, 16, 1, WrapRule::equals(25, 16)),
      enca(Timer1, 1, 1, WrapRule::equals(4, 1)) {
    declareTheme(
        {.panels = {&GroupBox1, &GroupBox2, &babypanel}, .textFields = {&senha, &bnome, &bsenha, &bdono}});
    GroupBox1.setCaption("Parceiro Morvelo");
    GroupBox2.setCaption("Parceiro Humano");
    pic1.setStretch(true);
    pic2.setStretch(true);
    senha.setMasked(true);
    bsenha.setMasked(true);
    Button5.setDefault(true);
    forradio.setHint("Humanos com maior Força");
    intradio.setHint("Humanos com maior Inteligência");
    podradio.setHint("Humanos com maior Poder");
    button6.setHint("Conceber");
    Button8.setHint("Tamanho natural");
    Button7.setHint("Ajustar ao quadro");
    Button4.setHint("Escolha um morvelo como parceiro");
    senha.setHint("A senha do morvelo parceiro");
    Button5.setHint("Aceita o morvelo parceiro, se a senha estiver certa");
    Button5.setDisabledHint("Escolha um morvelo parceiro que possa ter filhos com o seu");
    Button1.setHint("Tira um nome de homem para o parceiro humano");
    Button2.setHint("Tira um nome de mulher para a parceira humana");
    Button3.setHint("Aceita o parceiro humano com este nome e a casa escolhida");
    Button3.setDisabledHint("Tire um nome para o parceiro humano primeiro");
    button6.setDisabledHint(kPartnerFirst);
    bnome.setHint("O nome do filho");
    Button11.setHint("Escolha a raça do filho, do mesmo sexo que ele");
    bdono.setHint("O criador do filho");
    bsenha.setHint("A senha que protege o filho");
    ses.setHint("Salva o filho num arquivo novo e fecha a janela");
    sss.setHint("Fecha sem salvar o filho, o que tira Confiança do seu morvelo");
    babypanel.hide();

    Button8.onClick = [this] { pic2.setStretch(false); };
    Button7.onClick = [this] { pic2.setStretch(true); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    forradio.onClick = [this] { forradioClick(); };
    intradio.onClick = [this] { intradioClick(); };
    podradio.onClick = [this] { podradioClick(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    button6.onClick = [this] { button6Click(); };
    Button11.onClick = [this] { Button11Click(); };
    ses.onClick = [this] { sesClick(); };
    sss.onClick = [this] { sssClick(); };
    onClose = [this] { FormClose(); };
}

void ReproductionWindow::FormCreate() {
    const LineRecord& world = game.main().info;
    nameHouses(world.line(world::kGodOfStrength), world.line(world::kGodOfIntelligence),
               world.line(world::kGodOfPower));
    markCreated();
    ApplyTheme();
    const std::string& dir = game.main().dir.text();
    for (auto& [file, names] : {std::pair{kMaleNames, &maleNames}, std::pair{kFemaleNames, &femaleNames}}) {
        LineRecord list;
        list.load(dataPath(dir, file));
        for (int i = 0; i < kNameCount; ++i) (*names)[static_cast<std::size_t>(i)] = list.line(i);
    }
    button6.setGlyph(game.ports().pictures.load(dataPath(dir, kButtonPicture)));
}

void ReproductionWindow::ApplyTheme() {
    GameWindow::ApplyTheme();
    // Painted after the base theme so that this colour wins; when falacombo gives none, the base
    // theme stays.
    if (const auto& field = game.main().falacombo.color()) paintWindow(*field);
}

void ReproductionWindow::nameHouses(std::string_view strength, std::string_view intelligence,
                                    std::string_view power) {
    forradio.setCaption(kHouse + std::string(strength));
    intradio.setCaption(kHouse + std::string(intelligence));
    podradio.setCaption(kHouse + std::string(power));
}

void ReproductionWindow::Prepare() {
    const LineRecord& creature = game.creature().record();
    const std::string& sex = creature.line(c::kSex);
    bonus.store("0");
    babypanel.hide();
    babysn.store(marker::kNo);
    senha.store("");
    humnome.setCaption("");
    amnome.setCaption("");
    button6.setDisabledHint(kPartnerFirst);
    Button1.setDisabledHint(sex == marker::kMale ? kHumanPartnerIsAWoman : kNotForThisSex);
    Button2.setDisabledHint(sex == marker::kFemale ? kHumanPartnerIsAMan : kNotForThisSex);
    // All go off first, then one name button comes back: a male creature gets Button2, the women's
    // names, and a female one gets Button1. With any other sex both stay off.
    for (Button* button : {&button6, &Button3, &Button5, &Button1, &Button2}) button->setEnabled(false);
    if (sex == marker::kMale) Button2.setEnabled(true);
    if (sex == marker::kFemale) Button1.setEnabled(true);
    podradio.check();
    // These are the values podradioClick gives, so the cells agree with the house just checked
    // whether or not checking it ran the handler.
    humfor.store("2");
    humint.store("2");
    humpod.store("5");
    nome1.setCaption(creature.line(c::kName));
    pic1.setPicture(game.ports().pictures.load(
        pathInFolder(game.main().dir.text(), kPictureFolder, creature.line(c::kCurrentPicture))));
    raca1.setCaption(creature.line(c::kRace));
    idade1.setCaption(years(game.creature().liveAge().number()));
    // While podradio is being checked, tipo may still hold the sex of the creature shown before,
    // so the picture is set again here together with tipo. A male creature gets podf.bmp, the
    // woman of that house.
    if (sex == marker::kMale) {
        tipo.store(kMaleCreature);
        figura.store("podf.bmp");
    }
    if (sex == marker::kFemale) {
        tipo.store(kFemaleCreature);
        figura.store("podm.bmp");
    }
    nome2.setCaption("");
    idade2.setCaption("");
    raca2.setCaption("");
    pic2.clear();
    sn.store(marker::kYes);
}

void ReproductionWindow::FormClose() {
    game.main().UncoverButtons();
    if (babysn.text() == marker::kYes) {
        // Cleared before the penalty, so one conception costs confidence once, even if the window
        // is opened and closed again.
        babysn.store(marker::kNo);
        game.creature().changeConfidence(-kUnsavedChildPenalty);
    }
}

void ReproductionWindow::chooseHouse(const House& house) {
    // Unchecking a choice runs its handler too; only the one checked speaks for the house.
    if (!house.choice.checked()) return;
    humfor.storeNumber(house.strength);
    humint.storeNumber(house.intelligence);
    humpod.storeNumber(house.power);
    // The partner's sex is the opposite of the creature's: with tipo "hm" the strength house gives
    // forf.bmp, otherwise form.bmp.
    figura.store(tipo.text() == kMaleCreature ? house.woman : house.man);
}

void ReproductionWindow::forradioClick() {
    chooseHouse({forradio, 5, 2, 2, "form.bmp", "forf.bmp"});
}

void ReproductionWindow::intradioClick() {
    chooseHouse({intradio, 2, 5, 2, "intm.bmp", "intf.bmp"});
}

void ReproductionWindow::podradioClick() {
    chooseHouse({podradio, 2, 2, 5, "podm.bmp", "podf.bmp"});
}

void ReproductionWindow::showHumanName(const std::array<std::string, kNameCount>& names) {
    // The counter keeps running, so the moment of the click picks the name. Button3 is enabled
    // nowhere else, which ensures that a human partner has a name.
    humnome.setCaption(names[static_cast<std::size_t>(nomenum.value())]);
    Button3.setEnabled(true);
}

void ReproductionWindow::Button1Click() {
    showHumanName(maleNames);
}

void ReproductionWindow::Button2Click() {
    showHumanName(femaleNames);
}

void ReproductionWindow::Button3Click() {
    // Loaded before any cell changes, so a failed load leaves the earlier partner in place.
    const Picture picture =
        game.ports().pictures.load(pathInFolder(game.main().dir.text(), kPictureFolder, figura.text()));
    // A human adds nothing here: the child gets the creature's own bonus, where Button5Click adds
    // up those of both parents.
    bonus.store(game.creature().line(c::kGeneratorBonus));
    gera.storeNumber(kHumanGeneration);
    nome2.setCaption(humnome.caption());
    idade2.setCaption(humidade.text());
    raca2.setCaption(kHuman);
    button6.setEnabled(true);
    pic2.setPicture(picture);
}

void ReproductionWindow::Button4Click() {
    const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, game.main().dir.text(), "", ""});
    if (!chosen) return;
    // A partner refused (or unreadable) now cannot be taken through the button an earlier one enabled.
    Button5.setEnabled(false);
    amnome.setCaption("");
    parmemo.load(*chosen);
    const LineRecord& creature = game.creature().record();
    // Each failed check overwrites the verdict before it, so the order of these lines sets which
    // one the player is told: dead beats too young, too young beats same sex, and same sex beats
    // missing affinity. A dead partner of the same sex ends as "n3" and brings up a single
    // message.
    sn.store(marker::kYes);
    // Affinity is asked one way: the partner's code must occur in the open creature's line, and
    // the partner's own affinities are not consulted.
    if (creature.line(c::kAffinities).find(parmemo.line(c::kCode)) == std::string::npos) sn.store("n4");
    if (parmemo.line(c::kSex) == creature.line(c::kSex)) sn.store("n1");
    // An age equal to the childhood age passes.
    if (parmemo.number(c::kAge) < parmemo.number(c::kChildhoodAge)) sn.store("n2");
    if (parmemo.line(c::kLifeState) == marker::kDead) sn.store("n3");

    Dialogs& dialogs = game.ports().dialogs;
    const std::string& verdict = sn.text();
    if (verdict == "n1") dialogs.information(kSameSex);
    if (verdict == "n2") dialogs.information(kTooYoung);
    if (verdict == "n3") dialogs.information(kDead);
    if (verdict == "n4")
        dialogs.information("Parceiro inválido: " + creature.line(c::kName) + " não tem afinidade!");
    if (verdict == marker::kYes) {
        amnome.setCaption(parmemo.line(c::kName));
        // parmemo stays loaded for Button5Click, which checks the password against it and takes
        // the partner's values from it.
        Button5.setEnabled(true);
        dialogs.information(kAskPassword);
    }
}

void ReproductionWindow::Button5Click() {
    if (!verifyPassword(parmemo, senha.value())) {
        game.ports().dialogs.warning(kWrongPassword);
        return;
    }
    // Every number of the stranger's file is read before any of it is taken, so that a bad file leaves
    // the partner as it was.
    const LineRecord& creature = game.creature().record();
    const std::int32_t generation = parmemo.number(c::kGeneration);
    // The bonuses add up: 2 from the partner and 1 from the creature make 3, which childRecord
    // adds to each of the child's three attributes.
    const std::int32_t childBonus =
        add(parmemo.number(c::kGeneratorBonus), creature.number(c::kGeneratorBonus));
    const std::int32_t age = parmemo.number(c::kAge);
    const std::int32_t strength = parmemo.number(c::kStrength);
    const std::int32_t intelligence = parmemo.number(c::kIntelligence);
    // The maximum power is taken, not the current one, because childRecord pairs it with the
    // creature's own maximum.
    const std::int32_t power = parmemo.number(c::kMaxPower);
    const Picture picture = game.ports().pictures.load(
        pathInFolder(game.main().dir.text(), kPictureFolder, parmemo.line(c::kCurrentPicture)));

    gera.storeNumber(generation);
    bonus.storeNumber(childBonus);
    nome2.setCaption(parmemo.line(c::kName));
    idade2.setCaption(years(age));
    raca2.setCaption(parmemo.line(c::kRace));
    humfor.storeNumber(strength);
    humint.storeNumber(intelligence);
    humpod.storeNumber(power);
    pic2.setPicture(picture);
    button6.setEnabled(true);
}

void ReproductionWindow::button6Click() {
    MainWindow& main = game.main();
    // Each accepted partner gives one child: the button goes off here, and Button3Click or
    // Button5Click has to accept a partner again to turn it on.
    button6.disableFor(kConceived);
    ValueCell& wheel = game.circ().roda;
    // The wheel moves on only from "3" to "4" and only in week "25"; a conception at another time
    // leaves it alone.
    if (wheel.text() == kWheelAwaitingConception && main.semana.text() == kConceptionWeek)
        wheel.store(kWheelAfterConception);
    // From here on closing costs confidence, until sesClick has saved the child.
    babysn.store(marker::kYes);
    // childRecord reads these labels and not the main window, so the child keeps the element,
    // season and moon of its conception however long the player takes to fill the panel.
    elemento.setCaption(main.elem.text());
    sazon.setCaption(main.sazon.text());
    lua.setCaption(main.luacap.caption());
    bnome.store("");
    bsenha.store("");
    bdono.store(game.creature().creator());
    // rm may still hold the race of an earlier child. This mark makes sesClick refuse to save
    // until Button11Click has accepted a race for the new child's sex.
    braca.setCaption(kNoRace);
    bsexo.setCaption(sexim.value() == 1 ? marker::kMale : marker::kFemale);
    babypanel.show();
    bnome.takeFocus();
}

void ReproductionWindow::Button11Click() {
    const auto chosen = game.ports().files.openFile({race::kFileFilter, 1, game.main().dir.text(), "", ""});
    if (!chosen) return;
    // Overwritten before the sex is compared, so a refused race stays loaded in rm. Setting braca
    // back to kNoRace keeps it out of the child, even when a fitting race had been chosen before.
    rm.load(*chosen);
    if (rm.line(race::kSex) != bsexo.caption()) {
        game.ports().dialogs.information(kWrongSexRace);
        braca.setCaption(kNoRace);
        return;
    }
    braca.setCaption(rm.line(race::kName));
}

std::int32_t ReproductionWindow::childGeneration() const {
    // The lower of the parents' generations counts, plus one: 3 and 5 give 4. With a human's 50, a
    // creature of generation 3 also gives 4.
    return std::min(game.creature().record().number(c::kGeneration), gera.number()) + 1;
}

// Changes nothing but the record it returns, so sesClick can drop the result when the player
// cancels. The order of the steps matters: a line set later replaces what the race copied in, and
// some lines are read back from the child itself.
LineRecord ReproductionWindow::childRecord() const {
    const OpenCreature& creature = game.creature();
    const LineRecord& world = game.main().info;
    const CreationWindow& creation = game.novo();
    const std::int32_t generation = childGeneration();
    LineRecord child = c::newChildRecord();

    child.setLine(c::kHeader, c::kFileHeader);
    child.setLine(c::kName, bnome.value());
    child.setNumber(c::kGeneration, generation);
    // The code combines world, race, birth signs and generation. It is the line Button4Click looks
    // up in a creature's affinities, so a change to its make-up also changes which partners match.
    child.setLine(c::kCode,
                  c::identityCode({world.line(world::kCode), rm.line(race::kCode), elemento.caption(),
                                   lua.caption(), sazon.caption(), generation}));
    for (const race::LineCopy& copy : race::kCopiedIntoCreature)
        child.setLine(copy.creatureLine, rm.line(copy.raceLine));
    child.setLine(c::kBirthElement, elemento.caption());
    child.setLine(c::kBirthSeason, sazon.caption());
    child.setLine(c::kBirthMoon, lua.caption());
    // The last argument starts from 100 and grows by 10 with each generation: a child of
    // generation 3 passes 130.
    race::scaleAgesInto(rm, child, creation.agerandom.value(), add(multiply(generation, 10), 100));
    child.setLine(c::kAge, "0");
    child.setLine(c::kOwnerConfidence, kStartingConfidence);
    child.setLine(c::kBirthYear, game.main().ano.text());

    // nome1 is the open creature and nome2 the partner, so the creature's sex decides which of
    // them is written as the father.
    const bool maleCreature = tipo.text() == kMaleCreature;
    child.setLine(c::kFather, maleCreature ? nome1.caption() : nome2.caption());
    child.setLine(c::kMother, maleCreature ? nome2.caption() : nome1.caption());
    const std::int32_t inherited = bonus.number();
    // Takes a fifth of the parents' sum, not half, and adds the inherited bonus: 30 and 20 with a
    // bonus of 3 give 50 / 5 + 3 = 13. The partner cells serve a human and a creature alike.
    auto parentsMean = [&](int line, const ValueCell& partner) {
        return add(divide(add(creature.number(line), partner.number()), 5), inherited);
    };
    child.setNumber(c::kStrength, parentsMean(c::kStrength, humfor));
    child.setNumber(c::kIntelligence, parentsMean(c::kIntelligence, humint));
    child.setNumber(c::kMaxPower, parentsMean(c::kMaxPower, humpod));
    child.setLine(c::kPower, child.line(c::kMaxPower));

    child.setLine(c::kConfidence, kStartingConfidence);
    child.setLine(c::kHumour, kStartingHumour);
    const std::int32_t humour = creation.hrandom.value();
    // Both limits are averaged with the same draw, so they shift together: bases of 80 and 20 with
    // a draw of 40 give 60 and 30.
    child.setNumber(c::kHighestHumour, divide(add(rm.number(race::kHighestHumourBase), humour), 2));
    child.setNumber(c::kLowestHumour, divide(add(rm.number(race::kLowestHumourBase), humour), 2));

    child.setLine(c::kStrengthPractice, "0");
    child.setLine(c::kIntelligencePractice, "0");
    child.setLine(c::kAscended, marker::kNo);
    setPassword(child, bsenha.value());
    // The inherited bonus has already gone into the three attributes above; the child's own starts
    // from zero.
    child.setLine(c::kGeneratorBonus, "0");
    child.setLine(c::kSpecialAttack, marker::kNil);
    child.setLine(c::kAffinities, "");
    child.setLine(c::kPowerPractice, "0");
    // The current pictures lie on consecutive lines, both ends included, and all begin as the
    // picture from before the first change. That line is read back from the child, so it has to be
    // filled before this loop.
    for (int picture = c::kCurrentPicture; picture <= c::kCurrentSadPicture; ++picture)
        child.setLine(picture, child.line(c::kPictureBeforeFirstChange));
    child.setLine(c::kFamiliarName, marker::kNil);
    child.setLine(c::kCreator, bdono.value());
    child.setLine(c::kSex, bsexo.caption());
    child.setLine(c::kLifeState, marker::kAlive);
    child.setLine(c::kCounterMagic, "0");
    for (int sequence = 0; sequence < 3; ++sequence)
        child.setLine(c::kMovementSequences + sequence, marker::kSequenceEnd);
    return child;
}

void ReproductionWindow::sesClick() {
    // The password is not among the required fields. kNoRace stands for a race not chosen yet or
    // refused, in which case rm must not be used.
    if (bnome.value().empty() || braca.caption() == kNoRace || bdono.value().empty()) {
        game.ports().dialogs.warning(kMissingFields);
        return;
    }
    LineRecord child = childRecord();
    LineRecord& world = game.main().info;
    // Takes both the draw and a soul in the world's slot. The child receives the soul before the
    // file dialog, but the slot is emptied only after the save, so cancelling leaves the soul in
    // its slot.
    const bool inheritsLegacy = enca.value() == kLegacyDraw && !world::soulSlotEmpty(world);
    if (inheritsLegacy) world::inheritSoul(world, child);
    const auto chosen = game.ports().files.saveFile(
        {c::kFileFilter, 1, game.main().dir.text(), bnome.value() + kCreatureExtension, ""});
    if (!chosen) return;
    // Saved first: a birth that did not reach the disk is neither told nor pays the legacy.
    child.save(*chosen);
    // bm changes only now, so after a cancelled or failed save it still holds the child saved
    // before. The lines below read bm because child has been moved from.
    bm = std::move(child);
    if (inheritsLegacy) world.setLine(world::kSoulSlot, marker::kNil);
    const std::string birth = ": Nasce " + bm.line(c::kName) + "!";
    game.reg().recordFact(EventLogWindow::Fact::Births, birth);
    game.creature().remember(LifeEventKind::Child, birth);
    // Has to come before close(), or FormClose would count the saved child as lost and take
    // confidence.
    babysn.store(marker::kNo);
    close();
    // Comes last, once the soul slot, the event log and the creature's memory have all taken in
    // the birth.
    game.main().SavePlay();
}

// babysn is left as it is, so after a conception FormClose takes the penalty.
void ReproductionWindow::sssClick() {
    close();
}

}  // namespace mrv
