/*
 * Brews potions from the ingredients clicked and gives the result to the open creature. A click
 * appends one letter to `letras`; the change handlers look the code up among the recipes, mark the
 * mixture finished in `pronto` and keep the recipe's code, so the steps are joined by shared cells
 * rather than by direct calls. Boosters then add to `efeito`, the strength that Button2Click
 * applies to the creature's live value. Emptying the flask puts the cells, the colour and the kept
 * recipe back together.
 */
#include "game/activities/circle_window.h"
#include "game/activities/laboratory_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <string>
#include <string_view>

namespace mrv {
namespace {

constexpr const char* kFinished = "s";
constexpr const char* kUnfinished = "n";
constexpr char kFailure = '0';

constexpr const char* kNotEnoughPower = " não tem poder suficiente!";

// The code that makes its drinker immortal; it is no finished mixture, and one letter more spoils it.
constexpr std::string_view kPhilosophersStone = "ELGK";
constexpr const char* kFoundTheStone = " descobriu a Pedra Filosofal!";
constexpr const char* kImmortalNow = " está imortal!";
// Five failures in a row, anywhere in the code.
constexpr std::string_view kLethal = "00000";
constexpr const char* kLethalPoison = " fez um veneno letal!";

// A finished mixture: the live value it moves by the strength of its boosters, and which way.
struct Recipe {
    std::string_view code;
    ValueCell& (*cell)(OpenCreature&);
    std::int32_t sign;
    const char* message;
};

// No code here is the beginning of another, so more letters cannot turn one finished mixture into
// a second one; a new row should keep to that. The lambdas capture nothing and find the live value
// when the potion is used, so the table is tied to no creature.
const Recipe kRecipes[] = {
    {"MA", [](OpenCreature& o) -> ValueCell& { return o.strengthBonus(); }, 1, " está mais forte!"},
    {"ME", [](OpenCreature& o) -> ValueCell& { return o.intelligenceBonus(); }, 1, " está mais inteligente!"},
    {"ZA", [](OpenCreature& o) -> ValueCell& { return o.strengthPractice(); }, 1,
     " está ficando mais forte..."},
    {"ZE", [](OpenCreature& o) -> ValueCell& { return o.intelligencePractice(); }, 1,
     " está ficando mais inteligente..."},
    {"ZI", [](OpenCreature& o) -> ValueCell& { return o.powerPractice(); }, 1,
     " está ficando mais poderoso..."},
    {"FIN", [](OpenCreature& o) -> ValueCell& { return o.livePower(); }, 1, " recuperou energia!"},
    {"FIL", [](OpenCreature& o) -> ValueCell& { return o.livePower(); }, -1, " perdeu energia!"},
    {"FON", [](OpenCreature& o) -> ValueCell& { return o.liveHumour(); }, 1, " está mais alegre!"},
    {"FOL", [](OpenCreature& o) -> ValueCell& { return o.liveHumour(); }, -1, " está mais triste!"},
    {"FUN", [](OpenCreature& o) -> ValueCell& { return o.liveConfidence(); }, 1, " está mais confiante!"},
    {"FUL", [](OpenCreature& o) -> ValueCell& { return o.liveConfidence(); }, -1, " está mais desanimado..."},
};

// The whole code must match: "MAT" finds nothing although it begins with "MA". The pointer leads
// into the static table, and null means that no recipe is spelled.
const Recipe* recipeOf(std::string_view code) {
    for (const Recipe& known : kRecipes) {
        if (known.code == code) return &known;
    }
    return nullptr;
}

// The colour's three low bytes, red the lowest; the high byte does not show.
Color shown(std::uint32_t colour) {
    // The colour of "Água", 11111111, is 0xA98AC7 and shows as red 199, green 138 and blue 169.
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace

void LaboratoryWindow::ResetPotion() {
    letras.store("");
    pronto.store(kUnfinished);
    efeito.store("0");
    flask = 0;
    bola.setColor(shown(flask));
    // No recipe has an empty code, so using an emptied flask changes nothing in the creature.
    recipe.clear();
}

void LaboratoryWindow::Button5Click() {
    ResetPotion();
}

void LaboratoryWindow::prontoChange() {
    if (pronto.text() == kUnfinished) efeito.store("0");
}

void LaboratoryWindow::letrasChange() {
    // A code that matches nothing leaves `pronto` and `recipe` alone. A booster relies on this:
    // its letter turns "MA" into "MAT", and the mixture must still count as finished for the next
    // booster.
    if (const Recipe* spelled = recipeOf(letras.value())) {
        pronto.store(kFinished);
        recipe = spelled->code;
    }
}

bool LaboratoryWindow::holds(const Ingredient& ingredient) const {
    const MainWindow& main = game.main();
    switch (ingredient.condition) {
        case Condition::None:
            return true;
        case Condition::Moon:
            return main.luacap.caption() == ingredient.when;
        case Condition::Season:
            return main.sazon.text() == ingredient.when;
        case Condition::Sabbat:
            return main.sabacap.caption() == ingredient.when;
        case Condition::Wheel:
            return game.circ().roda.text() == ingredient.when;
    }
    return false;
}

void LaboratoryWindow::addToFlask(std::uint32_t colour) {
    // The colours are added as whole numbers, so a carry out of the red byte reaches the green
    // one.
    flask += colour;
    bola.setColor(shown(flask));
}

void LaboratoryWindow::ingredientClick(const Ingredient& ingredient) {
    OpenCreature& creature = game.creature();
    if (creature.livePower().number() < ingredient.cost) {
        game.ports().dialogs.information(creature.name() + kNotEnoughPower);
        return;
    }
    const bool booster = ingredient.boost != 0;
    // This must come before the letter is stored: a letter that completes a recipe sets `pronto`
    // again through letrasChange, and a later reset would undo it.
    if (!booster && pronto.text() == kFinished) pronto.store(kUnfinished);
    if (!holds(ingredient)) {
        // The failure mark takes the place of the ingredient's letter, and neither colour nor
        // strength is added.
        letras.store(letras.value() + kFailure);
    } else if (booster) {
        // A booster strengthens, and colours, only a mixture that is finished.
        if (pronto.text() == kFinished) {
            efeito.addNumber(ingredient.boost);
            addToFlask(ingredient.colour);
        }
        letras.store(letras.value() + ingredient.letter);
    } else {
        letras.store(letras.value() + ingredient.letter);
        addToFlask(ingredient.colour);
    }
    // An ingredient whose condition fails costs as much as one that works; only the refusal for
    // lack of power is free.
    creature.spendPower(ingredient.cost);
}

void LaboratoryWindow::Button2Click() {
    OpenCreature& creature = game.creature();
    Dialogs& dialogs = game.ports().dialogs;
    if (const Recipe* used = recipeOf(recipe)) {
        // "MA" boosted by a 1 and a 3 adds 4 to the strength bonus; "FIL" with the same boosters
        // takes 4 from the live power. Without boosters the value moves by 0.
        used->cell(creature).addNumber(multiply(used->sign, efeito.number()));
        dialogs.information(creature.name() + used->message);
    }
    // The letters E, L and K need three different moon captions, so this mixture has to stay in
    // the flask while the moon changes.
    if (letras.value() == kPhilosophersStone) {
        creature.writeLine(creature::kLifeSpan, marker::kImmortal);
        dialogs.information(creature.name() + kFoundTheStone);
        dialogs.information(creature.name() + kImmortalNow);
    }
    // A recipe can already have killed the creature (its age past its life span): it dies once.
    if (letras.value().find(kLethal) != std::string::npos && !creature.dead()) {
        dialogs.information(creature.name() + kLethalPoison);
        game.main().CreatureDies();
    }
    ResetPotion();
}

}  // namespace mrv
