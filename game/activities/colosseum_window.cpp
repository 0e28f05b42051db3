/*
 * Sets up the colosseum window, takes an opponent from a file and starts or abandons a fight.
 * wireControls ties buttons, timers and cells to their handlers; a fight then goes from ResetArena
 * through Button5Click, which judges the opponent, to okClick, which checks the password, reads
 * both fighters and gives the first turn. The cell ativo is the switch the rest hangs on: a change
 * in it turns the ball watch on or off and renews the button hints. ResetArena must come before a
 * fight, since it clears the count, the script and morto.
 */
#include "game/activities/colosseum_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"
#include "records/world_record.h"

#include <cstddef>

namespace mrv {
namespace {

namespace c = creature;
using colosseum::Side;

// The chance counters all turn on one 1-ms timer.
constexpr Millis kCounterInterval = 1;
constexpr Millis kBallShownAfterTaken = 1500;

constexpr const char* kColumnPicture = "img2\\coluna.bmp";
// In the order of kBallKinds, since brandChange uses one index for both the kind and the picture.
constexpr const char* kBallPictures[] = {"img2\\bola1.bmp", "img2\\bola2.bmp", "img2\\bola3.bmp",
                                         "img2\\bola4.bmp"};

constexpr const char* kChooseOpponent = "Escolha seu oponente";
constexpr const char* kSpecialAttack = "Ataque Especial";
constexpr const char* kNoPower = "Não é possível entrar no Coliseu com Poder 0 (zero)!";
constexpr const char* kAskPassword = "Digite a senha.";
constexpr const char* kWrongPassword = "Senha incorreta!";
constexpr const char* kLeftFight = " perdeu confiança por sair no meio de uma luta!";
constexpr std::int32_t kConfidenceAtStake = 5;
constexpr std::int32_t kVitalityPerPower = 5;

// Why a button of the arena is off.
constexpr const char* kFightUnderWay = "A luta já começou";
constexpr const char* kOpponentFirst = "Escolha um oponente em Abrir primeiro";
constexpr const char* kDuringAFight = "Só durante uma luta";
constexpr const char* kWaitYourTurn = "Espere a vez do seu morvelo";

constexpr const char* kAccepted = "p";
struct Refusal {
    const char* verdict;
    const char* text;
};
constexpr Refusal kRefusals[] = {
    {"n1", "O morvelo não pode lutar contra si mesmo!"},
    {"n2", "Oponente muito jovem!"},
    {"n3", "Oponente morto!"},
    {"n4", "Oponente muito fraco!"},
};

// The verdict on an opponent: each failing test overwrites the one before, so only the last is told.
std::string verdictOn(const LineRecord& opponent, const std::string& ownCode) {
    // An opponent that is both the open creature itself and without power gives n4, not n1. An age
    // equal to the childhood age passes, since only a lower one gives n2.
    std::string verdict = kAccepted;
    if (opponent.line(c::kCode) == ownCode) verdict = "n1";
    if (opponent.number(c::kAge) < opponent.number(c::kChildhoodAge)) verdict = "n2";
    if (opponent.line(c::kLifeState) == marker::kDead) verdict = "n3";
    if (opponent.number(c::kPower) < 1) verdict = "n4";
    return verdict;
}

}  // namespace

// movetimer starts with the interval at index 1, and wireControls checks rb2, the button for that
// index, to match. The counters take randomtimer and brandWatch takes brand, so these must stay
// declared before their users in the class: declaration order, not this list, decides
// construction. wireControls ends in ResetArena, which reads the main window's world record, so
// game.main() must already work.
ColosseumWindow::ColosseumWindow(Game& game)
    : GameWindow(game, kId, "Coliseu"),
      movetimer(game.scheduler(), colosseum::kStepIntervals[1], false),
      randomtimer(game.scheduler(), kCounterInterval),
      btimer(game.scheduler(), 0, false),
      bolinhatimer(game.scheduler(), kBallShownAfterTaken, false),
      random(randomtimer, 5, 1, WrapRule::equals(21, 5)),
      btiporand(randomtimer, 1, 1, WrapRule::above(10, 1)),
      bposrand(randomtimer, 1, 1, WrapRule::above(3, 1)),
      bforrand(randomtimer, 1, 1, WrapRule::above(100, 1)),
      brand(randomtimer, 1, 7, WrapRule::above(500, 1)),
      dura(randomtimer, 5, 1, WrapRule::above(10, 5)),
      brandWatch(game.scheduler(), brand, kBallValue, [this] { brandChange(); }) {
    declareTheme({.panels = {&Panel1, &Panel2},
                  .textFields = {&senha, &dados1, &dados2, &rb1, &rb2, &rb3, &countedit}});
    wireControls();
}

void ColosseumWindow::wireControls() {
    senha.setMasked(true);
    ok.setDefault(true);
    countedit.setReadOnly(true);
    rb2.setChecked(true);
    senha.setHint("A senha do oponente");
    Button5.setHint("Escolha o morvelo oponente");
    Button5.setDisabledHint(kFightUnderWay);
    ok.setHint("Começa a luta, se a senha estiver certa");
    bola.setHint("Clique na bola antes que ela suma para o bônus ficar com seu morvelo");
    countedit.setHint(
        "Ataques seguidos do tipo do ataque especial: com 10 ou mais, a vitória fortalece o ataque especial");
    rb1.setHint("Luta devagar");
    rb2.setHint("Luta na velocidade normal");
    rb3.setHint("Luta depressa");
    Button1.setHint("Chama o familiar do seu morvelo para a luta, uma vez por luta");
    af1.setHint("Ataca com a Força do seu morvelo");
    ap1.setHint("Ataca com a Inteligência do seu morvelo");
    ae1.setHint("Usa o ataque especial do seu morvelo");
    explainFight();
    Button5.onClick = [this] { Button5Click(); };
    ok.onClick = [this] { okClick(); };
    af1.onClick = [this] { af1Click(); };
    ap1.onClick = [this] { ap1Click(); };
    ae1.onClick = [this] { ae1Click(); };
    af1.onMouseMove = [this] { af1MouseMove(); };
    ap1.onMouseMove = [this] { ap1MouseMove(); };
    ae1.onMouseMove = [this] { ae1MouseMove(); };
    Button1.onClick = [this] { Button1Click(); };
    for (std::size_t speed = 0; speed < speeds.size(); ++speed)
        speeds[speed]->onClick = [this, speed] { rbClick(static_cast<int>(speed)); };
    bola.onClick = [this] { bolaClick(); };

    ref.setOnChange([this] { refChange(); });
    move.setOnChange([this] { moveChange(); });
    // Starting, winning, losing and leaving a fight all store in ativo and so pass through this
    // handler; none of them has to switch the watch or the hints itself.
    ativo.setOnChange([this] {
        brandWatch.setEnabled(fighting());
        explainFight();
        // A ball still up when a fight ends would go to the opponent in an empty arena.
        if (!fighting()) {
            btimer.stop();
            bola.hide();
        }
    });
    movetimer.setHandler([this] { movetimerTimer(); });
    btimer.setHandler([this] { btimerTimer(); });
    bolinhatimer.setHandler([this] { bolinhatimerTimer(); });

    using colosseum::kFighterSide;
    using colosseum::kShotSide;
    pic1.setGeometry({colosseum::kPlayerRest, colosseum::kFighterTop, kFighterSide, kFighterSide});
    pic2.setGeometry({colosseum::kOpponentRest, colosseum::kFighterTop, kFighterSide, kFighterSide});
    atpic.setGeometry({colosseum::kShotOnPlayer.left, colosseum::kShotOnPlayer.top, kShotSide, kShotSide});
    for (PictureBox* picture : {&pic1, &pic2, &atpic}) picture->setTransparent(true);
    bola.setGeometry({kBallPlaces[0], kBallTop, 24, 24});
    atpic.hide();
    bola.hide();
    bola1.hide();
    bola2.hide();
    hideBlow();
    dados1.hide();
    dados2.hide();
    ResetArena();
    onClose = [this] { FormClose(); };
}

void ColosseumWindow::FormCreate() {
    markCreated();
    ApplyTheme();
    const std::string& dir = game.main().dir.text();
    Pictures& pictures = game.ports().pictures;
    const Picture column = pictures.load(dataPath(dir, kColumnPicture));
    coluna1.setPicture(column);
    coluna2.setPicture(column);
    // Read once here; brandChange and the ball handlers only pass the loaded pictures on.
    for (std::size_t kind = 0; kind < balls.size(); ++kind)
        balls[kind] = pictures.load(dataPath(dir, kBallPictures[kind]));
}

bool ColosseumWindow::fighting() const {
    return ativo.text() == marker::kYes;
}

void ColosseumWindow::showFromMainWindow() {
    OpenCreature& creature = game.creature();
    LineRecord& world = game.main().info;
    // Done before ResetArena, which copies the champion from this record into camp. With no
    // champion yet, the open creature takes the title without a fight.
    if (world.line(world::kChampion) == marker::kNil) world.setLine(world::kChampion, creature.name());
    if (creature.livePower().number() <= 0) {
        game.ports().dialogs.information(kNoPower);
        return;
    }
    ResetArena();
    show();
    game.main().CoverButtons();
}

// Runs at construction, when the window is shown and at the start of Button5Click. It leaves
// opmemo and opponentPath alone, so that the last opponent can be offered again.
void ColosseumWindow::ResetArena() {
    bolinhatimer.stop();
    btimer.stop();
    bola1.hide();
    bola2.hide();
    // A ball left over from the last fight would hand out a bonus in an empty arena.
    bola.hide();
    camp.setCaption(game.main().info.line(world::kChampion));
    lastAttackType = "N";
    senha.setEnabled(true);
    Button5.setEnabled(true);
    specialValues = {};
    moves = {};
    // endTurn would take a mark left by the last fight as a fall and end the next fight after its
    // first turn.
    morto.store(marker::kNo);
    Panel1.setEnabled(true);
    dados1.hide();
    dados2.hide();
    ativo.store(marker::kNo);
    senha.store("");
    ok.disableFor(kOpponentFirst);
    oplabel.setCaption(kChooseOpponent);
    for (PictureBox* picture : {&pic1, &pic2, &atpic, &fampic1, &fampic2}) picture->clear();
    Bevel1.setHint("");
    Bevel2.setHint("");
    Button1.disableFor(kDuringAFight);
    disablePlayerAttacks();
    countedit.store("0");
    ae1.setCaption(kSpecialAttack);
}

// ok is off from ResetArena on and comes back only when the verdict is p, so okClick can count on
// a judged opponent in opmemo. A refused opponent is kept as well: cancelling the file box later
// judges it again, which matters when another creature has been opened since.
void ColosseumWindow::Button5Click() {
    ResetArena();
    const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, game.programFolder(), "", ""});
    if (chosen) {
        // Judged whole before it is taken: a file that fails to read leaves the last opponent offered.
        LineRecord candidate;
        candidate.load(*chosen);
        const std::string verdict = verdictOn(candidate, game.creature().code());
        opmemo = std::move(candidate);
        opponentPath = *chosen;
        pode.store(verdict);
    } else if (opponentPath.empty()) {
        // Nobody was ever chosen: there is no one to offer.
        return;
    } else {
        // The last opponent is offered again, judged against the creature open now.
        pode.store(verdictOn(opmemo, game.creature().code()));
    }
    if (pode.text() == kAccepted) {
        oplabel.setCaption(opmemo.line(c::kName));
        game.ports().dialogs.information(kAskPassword);
        ok.setEnabled(true);
        return;
    }
    for (const Refusal& refusal : kRefusals) {
        if (pode.text() == refusal.verdict) game.ports().dialogs.information(refusal.text);
    }
}

