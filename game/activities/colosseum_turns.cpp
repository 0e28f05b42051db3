/*
 * Plays the colosseum's turns, settles the outcome and hands out the bonus balls. An attack button
 * or OpponentTurn picks a script through playScript; movetimer then counts ref up, refChange
 * copies that slot of the script into move, and moveChange performs the step or calls endTurn.
 * endTurn passes the turn across or, when morto names a fallen fighter, goes on to PlayerWins or
 * OpponentWins. The ball runs beside the turns on btimer and changes the same live values in
 * fighter1 and fighter2.
 */
#include "game/activities/colosseum_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <algorithm>
#include <cstddef>

namespace mrv {
namespace {

namespace c = creature;
using colosseum::Attack;
using colosseum::Side;

// These match the type a special attack carries, which ae1Click copies into lastAttackType and
// trainChain compares. kNoChain must differ from both, or a chain could start without a special
// attack.
constexpr const char* kPhysical = "For";
constexpr const char* kPsychic = "Int";
constexpr const char* kNoChain = "N";
constexpr std::int32_t kTrainedAfter = 10;
constexpr std::int32_t kConfidenceAtStake = 5;
constexpr Millis kTenthOfASecond = 100;

// The bonus ball kinds by btiporand: 1 to 3, 4 to 6, 7 to 9 and 10.
struct BallKind {
    std::int32_t upTo;
    const char* name;
};
constexpr BallKind kBallKinds[] = {{3, "for"}, {6, "int"}, {9, "pod"}, {10, "all"}};

// Twice the difference by which the loser's value exceeds the winner's, and never less than 2.
std::int32_t practiceGain(std::int32_t loser, std::int32_t winner) {
    // A loser at 40 against a winner at 25 gives 15 and so 30; a loser at 20 against 25 gives -5,
    // raised to 1 and so 2.
    return multiply(2, std::max(1, subtract(loser, winner)));
}

}  // namespace

void ColosseumWindow::enablePlayerAttacks() {
    af1.setEnabled(true);
    ap1.setEnabled(true);
    // explainFight gave ae1 the hint to wait when the fight began; a creature without a special
    // attack gets its own reason here. The caption is also the name strengthenSpecialAttack
    // reports.
    const bool special = player.special.present();
    ae1.setEnabled(special);
    if (!special) ae1.setDisabledHint("Seu morvelo não tem ataque especial");
    if (special) ae1.setCaption(player.special.name);
}

void ColosseumWindow::disablePlayerAttacks() {
    for (Button* attack : {&af1, &ap1, &ae1}) attack->setEnabled(false);
}

bool ColosseumWindow::isChampion(const colosseum::Contender& fighter) const {
    return fighter.name == camp.caption();
}

// The attacker's shot picture must be loaded before a special attack is played: ae1Click loads the
// player's and okClick the opponent's. A champion plays its own variant of the script.
void ColosseumWindow::playScript(Side side, Attack attack) {
    const colosseum::Contender& attacker = side == Side::Player ? player : opponent;
    const colosseum::MoveScript* script = colosseum::findScript(side, attack, attacker.special.kind);
    if (attack == Attack::Special) {
        atpic.setPicture(attacker.shot);
        atpic.moveTo(script->shotStart->left, script->shotStart->top);
    }
    moves = isChampion(attacker) ? script->champion : script->plain;
    ref.store("0");
    movetimer.start();
}

// A chain begins only with a special attack, which leaves its type in lastAttackType and the count
// at 0. Each later attack of that type adds 1; one of the other type sets kNoChain, and nothing
// counts until the special attack is used again. After an Int special, three psychic attacks give
// 3 and a physical one then gives 0.
void ColosseumWindow::trainChain(const char* type) {
    if (lastAttackType == type) {
        countedit.text().addNumber(1);
    } else {
        lastAttackType = kNoChain;
        countedit.store("0");
    }
}

void ColosseumWindow::af1Click() {
    trainChain(kPhysical);
    playScript(Side::Player, Attack::Physical);
    disablePlayerAttacks();
}

void ColosseumWindow::ap1Click() {
    trainChain(kPsychic);
    playScript(Side::Player, Attack::Psychic);
    disablePlayerAttacks();
}

void ColosseumWindow::ae1Click() {
    player.loadShot(game.ports().pictures);
    lastAttackType = player.special.type;
    countedit.store("0");
    specialValues = player.special.values;
    playScript(Side::Player, Attack::Special);
    disablePlayerAttacks();
}

void ColosseumWindow::pointAt(CounterCell& counter) {
    // Moving the mouse over an attack button shifts brand, which decides when a ball comes up, and
    // one counter that decides the ball's kind, place or amount.
    brand.nudge(1);
    counter.nudge(1);
}

void ColosseumWindow::af1MouseMove() {
    pointAt(btiporand);
}

void ColosseumWindow::ap1MouseMove() {
    pointAt(bposrand);
}

void ColosseumWindow::ae1MouseMove() {
    pointAt(bforrand);
}

void ColosseumWindow::OpponentTurn() {
    const bool heads = game.repro().sexim.value() == 1;
    if (heads) {
        // The live values are compared, so a ball or a familiar can change the choice; a tie goes
        // to the physical attack.
        const bool stronger = fighter2.strength.number() >= fighter2.intelligence.number();
        playScript(Side::Opponent, stronger ? Attack::Physical : Attack::Psychic);
    } else {
        playScript(Side::Opponent, opponent.special.present() ? Attack::Special : Attack::Physical);
    }
}

void ColosseumWindow::movetimerTimer() {
    ref.addNumber(1);
}

void ColosseumWindow::refChange() {
    const std::int32_t slot = ref.number();
    // Slots count from 1 and the array from 0, so slot 1 reads moves[0]. The 0 that playScript
    // stores in ref falls outside the range and plays nothing.
    if (slot >= 1 && slot <= colosseum::kScriptSlots)
        move.storeNumber(moves[static_cast<std::size_t>(slot - 1)]);
}

colosseum::Fighter ColosseumWindow::fighter(Side side) {
    if (side == Side::Player)
        return {fighter1,      isChampion(player), player.special, pic1,
                player.normal, player.blinking,    dano1,          revi1};
    return {fighter2, isChampion(opponent), opponent.special, pic2, opponent.normal, opponent.blinking, dano2,
            revi2};
}

void ColosseumWindow::moveChange() {
    const std::int32_t code = move.number();
    const Side side = colosseum::sideOf(code);
    if (colosseum::stepCode(code).action == colosseum::Action::EndTurn) return endTurn(side);
    colosseum::Fighter attacker = fighter(side);
    colosseum::Fighter defender = fighter(side == Side::Player ? Side::Opponent : Side::Player);
    colosseum::performStep(code, attacker, defender, blow, random.value());
}

void ColosseumWindow::hideBlow() {
    atpic.hide();
    for (Label* label : {&dano1, &dano2, &revi1, &revi2}) label->hide();
}

void ColosseumWindow::endTurn(Side side) {
    // Stopped before the outcome is looked at, so that no step plays behind a message box;
    // playScript starts the timer again for the next turn.
    movetimer.stop();
    hideBlow();
    // A fighter can fall in its own turn too (a special attack whose heal is negative): whoever fell loses
    // then as well, so that no fight is left without a turn.
    if (morto.text() == "1") return OpponentWins();
    if (morto.text() == "2") return PlayerWins();
    if (side == Side::Player) return OpponentTurn();
    enablePlayerAttacks();
}

void ColosseumWindow::newChampion(const colosseum::Contender& winner) {
    // Record and caption change together: isChampion compares with the caption, and ResetArena
    // refills the caption from the record.
    game.main().info.setLine(world::kChampion, winner.name);
    camp.setCaption(winner.name);
    const char* title =
        winner.sex == marker::kFemale ? " é a nova Campeã do Coliseu!" : " é o novo Campeão do Coliseu!";
    if (winner.sex == marker::kMale || winner.sex == marker::kFemale)
        game.reg().recordFact(EventLogWindow::Fact::Champions, ": " + winner.name + title);
}

void ColosseumWindow::PlayerWins() {
    Button5.setEnabled(true);
    if (isChampion(opponent)) newChampion(player);
    OpenCreature& creature = game.creature();
    creature.remember(LifeEventKind::Victory,
                      ": " + player.name + " vence " + opponent.name + " no Coliseu!");
    game.ports().dialogs.information(player.name + " venceu!");
    ativo.store(marker::kNo);
    creature.changeConfidence(kConfidenceAtStake);
    // The gains compare the values read when the fight began, without familiars, balls or damage.
    creature.practiseStrength(practiceGain(opponent.strength, player.strength));
    creature.practisePower(practiceGain(opponent.maxPower, player.maxPower));
    if (countedit.text().number() >= kTrainedAfter) strengthenSpecialAttack();
    game.main().SavePlay();
}

void ColosseumWindow::strengthenSpecialAttack() {
    for (std::int32_t& value : specialValues) {
        // Only values above 0 grow: 3 becomes 4, while 0 and -2 stay as they are.
        if (value > 0) value = add(value, 1);
    }
    for (std::size_t i = 0; i < specialValues.size(); ++i)
        game.creature().writeNumber(c::kSpecialAttack + attack::kHealing + static_cast<int>(i),
                                    specialValues[i]);
    game.ports().dialogs.information(ae1.caption() + " de " + player.name + " está mais forte!");
}

void ColosseumWindow::OpponentWins() {
    Button5.setEnabled(true);
    if (isChampion(player)) newChampion(opponent);
    game.creature().remember(LifeEventKind::Defeat,
                             ": " + player.name + " perde para " + opponent.name + " no Coliseu!");
    game.ports().dialogs.information(opponent.name + " venceu!");
    ativo.store(marker::kNo);
    game.creature().changeConfidence(-kConfidenceAtStake);
    // Written to its file whole or not at all; the record in memory follows only a good write.
    LineRecord winner = opmemo;
    winner.addNumber(c::kStrengthPractice, practiceGain(player.strength, opponent.strength));
    winner.addNumber(c::kPowerPractice, practiceGain(player.maxPower, opponent.maxPower));
    winner.save(opponentFile());
    opmemo = std::move(winner);
    game.main().SavePlay();
}

void ColosseumWindow::brandChange() {
    if (!fighting()) return;
    const std::int32_t place = bposrand.value();
    bola.moveTo(kBallPlaces[static_cast<std::size_t>(std::clamp(place, 1, 3) - 1)], kBallTop);
    const std::int32_t kind = btiporand.value();
    for (std::size_t i = 0; i < std::size(kBallKinds); ++i) {
        // The first kind whose limit is not passed is taken: 5 passes 3 but not 6, so it gives int
        // and balls[1].
        if (kind > kBallKinds[i].upTo) continue;
        btipo.store(kBallKinds[i].name);
        bola.setPicture(balls[i]);
        break;
    }
    bola.show();
    // With dura at 7 the player has 700 ms to click before btimerTimer gives the ball to the
    // opponent.
    btimer.setInterval(multiply(dura.value(), kTenthOfASecond));
    btimer.stop();
    btimer.start();
}

namespace {

// What a taken ball gives: B to the values its kind names.
void giveBall(const std::string& kind, colosseum::FighterValues& taker, std::int32_t amount) {
    const bool all = kind == "all";
    if (all || kind == "for") taker.strength.addNumber(amount);
    if (all || kind == "int") taker.intelligence.addNumber(amount);
    if (all || kind == "pod") taker.vitality.addNumber(amount);
}

}  // namespace

void ColosseumWindow::bolaClick() {
    bola1.setPicture(bola.picture());
    bola1.show();
    bolinhatimer.start();
    bola.hide();
    btimer.stop();
    giveBall(btipo.text(), fighter1, bforrand.value());
}

void ColosseumWindow::btimerTimer() {
    bola2.setPicture(bola.picture());
    bola2.show();
    bolinhatimer.start();
    bola.hide();
    btimer.stop();
    giveBall(btipo.text(), fighter2, bforrand.value());
}

void ColosseumWindow::bolinhatimerTimer() {
    // Both small pictures share this timer, so both go when it runs out, whichever side took the
    // last ball.
    bola1.hide();
    bola2.hide();
    bolinhatimer.stop();
}

}  // namespace mrv
