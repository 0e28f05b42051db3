// The blessings: when the calendar comes back to the creature's moon phase, season or element of
// birth, it may take that blessing once.
#include "game/game.h"
#include "game/life/creation_window.h"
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

struct Blessing {
    const char* when;
    const char* blessed;
    const char* effect;
    std::function<void(CreationWindow&, MainWindow&)> apply;
};

std::int32_t line(const CreationWindow& creation, int number) {
    return creation.CharMemo.number(number);
}

const Blessing kMoonBlessings[] = {
    {"Cheia", " recebeu a bênção da Lua Cheia.", " Força duplica.",
     [](CreationWindow& creation, MainWindow&) {
         creation.bf.addNumber(line(creation, c::kStrength));
         creation.ifor.addNumber(5);
     }},
    {"Crescente", " recebeu a bênção da Lua Crescente.", " Inteligência duplica.",
     [](CreationWindow& creation, MainWindow&) {
         creation.bi.addNumber(line(creation, c::kIntelligence));
         creation.iint.addNumber(5);
     }},
    {"Nova", " recebeu a bênção da Lua Nova.", " Confiança perfeita, Poder total, Depressão.",
     [](CreationWindow& creation, MainWindow&) {
         creation.humor.store("1");
         creation.conf.store("50");
         creation.poder.storeNumber(line(creation, c::kMaxPower));
     }},
    {"Minguante", " recebeu a bênção da Lua Minguante.", " Envelhecimento acelerado.",
     [](CreationWindow&, MainWindow& main) { main.agetimer.setInterval(kFastestAgeing); }},
};

const Blessing kSeasonBlessings[] = {
    {"Verão", " recebeu a bênção do Verão.", " Força duplica, Poder + 50%, Humor + 5.",
     [](CreationWindow& creation, MainWindow&) {
         creation.humor.addNumber(5);
         creation.bf.addNumber(line(creation, c::kStrength));
         creation.poder.addNumber(divide(line(creation, c::kMaxPower), 2));
         creation.ifor.addNumber(15);
     }},
    {"Outono", " recebeu a bênção do Outono.", " Força + 25%, Inteligência + 25%, Poder + 25%.",
     [](CreationWindow& creation, MainWindow&) {
         creation.bf.addNumber(divide(line(creation, c::kStrength), 4));
         creation.bi.addNumber(divide(line(creation, c::kIntelligence), 4));
         creation.poder.addNumber(divide(line(creation, c::kMaxPower), 4));
         creation.ifor.addNumber(10);
         creation.iint.addNumber(10);
         creation.ipod.addNumber(10);
     }},
    {"Inverno", " recebeu a bênção do Inverno.", " Inteligência duplica, Humor - 5, Contramágica + 1.",
     [](CreationWindow& creation, MainWindow&) {
         creation.bi.addNumber(line(creation, c::kIntelligence));
         creation.humor.addNumber(-5);
         creation.iint.addNumber(20);
         creation.CharMemo.addNumber(c::kCounterMagic, 1);
     }},
    {"Primavera", " recebeu a bênção da Primavera.", " Poder total, Confiança + 10.",
     [](CreationWindow& creation, MainWindow&) {
         creation.poder.storeNumber(line(creation, c::kMaxPower));
         creation.conf.addNumber(10);
         creation.ipod.addNumber(20);
     }},
};

// The blessing of `when` among `blessings`, announced under the creature's name; none for another time.
void bless(MainWindow& main, CreationWindow& creation, std::span<const Blessing> blessings,
           std::string_view when) {
    for (const Blessing& blessing : blessings) {
        if (when != blessing.when) continue;
        blessing.apply(creation, main);
        main.showMessage(creation.CharMemo.line(c::kName) + blessing.blessed + blessing.effect);
    }
}

}  // namespace

void MainWindow::bonluaClick() {
    bless(*this, game.novo(), kMoonBlessings, luacap.caption());
    bonlua.setEnabled(false);
}

void MainWindow::bonsazonClick() {
    bonsazon.setEnabled(false);
    bless(*this, game.novo(), kSeasonBlessings, sazon.text());
}

void MainWindow::bonelClick() {
    CreationWindow& creation = game.novo();
    creation.poder.storeNumber(creation.CharMemo.number(c::kMaxPower));
    bonel.setEnabled(false);
    showMessage(creation.CharMemo.line(c::kName) + " recebeu a bênção do Elemento. Poder total.");
}

}  // namespace mrv