void ColosseumWindow::okClick() {
    // A wrong password changes nothing: ok stays on and the player can try again.
    if (!verifyPassword(opmemo, senha.value())) {
        game.ports().dialogs.warning(kWrongPassword);
        return;
    }
    OpenCreature& creature = game.creature();
    Pictures& pictures = game.ports().pictures;
    const std::string& dir = game.programFolder();
    // Everything the fight will read of either record, read before anything changes.
    colosseum::Contender own = colosseum::readContender(creature.record(), pictures, dir);
    colosseum::Contender rival = colosseum::readContender(opmemo, pictures, dir);
    // The opponent's turns play on a timer, where a picture that fails would stall the fight: they are
    // all read now. The player's own are read when the player calls on them.
    rival.loadShot(pictures);
    rival.loadFamiliar(pictures);
    // The player's strength and intelligence include the creature's bonuses and its vitality comes
    // from the live power; the opponent has only what its file holds. A strength of 20 with a
    // bonus of 3 enters as 23, and a power of 12 as a vitality of 60.
    const std::int32_t ownStrength = add(own.strength, creature.strengthBonus().number());
    const std::int32_t ownIntelligence = add(own.intelligence, creature.intelligenceBonus().number());
    const std::int32_t ownVitality = multiply(creature.livePower().number(), kVitalityPerPower);
    const std::int32_t rivalVitality = multiply(opmemo.number(c::kPower), kVitalityPerPower);
    // Its practice counts are raised in its file when it wins.
    for (const int line : {c::kStrengthPractice, c::kPowerPractice}) opmemo.number(line);
    player = std::move(own);
    opponent = std::move(rival);

    // Stored before the attack buttons are enabled: the handler runs explainFight, which would
    // otherwise overwrite the hint enablePlayerAttacks gives a creature without a special attack.
    ativo.store(marker::kYes);
    Button5.setEnabled(false);
    ok.disableFor(kFightUnderWay);
    senha.disableFor(kFightUnderWay);

    // From here on the fight changes these cells, while player and opponent keep the values they
    // were read with, which the practice gains use.
    fighter1.strength.storeNumber(ownStrength);
    fighter1.intelligence.storeNumber(ownIntelligence);
    fighter1.vitality.storeNumber(ownVitality);
    fighter2.strength.storeNumber(opponent.strength);
    fighter2.intelligence.storeNumber(opponent.intelligence);
    fighter2.vitality.storeNumber(rivalVitality);

    dados1.setCaption(player.name);
    dados2.setCaption(opponent.name);
    oplabel.setCaption(player.name + " X " + opponent.name);
    dados1.show();
    dados2.show();
    Button1.setEnabled(player.hasFamiliar());
    Button1.setDisabledHint("Seu morvelo não tem familiar");

    // The opponent's familiar comes by itself and is tested only here, against the element of the
    // moment; the player has to call with Button1. Its values are added after the base values are
    // stored, or those would overwrite them.
    if (opponent.hasFamiliar() && opponent.familiarElement == game.main().elem.text()) {
        Bevel2.setHint(opponent.familiarName);
        fampic2.setPicture(opponent.familiar);
        fighter2.strength.addNumber(opponent.familiarStrength);
        fighter2.intelligence.addNumber(opponent.familiarIntelligence);
    }
    pic1.setPicture(player.normal);
    pic2.setPicture(opponent.normal);

    // A tune that cannot play is told, and the fight goes on without it.
    game.dispatcher().run([this] {
        MusicWindow& music = game.musi();
        if (music.playerFile() != music.combate.value()) music.playTheme(music.combate.value());
    });
    // Only the value 1 gives the player the first turn. Otherwise the attack buttons stay off, as
    // ResetArena left them, until the opponent's turn ends.
    if (game.repro().sexim.value() == 1) {
        enablePlayerAttacks();
    } else {
        OpponentTurn();
    }
}

