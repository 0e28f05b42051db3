// The blessings: when the calendar comes back to the creature's moon phase, season or element of
// birth, it may take that blessing once.
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/numbers.h"

#include <functional>
#include <span>

namespace mrv {
namespace {

namespace c = creature;

// The waning moon's ageing: as fast as the age tick can go.
constexpr std::int32_t kFastestAgeing = 1;

// One row of a blessing table: the calendar text that selects it, the two halves of the
// announcement, and the change it makes. Every entry receives the window as well, since the waning
// moon acts on a timer there and not on the creature.
struct Blessing {
    const char* when;
    const char* blessed;
    const char* effect;
    std::function<void(OpenCreature&, MainWindow&)> apply;
};

const Blessing kMoonBlessings[] = {
    {"Cheia", " recebeu a bênção da Lua Cheia.", " Força duplica.",
     [](OpenCreature& creature, MainWindow&) {
         // Adds the full strength to the bonus: at strength 40 the bonus grows by 40. The strength
         // is read before the practice runs, so practising cannot alter the amount.
         creature.strengthBonus().addNumber(creature.number(c::kStrength));
         creature.practiseStrength(5);
     }},
    {"Crescente", " recebeu a bênção da Lua Crescente.", " Inteligência duplica.",
     [](OpenCreature& creature, MainWindow&) {
         creature.intelligenceBonus().addNumber(creature.number(c::kIntelligence));
         creature.practiseIntelligence(5);
     }},
    {"Nova", " recebeu a bênção da Lua Nova.", " Confiança perfeita, Poder total, Depressão.",
     [](OpenCreature& creature, MainWindow&) {
         // Humour and confidence are overwritten with fixed values rather than changed by a step,
         // so what they were before is lost.
         creature.liveHumour().store("1");
         creature.liveConfidence().store("50");
         creature.livePower().storeNumber(creature.number(c::kMaxPower));
     }},
    {"Minguante", " recebeu a bênção da Lua Minguante.", " Envelhecimento acelerado.",
     [](OpenCreature&, MainWindow& main) { main.agetimer.setInterval(kFastestAgeing); }},
};

const Blessing kSeasonBlessings[] = {
    {"Verão", " recebeu a bênção do Verão.", " Força duplica, Poder + 50%, Humor + 5.",
     [](OpenCreature& creature, MainWindow&) {
         creature.changeHumour(5);
         creature.strengthBonus().addNumber(creature.number(c::kStrength));
         // Power moves by a share of its maximum, not of its present value: with a maximum of 60
         // this passes 30.
         creature.changePower(divide(creature.number(c::kMaxPower), 2));
         creature.practiseStrength(15);
     }},
    {"Outono", " recebeu a bênção do Outono.", " Força + 25%, Inteligência + 25%, Poder + 25%.",
     [](OpenCreature& creature, MainWindow&) {
         // Each share is taken from its own value: strength 40 adds 10 and intelligence 20 adds 5.
         creature.strengthBonus().addNumber(divide(creature.number(c::kStrength), 4));
         creature.intelligenceBonus().addNumber(divide(creature.number(c::kIntelligence), 4));
         creature.changePower(divide(creature.number(c::kMaxPower), 4));
         creature.practiseStrength(10);
         creature.practiseIntelligence(10);
         creature.practisePower(10);
     }},
    {"Inverno", " recebeu a bênção do Inverno.", " Inteligência duplica, Humor - 5, Contramágica + 1.",
     [](OpenCreature& creature, MainWindow&) {
         creature.intelligenceBonus().addNumber(creature.number(c::kIntelligence));
         creature.changeHumour(-5);
         creature.practiseIntelligence(20);
         creature.addToLine(c::kCounterMagic, 1);
     }},
    {"Primavera", " recebeu a bênção da Primavera.", " Poder total, Confiança + 10.",
     [](OpenCreature& creature, MainWindow&) {
         // Stores the maximum outright, whatever the power was, where summer and autumn pass an
         // amount to changePower.
         creature.livePower().storeNumber(creature.number(c::kMaxPower));
         creature.changeConfidence(10);
         creature.practisePower(20);
     }},
};

// The blessing of `when` among `blessings`, announced under the creature's name; none for another time.
void bless(MainWindow& main, OpenCreature& creature, std::span<const Blessing> blessings,
           std::string_view when) {
    for (const Blessing& blessing : blessings) {
        // The whole text has to match, accents included. Names are distinct within a table, so at
        // most one blessing applies although the loop runs on.
        if (when != blessing.when) continue;
        blessing.apply(creature, main);
        // The parts are joined as they stand, which is why the table's texts begin with a space.
        main.showMessage(creature.name() + blessing.blessed + blessing.effect);
    }
}

}  // namespace

void MainWindow::bonluaClick() {
    bless(*this, game.creature(), kMoonBlessings, luacap.caption());
    // Disabling the button is what stops a second blessing, and it happens whether or not a phase
    // matched.
    bonlua.setEnabled(false);
}

void MainWindow::bonsazonClick() {
    // Disabled before the blessing is applied, so the button is already off when the message is
    // shown.
    bonsazon.setEnabled(false);
    bless(*this, game.creature(), kSeasonBlessings, sazon.text());
}

// Needs no table: the effect and the message are the same whichever element the creature has.
void MainWindow::bonelClick() {
    OpenCreature& creature = game.creature();
    creature.livePower().storeNumber(creature.number(c::kMaxPower));
    bonel.setEnabled(false);
    showMessage(creature.name() + " recebeu a bênção do Elemento. Poder total.");
}

}  // namespace mrv
