/*
 * Runs an arm wrestling bout against a creature loaded from a file. Button4Click loads and checks
 * the opponent, and Button3Click checks its password and starts the timer quedadebraco. That one
 * timer first counts down and then, at an interval set by the opponent's strength, narrows the
 * bar, while goClick widens it. An empty bar loses and one wider than 127 wins; both ways go
 * through endBout, which resets the panel for the next bout.
 */
#include "game/activities/laboratory_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"

#include <algorithm>
#include <string>

namespace mrv {
namespace {

namespace c = creature;

constexpr Millis kCountdownTick = 1000;
// The opponent pulls once every this many ms, less two for each point of its strength.
constexpr std::int32_t kSlowestPull = 200;
constexpr std::int32_t kPullPerStrength = 2;
constexpr Millis kFastestPull = 1;

constexpr int kBarStart = 64;
constexpr int kBarWon = 127;
constexpr int kBarHeight = 16;
constexpr int kPlayerPull = 2;

constexpr const char* kCountdownStart = "3";
constexpr const char* kLastCount = "1";
constexpr const char* kGo = "Vai!";
constexpr const char* kNoOpponentAfterBout = "(nenhum)";

constexpr const char* kInvalidOpponent = "Oponente inválido!";
constexpr const char* kAskPassword = "Digite a senha.";
constexpr const char* kWrongPassword = "Senha incorreta!";
constexpr const char* kLost = " perdeu!";
constexpr const char* kWon = " venceu!";
constexpr std::int32_t kBoutConfidence = 2;

constexpr const char* kOpponentFirst = "Escolha um oponente primeiro";
constexpr const char* kBoutUnderWay = "A queda de braço já começou";

}  // namespace

int LaboratoryWindow::barWidth() const {
    return barverm.geometry() ? barverm.geometry()->width : 0;
}

void LaboratoryWindow::setBarWidth(int width) {
    barverm.resize(width, kBarHeight);
}

void LaboratoryWindow::Button4Click() {
    // Turned off before the file dialog, so a cancelled choice or an invalid opponent, whose
    // record is already in barmemo, cannot lead to a bout.
    Button3.disableFor(kOpponentFirst);
    const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, game.main().dir.text(), "", ""});
    if (!chosen) return;
    barmemo.load(*chosen);
    const bool invalid = barmemo.line(c::kCode) == game.creature().code() ||
                         barmemo.number(c::kAge) < barmemo.number(c::kChildhoodAge) ||
                         barmemo.line(c::kLifeState) == marker::kDead;
    if (invalid) {
        game.ports().dialogs.information(kInvalidOpponent);
        return;
    }
    barnome.setCaption(barmemo.line(c::kName));
    Button3.setEnabled(true);
    game.ports().dialogs.information(kAskPassword);
}

void LaboratoryWindow::Button3Click() {
    if (!verifyPassword(barmemo, senha.value())) {
        game.ports().dialogs.information(kWrongPassword);
        return;
    }
    // Kept for the whole bout: it sets the pace of the pulls and, on a win, the practice gained.
    opponentStrength = barmemo.number(c::kStrength);
    Button4.disableFor(kBoutUnderWay);
    Button3.disableFor(kBoutUnderWay);
    go.setDisabledHint(std::string("Espere o \"") + kGo + "\" para puxar");
    quedadebraco.setInterval(kCountdownTick);
    countcap.setCaption(kCountdownStart);
    quedadebraco.start();
}

void LaboratoryWindow::quedadebracoTimer() {
    // From "3", the first tick shows 2 and the second 1; the third shows the go sign and already
    // makes the opponent's first pull.
    if (countcap.caption() == kLastCount) {
        pulling = true;
        countcap.setCaption(kGo);
        // Strength 50 gives a pull every 100 ms; at 100 the result is 0, which is raised to 1 ms.
        const std::int32_t pull = subtract(kSlowestPull, multiply(kPullPerStrength, opponentStrength));
        quedadebraco.setInterval(std::max<Millis>(pull, kFastestPull));
    }
    // Skipped once pulling is set, since the caption is then the go sign and no longer a number.
    if (!pulling) countcap.setCaption(numberText(subtract(parseNumber(countcap.caption()), 1)));
    if (pulling) {
        go.setEnabled(true);
        setBarWidth(barWidth() - 1);
        // From the starting width of 64, an unanswered opponent wins in 64 pulls.
        if (barWidth() == 0) {
            endBout(kLost);
            game.creature().changeConfidence(-kBoutConfidence);
        }
    }
}

void LaboratoryWindow::goClick() {
    setBarWidth(barWidth() + kPlayerPull);
    // Without any pull from the opponent, 32 clicks take the bar from 64 to 128 and win.
    if (barWidth() > kBarWon) {
        endBout(kWon);
        game.creature().changeConfidence(kBoutConfidence);
        // The reset in endBout leaves opponentStrength alone, so it can still be used here: an
        // opponent of 30 gives 15.
        game.creature().practiseStrength(divide(opponentStrength, 2));
    }
}

void LaboratoryWindow::endBout(const char* verdict) {
    // Stopped before the message, so that no further pull arrives while it is open.
    quedadebraco.stop();
    pulling = false;
    game.ports().dialogs.information(game.creature().name() + verdict);
    ResetArmWrestling();
}

void LaboratoryWindow::ResetArmWrestling() {
    quedadebraco.stop();
    Button3.disableFor(kOpponentFirst);
    Button4.setEnabled(true);
    senha.store("");
    go.disableFor("Comece uma queda de braço primeiro");
    countcap.setCaption("");
    setBarWidth(kBarStart);
    pulling = false;
    barnome.setCaption(kNoOpponentAfterBout);
}

}  // namespace mrv