void ColosseumWindow::Button1Click() {
    // Under another element the button stays on, so the player can try again once the element has
    // changed. After a successful call it goes off, which keeps the bonus to one per fight.
    if (player.familiarElement != game.main().elem.text()) {
        game.ports().dialogs.information("É preciso chamar o Familiar sob seu próprio elemento!");
        return;
    }
    player.loadFamiliar(game.ports().pictures);
    Bevel1.setHint(player.familiarName);
    fampic1.setPicture(player.familiar);
    fighter1.strength.addNumber(player.familiarStrength);
    fighter1.intelligence.addNumber(player.familiarIntelligence);
    Button1.disableFor("O familiar já veio para esta luta");
}

void ColosseumWindow::rbClick(int speed) {
    // speed is the button's place in speeds, 0 to 2, and must be a valid index of kStepIntervals.
    movetimer.setInterval(colosseum::kStepIntervals[static_cast<std::size_t>(speed)]);
}

void ColosseumWindow::FormClose() {
    // Leaving costs the same 5 confidence as a defeat, but no win is recorded: the opponent gains
    // no practice and a champion who leaves keeps the title.
    if (fighting()) {
        // Dropped before the box, which would otherwise let the turn play on behind it.
        dropFight();
        OpenCreature& creature = game.creature();
        game.ports().dialogs.information(creature.name() + kLeftFight);
        creature.changeConfidence(-kConfidenceAtStake);
    }
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

void ColosseumWindow::explainFight() {
    const bool on = fighting();
    for (Button* attack : {&af1, &ap1, &ae1}) attack->setDisabledHint(on ? kWaitYourTurn : kDuringAFight);
    // Once a fight is over, another starts only from a new opponent.
    if (!on) {
        ok.setDisabledHint(kOpponentFirst);
        senha.setDisabledHint(kOpponentFirst);
    }
}

void ColosseumWindow::dropFight() {
    // The step timer stops first, so that no step moves the fighters after they are put back.
    movetimer.stop();
    btimer.stop();
    bola.hide();
    hideBlow();
    disablePlayerAttacks();
    Button1.disableFor(kDuringAFight);
    // A turn broken off halfway can leave a fighter away from its place, and ResetArena does not
    // move the fighters back.
    pic1.moveTo(colosseum::kPlayerRest, colosseum::kFighterTop);
    pic2.moveTo(colosseum::kOpponentRest, colosseum::kFighterTop);
    // The next fight's first step must be taken even if it is the step this one stopped at.
    move.store("0");
    // The handler of ativo now switches the watch off, so no new ball comes up while FormClose
    // shows its message.
    ativo.store(marker::kNo);
}

}  // namespace mrv
