/*
 * Makes a new creature out of a race file, the player's choices and two running counters, and
 * holds the creature that is open in the game. Button1Click loads the race into `RacaMemo` and
 * unlocks the bars, whose handlers keep the balance of free points. salvarClick then stops the
 * counters, has fillNewCreature build `CharMemo`, saves it and opens it as the current creature.
 * The element, season and moon of birth are the captions ApplyTheme last copied from the main
 * window.
 */
#include "game/life/creation_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"
#include "records/race_record.h"
#include "records/world_record.h"

#include <algorithm>
#include <initializer_list>

namespace mrv {
namespace {

// The two intervals share no factor, so the counters do not step together: 13 and 17 ms meet only
// every 221 ms, which keeps the age factor and the humour from moving in step.
constexpr Millis kAgeFactorInterval = 13;
constexpr Millis kHumourCounterInterval = 17;
constexpr std::int32_t kFirstAgeFactor = 50;
constexpr std::int32_t kLastAgeFactor = 200;
constexpr std::int32_t kHighestHumourCounter = 50;
constexpr int kMostPoints = 20;
constexpr int kPointsStep = 3;
// Must agree with kBudgetAboveRace: this is the balance shown at first, and that is what the total
// adds above the race's own attributes.
constexpr const char* kFreePoints = "5";
constexpr std::int32_t kBudgetAboveRace = 5;
constexpr const char* kStartingConfidence = "50";
constexpr const char* kImmortal = "Imortal";
constexpr const char* kYears = " anos";
constexpr const char* kMissingFields = "Um ou mais campos precisam ser preenchidos.";
constexpr const char* kPictureFolder = "img1\\";
constexpr const char* kCreatureExtension = ".mrv";
constexpr const char* kRaceFirst = "Abra uma raça primeiro";

}  // namespace

// The counters supply the chance in a new creature: agerandom runs from 50 to 200 and starts over
// where it would reach 201, hrandom from 0 to 50 likewise. Their values depend on the moment at
// which the player saves.
CreationWindow::CreationWindow(Game& game)
    : GameWindow(game, kId, "Novo Morvelo"),
      creature(game, *this),
      bonustimer(game.scheduler(), 10000, false),
      agetimer(game.scheduler(), kAgeFactorInterval),
      htimer(game.scheduler(), kHumourCounterInterval),
      agerandom(agetimer, kFirstAgeFactor, 1, WrapRule::equals(kLastAgeFactor + 1, kFirstAgeFactor)),
      hrandom(htimer, 0, 1, WrapRule::equals(kHighestHumourCounter + 1, 0)) {
    declareTheme({.textFields = {&pontos, &nome, &senha, &dono}, .borders = {&borders}});
    wireLifeClock();
    wireCreation();
}

void CreationWindow::wireCreation() {
    Button1.setHint("Escolha a raça do seu novo morvelo");
    pontos.setHint("Pontos que ainda pode dar a Força, Inteligência e Poder");
    fbar.setHint("A Força com que seu morvelo nasce");
    ibar.setHint("A Inteligência com que seu morvelo nasce");
    pbar.setHint("O Poder com que seu morvelo nasce");
    nome.setHint("O nome do seu morvelo");
    dono.setHint("O seu nome, o criador do morvelo");
    senha.setHint("A senha que protege o seu morvelo");
    salvar.setHint("Salva o novo morvelo e começa a criá-lo");
    for (Control* control : std::initializer_list<Control*>{&fbar, &ibar, &pbar, &salvar})
        control->setDisabledHint(kRaceFirst);
    total.hide();
    pontos.setReadOnly(true);
    expic.setStretch(true);
    for (Label* value : {&fin, &iin, &pin}) value->setCaption("0");
    for (ScrollBar* bar : {&fbar, &ibar, &pbar}) {
        bar->setLargeChange(kPointsStep);
        bar->setEnabled(false);
    }
    senha.setMasked(true);
    salvar.setDefault(true);
    salvar.setEnabled(false);

    Button1.onClick = [this] { Button1Click(); };
    fbar.onChange = [this] { fbarChange(); };
    ibar.onChange = [this] { ibarChange(); };
    pbar.onChange = [this] { pbarChange(); };
    // Hooked to the text itself, because the balance is written by code and the field is read-only
    // to the player.
    pontos.text().setOnChange([this] { pontosChange(); });
    salvar.onClick = [this] { salvarClick(); };
}

void CreationWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

void CreationWindow::ApplyTheme() {
    MainWindow& main = game.main();
    GameWindow::ApplyTheme();
    elem.setCaption(main.elem.text());
    sazon.setCaption(main.sazon.text());
    lua.setCaption(main.luacap.caption());
}

void CreationWindow::Prepare() {
    expic.clear();
    for (Label* label : {&sexocap, &vidacap, &lidecap}) label->setCaption("");
    for (Edit* edit : {&nome, &dono, &senha}) edit->store("");
    for (ScrollBar* bar : {&fbar, &ibar, &pbar}) {
        bar->setEnabled(false);
        bar->setPosition(0);
    }
    // Stored after the bars have gone back to 0, because their change handlers write this field
    // too.
    pontos.store(kFreePoints);
    salvar.setEnabled(false);
}

void CreationWindow::Button1Click() {
    const std::string& folder = game.main().dir.text();
    const auto chosen = game.ports().files.openFile({race::kFileFilter, 1, folder, "", ""});
    // Cancelling keeps the race opened before, with its bars and points as they stand.
    if (!chosen) return;
    RacaMemo.load(*chosen);

    expic.setPicture(game.ports().pictures.load(
        pathInFolder(folder, kPictureFolder, RacaMemo.line(race::kChoicePicture))));
    sexocap.setCaption(RacaMemo.line(race::kSex));
    const std::string& lifeSpan = RacaMemo.line(race::kLifeSpan);
    // The life span line holds either the word for immortal or a number of ticks, which is divided
    // into years for display.
    vidacap.setCaption(lifeSpan == kImmortal
                           ? std::string(kImmortal)
                           : numberText(divide(RacaMemo.number(race::kLifeSpan), creature::kTicksPerYear)) +
                                 kYears);
    lidecap.setCaption(RacaMemo.line(race::kLeaderName));

    for (ScrollBar* bar : {&fbar, &ibar, &pbar}) bar->setEnabled(true);
    setRaceAttributes();
    salvar.setEnabled(true);
}

// Puts the bars back to the race's starting attributes and the free points to 5. It serves both
// the opening of a race and the undoing of an overdraw.
void CreationWindow::setRaceAttributes() {
    const auto limited = [](std::int32_t value) { return std::clamp<std::int32_t>(value, 0, kMostPoints); };
    ibar.setPosition(limited(RacaMemo.number(race::kStartingIntelligence)));
    fbar.setPosition(limited(RacaMemo.number(race::kStartingStrength)));
    pbar.setPosition(limited(RacaMemo.number(race::kStartingPower)));
    // Counts the bars as limited, not the race's raw numbers: strength 23 is held at 20, and with
    // intelligence 4 and power 6 the total is 30 + 5 = 35.
    total.text().storeNumber(fbar.position() + ibar.position() + pbar.position() + kBudgetAboveRace);
    // Moving the bars above wrote a balance against the former total, so the right one is stored
    // once the new total stands.
    pontos.store(kFreePoints);
}

// The balance is recomputed from all three bars instead of adjusted by the step: with a total of
// 20 and bars at 5, 6 and 4 it is 5, and raising the first to 7 makes it 3.
void CreationWindow::spendPoints(const ScrollBar& bar, Label& value) {
    value.setCaption(numberText(bar.position()));
    pontos.text().storeNumber(
        subtract(total.text().number(), fbar.position() + ibar.position() + pbar.position()));
}

void CreationWindow::fbarChange() {
    spendPoints(fbar, fin);
}

void CreationWindow::ibarChange() {
    spendPoints(ibar, iin);
}

void CreationWindow::pbarChange() {
    spendPoints(pbar, pin);
}

// Runs after each change of the balance. With 5 points free, two large steps of 3 lead to 2 and
// then to -1, which triggers the reset; a balance of exactly 0 is allowed.
void CreationWindow::pontosChange() {
    // An overdraw undoes every move the player made since the race was opened.
    if (pontos.text().number() < 0) setRaceAttributes();
}

void CreationWindow::salvarClick() {
    MainWindow& main = game.main();
    const std::string& folder = main.dir.text();
    // The counters stand still from here, so time spent in the dialogs does not alter them. The
    // two early returns below must start them again.
    agetimer.stop();
    htimer.stop();
    // Only the name and the owner are required; an empty password passes.
    if (nome.value().empty() || dono.value().empty()) {
        game.ports().dialogs.warning(kMissingFields);
        agetimer.start();
        htimer.start();
        return;
    }

    // A number missing from the race stops here, before anything is saved; the counters then stay
    // where they stopped until a save goes through.
    fillNewCreature();

    const auto chosen = game.ports().files.saveFile(
        {creature::kFileFilter, 1, folder, nome.value() + kCreatureExtension, ""});
    if (!chosen) {
        agetimer.start();
        htimer.start();
        return;
    }
    const std::string birth = ": Nasce " + CharMemo.line(creature::kName) + "!";
    game.reg().recordFact(EventLogWindow::Fact::Births, birth);
    CharMemo.save(*chosen);
    // The record is saved first, then opened from the same path; the birth is remembered after
    // that, so it goes to the new creature and not to one open before.
    creature.begin(*chosen);
    creature.remember(LifeEventKind::Birth, birth);
    main.ativo.store(marker::kYes);

    close();
    main.EnableCreatureMenus(false);
    main.showCreature(CharMemo.line(creature::kCurrentPicture));

    agetimer.start();
    htimer.start();
    refreshBars();
    main.SavePlay();
}

void CreationWindow::fillNewCreature() {
    namespace c = creature;
    const LineRecord& world = game.main().info;
    // Starts from a fresh record, so nothing remains of a creature made earlier or of an attempt
    // cancelled at the save dialog.
    CharMemo = c::newRecord();

    // The race's lines go in first, because the steps below overwrite some lines and read others
    // back from `CharMemo`.
    for (const race::LineCopy& copy : race::kCopiedIntoCreature)
        CharMemo.setLine(copy.creatureLine, RacaMemo.line(copy.raceLine));
    // The factor is measured against 100, so the race's ages are scaled to between half and
    // double.
    race::scaleAgesInto(RacaMemo, CharMemo, agerandom.value(), 100);

    // One draw shifts both limits, so their distance stays about half that of the race's bases.
    // With bases 80 and 20 and a draw of 30, the highest is 55, the lowest 25 and the starting
    // humour, midway, 40.
    const std::int32_t humour = hrandom.value();
    CharMemo.setNumber(c::kHighestHumour, divide(add(RacaMemo.number(race::kHighestHumourBase), humour), 2));
    CharMemo.setNumber(c::kLowestHumour, divide(add(RacaMemo.number(race::kLowestHumourBase), humour), 2));
    CharMemo.setNumber(c::kHumour,
                       divide(add(CharMemo.number(c::kHighestHumour), CharMemo.number(c::kLowestHumour)), 2));

    // The attributes are taken from the captions, which spendPoints keeps equal to the bars; the
    // creature starts with its power at the maximum.
    CharMemo.setLine(c::kStrength, fin.caption());
    CharMemo.setLine(c::kIntelligence, iin.caption());
    CharMemo.setLine(c::kMaxPower, pin.caption());
    CharMemo.setLine(c::kPower, pin.caption());
    CharMemo.setLine(c::kOwnerConfidence, kStartingConfidence);
    CharMemo.setLine(c::kConfidence, kStartingConfidence);
    CharMemo.setLine(c::kBirthYear, game.main().ano.text());
    // A creature made here has no parents of its own, so the world's god and goddess stand in
    // their place.
    CharMemo.setLine(c::kFather, world.line(world::kGod));
    CharMemo.setLine(c::kMother, world.line(world::kGoddess));
    CharMemo.setLine(c::kBirthElement, elem.caption());
    CharMemo.setLine(c::kBirthSeason, sazon.caption());
    CharMemo.setLine(c::kBirthMoon, lua.caption());
    CharMemo.setLine(c::kName, nome.value());
    CharMemo.setLine(c::kCreator, dono.value());
    setPassword(CharMemo, senha.value());
    // The normal and the blinking picture both start as the same file.
    CharMemo.setLine(c::kCurrentPicture, CharMemo.line(c::kPictureBeforeFirstChange));
    CharMemo.setLine(c::kCurrentBlinkingPicture, CharMemo.line(c::kPictureBeforeFirstChange));
    // Built last, since it reads the generation back from the record filled above.
    CharMemo.setLine(c::kCode,
                     c::identityCode({world.line(world::kCode), RacaMemo.line(race::kCode), elem.caption(),
                                      lua.caption(), sazon.caption(), CharMemo.number(c::kGeneration)}));
}

}  // namespace mrv
